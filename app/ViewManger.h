#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/ViewFactory.h"
#include "app/ViewIds.h"
#include "platform/engine/RefPtr.h"
#include "platform/engine/Value.h"

class ViewBase;

// Navigation by view id: one screen at a time on "layer_main" with a back history that
// remembers the value or vector each id was last opened with, the bar on "layer_menu" and
// pop-up panels on "layer_panel". Main thread only.
class ViewManger {
public:
    static ViewManger* getInstance();
    static void release();

    // --- the factory
    bool registerCreator(const std::string& className, ViewFactory::Creator creator) {
        return m_factory.registerCreator(className, std::move(creator));
    }
    template <class T>
    bool registerView() {
        return m_factory.registerView<T>();
    }
    template <class T>
    bool registerStandIn(int id) {
        return m_factory.registerStandIn<T>(id);
    }
    ViewFactory& factory() { return m_factory; }
    // The new, autoreleased view of the id, or null (id 15, outside 1..113, or no creator yet).
    ViewBase* getView(int id) const { return m_factory.create(id); }

    // Asks the host to log the user in; view 1 of the user edition goes there instead of a
    // screen. Installed at start-up.
    void setLoginRequest(std::function<void()> request) { m_loginRequest = std::move(request); }

    // --- screens; each returns the screen now current (null when none)
    ViewBase* showView(int id);
    ViewBase* showView(int id, const tv::Value& value);
    ViewBase* showView(int id, const tv::ValueVector& values);
    // Not remembered for going back.
    ViewBase* showView(int id, void* data);
    void pushCurrView();
    void popCurrView();
    void removeFromHistory(int id);
    void clearHistory() { m_history.clear(); }
    const std::vector<int>& history() const { return m_history; }

    ViewBase* getCurrView() const { return m_currView.get(); }
    int getCurrViewId() const { return m_currViewId; }
    // The current screen when it is a T, else null: callers that need a particular screen ask
    // for it by type instead of trusting the id.
    template <class T>
    T* getCurrViewAs() const {
        return dynamic_cast<T*>(m_currView.get());
    }

    // --- the bar and panels
    ViewBase* showMenu(int id);
    void hideMenu(int id);
    ViewBase* getMenu(int id) const;
    ViewBase* showPanel(int id);
    // A panel already open keeps its value.
    ViewBase* showPanel(int id, const tv::Value& value);
    void hidePanel(int id);
    ViewBase* getPanel(int id) const;

    // --- remembered arguments; the getters take the entry out
    bool hasValue(int id) const { return m_values.count(id) > 0; }
    tv::Value getValue(int id);
    bool hasValueList(int id) const { return m_valueLists.count(id) > 0; }
    tv::ValueVector getValueList(int id);

private:
    using ViewMap = std::map<int, tv::RefPtr<ViewBase>>;

    ViewManger() = default;
    ~ViewManger() = default;
    ViewManger(const ViewManger&) = delete;
    ViewManger& operator=(const ViewManger&) = delete;

    // Makes a built view current on "layer_main". Null leaves no screen current, with only a
    // blank stand-in on the layer that takes the back key, so the user can still go back.
    ViewBase* makeCurrent(int id, ViewBase* view);
    void removeCurrent();
    void showBlank();
    ViewBase* showOnLayer(ViewMap& open, int id, const char* layer, const tv::Value* value);
    void hideFromLayer(ViewMap& open, int id, const char* layer);
    // The open view of the id; one taken off its layer behind our back counts as closed.
    static ViewBase* findOpen(const ViewMap& open, int id, const char* layer);

    std::vector<int> m_history;
    int m_currViewId = 0;
    // Views belong to their layers; the references held here keep a pointer handed out from
    // dangling when someone else takes a view off its layer.
    tv::RefPtr<ViewBase> m_currView;
    tv::RefPtr<ViewBase> m_blank;
    ViewMap m_menus;
    ViewMap m_panels;
    std::map<int, tv::Value> m_values;
    std::map<int, tv::ValueVector> m_valueLists;
    ViewFactory m_factory;
    std::function<void()> m_loginRequest;
};
