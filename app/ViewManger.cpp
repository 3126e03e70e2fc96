/*
 * Moves the app from screen to screen and opens or closes the bar and the panels. A screen change
 * builds the new view, takes the old one off its layer and records its id, then puts the new one
 * on. Going back takes the last id from the history and sends it through showView again with its
 * stored argument. An m_currViewId of 0 means that no screen is current. Bar and panels share the
 * same helpers, each with its own map, and never touch the history.
 */
#include "app/ViewManger.h"

#include <algorithm>

#include "app/AppConfig.h"
#include "app/GlobalUtils.h"
#include "app/LayerManger.h"
#include "app/TipsManager.h"
#include "app/ViewBase.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace {

ViewManger*& instanceSlot() {
    static ViewManger* instance = nullptr;
    return instance;
}

}  // namespace

ViewManger* ViewManger::getInstance() {
    ViewManger*& instance = instanceSlot();
    if (!instance) {
        instance = new ViewManger();
        // Runs for each instance created, so one built after a release is registered again.
        tv::ProcessState::created("ViewManger", &ViewManger::release);
    }
    return instance;
}

void ViewManger::release() {
    ViewManger* instance = instanceSlot();
    // The slot is emptied before the delete, so getInstance cannot hand out an instance that is
    // being destroyed.
    instanceSlot() = nullptr;
    delete instance;
}

// --- screens

ViewBase* ViewManger::showView(int id) {
    if (id == ViewId::SubAccountGMView) {
        TipsManager::getInstance()->showFail(a2u("全新功能即将上线，稍后再约。"));
        return getCurrView();
    }
    // The login of the user edition is a request to the host, not a screen: the current view stays
    // and the history is unchanged.
    if (id == ViewId::LoginView && !isMingrenEdition()) {
        if (m_loginRequest) {
            m_loginRequest();
        } else {
            tv::Log::warning("ViewManger: no host login to hand view 1 to");
        }
        return getCurrView();
    }
    if (id == m_currViewId) return getCurrView();
    ViewBase* view = getView(id);
    pushCurrView();
    if (view) view->setData(nullptr);
    return makeCurrent(id, view);
}

ViewBase* ViewManger::showView(int id, const tv::Value& value) {
    // When the id is already current, the new value is neither passed on nor stored.
    if (id == m_currViewId) return getCurrView();
    ViewBase* view = getView(id);
    if (view) view->setValue(value);
    pushCurrView();
    // One value is kept per id, so opening an id again replaces the value that an older history
    // entry of the same id will get.
    m_values[id] = value;
    return makeCurrent(id, view);
}

ViewBase* ViewManger::showView(int id, const tv::ValueVector& values) {
    if (id == m_currViewId) return getCurrView();
    ViewBase* view = getView(id);
    if (view) view->setValueList(values);
    pushCurrView();
    m_valueLists[id] = values;
    return makeCurrent(id, view);
}

// The pointer goes to the view only. Coming back uses a value or list stored earlier for the id,
// or else showView(id), which passes null data.
ViewBase* ViewManger::showView(int id, void* data) {
    if (id == m_currViewId) return getCurrView();
    ViewBase* view = getView(id);
    if (view) view->setData(data);
    pushCurrView();
    return makeCurrent(id, view);
}

ViewBase* ViewManger::makeCurrent(int id, ViewBase* view) {
    if (!view) {
        showBlank();
        return nullptr;
    }
    // Set before the view joins the layer, so a screen that navigates while entering is already
    // current and gets recorded in the history. On the null path above, the id stays at the 0 left
    // by pushCurrView, so a failed id is never recorded.
    m_currViewId = id;
    m_currView = view;
    LayerManger::getInstance()->addNodeToLayer(view, LayerManger::kMain);
    return view;
}

void ViewManger::showBlank() {
    if (m_blank) return;
    auto* blank = new ViewBase(0);
    blank->autorelease();
    m_blank = blank;
    LayerManger::getInstance()->addNodeToLayer(blank, LayerManger::kMain);
}

void ViewManger::removeCurrent() {
    if (m_blank) {
        tv::RefPtr<ViewBase> blank = std::move(m_blank);
        m_blank.reset();
        LayerManger::getInstance()->removeNodeFromLayer(blank.get(), LayerManger::kMain);
    }
    if (m_currView) {
        // Cleared first: a view leaving the scene may already navigate on its own.
        tv::RefPtr<ViewBase> leaving = std::move(m_currView);
        m_currView.reset();
        LayerManger::getInstance()->removeNodeFromLayer(leaving.get(), LayerManger::kMain);
    }
}

void ViewManger::pushCurrView() {
    const int id = m_currViewId;
    m_currViewId = 0;
    removeCurrent();
    // With 5 current and a history of [3], this leaves [3, 5]. An id of 0, as after a failed view
    // or during popCurrView, adds nothing.
    if (id > 0) m_history.push_back(id);
}

// With 27 current and a history of [3, 5], 27 is dropped unrecorded, 5 is shown and [3] remains.
// With an empty history the main layer is left without a screen.
void ViewManger::popCurrView() {
    m_currViewId = 0;
    removeCurrent();
    if (m_history.empty()) return;
    const int id = m_history.back();
    // Dropped before the rebuild, so a screen that moves on while it enters is recorded
    // above the one it came back to.
    m_history.pop_back();
    // getValue takes the entry out and showView stores it again, so the value survives repeated
    // trips back. A value wins over a list stored for the same id.
    if (hasValue(id)) {
        showView(id, getValue(id));
    } else if (hasValueList(id)) {
        showView(id, getValueList(id));
    } else {
        showView(id);
    }
}

void ViewManger::removeFromHistory(int id) {
    // Removes the oldest entry only: taking 2 out of [2, 3, 2] leaves [3, 2].
    const auto found = std::find(m_history.begin(), m_history.end(), id);
    if (found != m_history.end()) m_history.erase(found);
}

// --- the bar and panels

ViewBase* ViewManger::findOpen(const ViewMap& open, int id, const char* layer) {
    const auto found = open.find(id);
    if (found == open.end()) return nullptr;
    ViewBase* view = found->second.get();
    const tv::Node* onLayer = LayerManger::getInstance()->getLayer(layer);
    // The first test keeps a view without a parent from matching a layer that is null.
    return view->parent() && view->parent() == onLayer ? view : nullptr;
}

ViewBase* ViewManger::showOnLayer(ViewMap& open, int id, const char* layer,
                                  const tv::Value* value) {
    if (ViewBase* view = findOpen(open, id, layer)) return view;
    // Drops a stale entry first, so a failed build leaves nothing recorded as open.
    open.erase(id);
    ViewBase* view = getView(id);
    if (!view) return nullptr;
    if (value) view->setValue(*value);
    open[id] = view;
    LayerManger::getInstance()->addNodeToLayer(view, layer);
    return view;
}

void ViewManger::hideFromLayer(ViewMap& open, int id, const char* layer) {
    const auto found = open.find(id);
    if (found == open.end()) return;
    // Holds the view until its removal is done; with the entry already erased, a nested hide of
    // the same id does nothing.
    tv::RefPtr<ViewBase> view = std::move(found->second);
    open.erase(found);
    LayerManger::getInstance()->removeNodeFromLayer(view.get(), layer);
}

ViewBase* ViewManger::showMenu(int id) {
    return showOnLayer(m_menus, id, LayerManger::kMenu, nullptr);
}

void ViewManger::hideMenu(int id) { hideFromLayer(m_menus, id, LayerManger::kMenu); }

ViewBase* ViewManger::getMenu(int id) const { return findOpen(m_menus, id, LayerManger::kMenu); }

ViewBase* ViewManger::showPanel(int id) {
    return showOnLayer(m_panels, id, LayerManger::kPanel, nullptr);
}

ViewBase* ViewManger::showPanel(int id, const tv::Value& value) {
    return showOnLayer(m_panels, id, LayerManger::kPanel, &value);
}

void ViewManger::hidePanel(int id) { hideFromLayer(m_panels, id, LayerManger::kPanel); }

ViewBase* ViewManger::getPanel(int id) const { return findOpen(m_panels, id, LayerManger::kPanel); }

// --- remembered arguments

tv::Value ViewManger::getValue(int id) {
    const auto found = m_values.find(id);
    if (found == m_values.end()) return {};
    tv::Value value = std::move(found->second);
    m_values.erase(found);
    return value;
}

tv::ValueVector ViewManger::getValueList(int id) {
    const auto found = m_valueLists.find(id);
    if (found == m_valueLists.end()) return {};
    tv::ValueVector values = std::move(found->second);
    m_valueLists.erase(found);
    return values;
}
