#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/EventCenter.h"
#include "app/TypeName.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Node.h"
#include "platform/engine/RefPtr.h"
#include "platform/engine/Value.h"
#include "platform/ui/Widget.h"

namespace tv {
class Event;
class EventCustom;
class EventListenerCustom;
class EventListenerKeyboard;
class ImageView;
class Text;
class Widget;
}  // namespace tv

// Base of every screen, bar and panel: a node holding the view's layout, its clickable widgets
// by tag, the argument it was opened with, its pending picture downloads and the back key.
//
// The protected part is the screen kit (app/SCREEN_KIT.md): typed lookup by path, click binding
// by tag, typed event listening that ends when the view leaves, texts and pictures by path,
// template rows and the bottom bar.
class ViewBase : public tv::Node {
public:
    explicit ViewBase(int viewId);
    ~ViewBase() override;

    int viewId() const { return m_viewId; }

    // Loads `dir/dir.ExportJson` from the resources as the view's root widget. False (and no
    // root) when the file cannot be read.
    bool createRootWidget(const char* layoutFile);
    tv::Widget* rootWidget() const { return m_rootWidget; }
    const std::string& layoutFile() const { return m_layoutFile; }

    // The widget at a path of child names below the root (or `parent`); names after the first
    // empty one are ignored. A name missing on the way gives null and a warning naming it.
    tv::Widget* getWidget(const std::string& name1, const std::string& name2 = "",
                          const std::string& name3 = "", const std::string& name4 = "") const;
    tv::Widget* getWidget(tv::Node* parent, const std::string& name1, const std::string& name2 = "",
                          const std::string& name3 = "", const std::string& name4 = "") const;

    // --- lookup. A path is child names joined by "/" ("Panel_daohang/Btn_back"), below the
    // root or below `from` (a row, a cell). A missing widget, or one of another kind than T,
    // gives null and a warning that names it and the layout.
    template <class T = tv::Widget>
    T* find(std::string_view path) const {
        return find<T>(m_rootWidget, path);
    }
    template <class T = tv::Widget>
    T* find(tv::Node* from, std::string_view path) const {
        return typed<T>(walk(from, path, true), path);
    }
    // The same without the warning when nothing is there, for widgets a layout may leave out.
    template <class T = tv::Widget>
    T* findOptional(tv::Node* from, std::string_view path) const {
        return typed<T>(walk(from, path, false), path);
    }

    // Clickable widgets by tag; the first registration of a tag wins.
    void addTempChild(tv::Widget* widget, int tag);
    tv::Widget* getTempChild(int tag) const;
    // The lowest tag of the widget, or -1.
    int getTagTempChild(const tv::Widget* widget) const;
    void delTempChild(const tv::Widget* widget);
    void delTempChild(int tag);

    // The opening argument, set by the view manager before the view enters the scene.
    void setValue(const tv::Value& value) { m_value = value; }
    const tv::Value& value() const { return m_value; }
    void setValueList(const tv::ValueVector& values) { m_valueList = values; }
    const tv::ValueVector& valueList() const { return m_valueList; }
    void setData(void* data) { m_data = data; }
    void* data() const { return m_data; }

    // Called for every finished download with the URL as the event's user data.
    virtual void onLoadComplete(tv::EventCustom* event);
    // Shows the cached picture of `url` at once, or waits for its download (one per URL).
    virtual void loadImage(tv::ImageView* widget, const std::string& url);
    // Called for every released key other than the back key.
    virtual void onKeyReleased(tv::KeyCode key);
    // Default: back to the previous screen.
    virtual void onBackKey();
    // A failed download: the URL is forgotten and the widgets keep their picture.
    virtual void onLoadError(tv::EventCustom* event);

    void removeLoadImage(const std::string& url);
    void removeLoadImage(const tv::ImageView* widget);
    void removeImage(tv::ImageView* widget);
    bool isWaitingFor(const std::string& url) const { return m_loadImages.count(url) > 0; }
    size_t waitingWidgetCount(const std::string& url) const;
    std::vector<tv::RefPtr<tv::ImageView>> waitingWidgets(const std::string& url) const;

    // Loads a local picture only when the file exists.
    void loadExitsImg(tv::ImageView* widget, const std::string& path);
    // Keeps the picture's aspect ratio inside the widget by scaling one axis.
    void fitImageView(tv::ImageView* widget);

    void setKeyboardEnable(bool enable);
    bool isKeyboardEnabled() const { return m_keyboardEnabled; }

    // Entering registers the view for image results and switches its back key on; a view that
    // must take neither (the bars) enters through tv::Node::onEnter instead.
    void onEnter() override;
    void onExit() override;

    // Full path of the cached copy of a downloaded picture.
    static std::string imageCachePath(const std::string& url);
    // Views alive in the process (the test harness checks that none outlives a test).
    static std::vector<int> liveViewIds();

    static constexpr const char* kBackButton = "Panel_daohang/Btn_back";
    static constexpr int kBackTag = 1;

protected:
    using Action = std::function<void()>;

    // --- clicks. The widget is registered under `tag` for onClickHandler, made touchable, and
    // a click on it (a touch that ends on it) runs `action`. Tag 1 is the back button.
    tv::Widget* bindClick(std::string_view path, int tag, Action action);
    tv::Widget* bindClick(tv::Widget* widget, int tag, Action action);
    // "Panel_daohang/Btn_back" under tag 1, going back.
    tv::Widget* bindBack(std::string_view path = kBackButton);
    // A click on a widget of a cloned row; rows carry their data in the action, not in tags.
    static void onTap(tv::Widget* widget, Action action);
    // The one click handler of the view: when a touch ends, runs the action bound to the
    // sender's tag. Views that dispatch on the tag themselves override it.
    virtual void onClickHandler(tv::Widget* sender, tv::TouchEventType type);

    // --- events. The listener stays until the view leaves the scene or stopListening runs
    // (delEvt); only this view's own listeners go, so a name another view took over stays
    // with it.
    template <class Key, class Callback>
    void listen(Key key, Callback&& callback) {
        m_listeners.push_back(
            EventCenter::getInstance()->listen(key, std::forward<Callback>(callback)));
    }
    void stopListening();

    // --- texts and pictures by path
    tv::Text* setText(std::string_view path, const std::string& text);
    tv::Text* setText(tv::Node* from, std::string_view path, const std::string& text);
    // A server picture: the cached copy at once, else after its download.
    tv::ImageView* loadImage(std::string_view path, const std::string& url);
    tv::ImageView* loadImage(tv::Node* from, std::string_view path, const std::string& url);
    // A picture of the resources by name.
    tv::ImageView* setPicture(tv::Node* from, std::string_view path, const std::string& texture);

    // --- template rows: the widget is taken out of its parent and kept, to be cloned per row.
    tv::RefPtr<tv::Widget> takeTemplate(std::string_view path);
    tv::RefPtr<tv::Widget> takeTemplate(tv::Node* from, std::string_view path);

    // --- the bottom bar: shown with `tab` current, hidden again when this view leaves.
    void showBottomBar(int tab);
    void hideBottomBar();

private:
    template <class T>
    T* typed(tv::Widget* widget, std::string_view path) const {
        T* typedWidget = dynamic_cast<T*>(widget);
        if (widget && !typedWidget) warnWrongKind(std::string(path), typeName<T>());
        return typedWidget;
    }
    tv::Widget* walk(tv::Node* from, std::string_view path, bool warn) const;
    void onKeyEvent(tv::KeyCode key, tv::Event* event);
    void removeKeyListener();
    void warnMissing(const std::string& missing, const std::string& pathSoFar) const;
    void warnWrongKind(const std::string& path, std::string_view kind) const;

    int m_viewId = 0;
    tv::Widget* m_rootWidget = nullptr;
    std::map<int, tv::Widget*> m_tempChildren;
    std::map<int, Action> m_clickActions;
    // Widgets are held so a download that finishes after a widget was dropped never reaches a
    // freed one.
    std::map<std::string, std::vector<tv::RefPtr<tv::ImageView>>> m_loadImages;
    tv::Value m_value;
    tv::ValueVector m_valueList;
    void* m_data = nullptr;
    bool m_keyboardEnabled = false;
    tv::EventListenerKeyboard* m_keyListener = nullptr;
    std::vector<tv::EventListenerCustom*> m_listeners;
    bool m_showsBottomBar = false;
    std::string m_layoutFile;
};
