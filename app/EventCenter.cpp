/*
 * Delivers named events through the engine's dispatcher, and image results straight to views.
 * Registration wraps the callback in a lambda that checks the data type and bumps a shared run
 * counter; a dispatch sets the type in flight, calls the dispatcher and compares the counter to
 * learn whether a listener ran. Views waiting for images are held per key as plain pointers, so a
 * view must be taken off its lists before it is destroyed.
 */
#include "app/EventCenter.h"

#include <algorithm>

#include "app/ViewBase.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventCustom.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerCustom.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace {

EventCenter*& instanceSlot() {
    static EventCenter* instance = nullptr;
    return instance;
}

// Custom listeners need a fixed priority; the hub's are the only ones of their names.
constexpr int kListenerPriority = 1;

tv::EventDispatcher* dispatcher() { return tv::Director::getInstance()->eventDispatcher(); }

}  // namespace

EventCenter* EventCenter::getInstance() {
    EventCenter*& instance = instanceSlot();
    if (!instance) {
        instance = new EventCenter();
        tv::ProcessState::created("EventCenter", &EventCenter::release);
    }
    return instance;
}

void EventCenter::release() {
    // The slot is emptied before the delete, so getInstance cannot hand out an instance that is
    // being destroyed; a later call builds a new one.
    EventCenter* instance = instanceSlot();
    instanceSlot() = nullptr;
    delete instance;
}

// The registered lambdas capture this, so they have to leave the dispatcher before the object
// goes.
EventCenter::~EventCenter() { removeAllListeners(); }

tv::EventListenerCustom* EventCenter::addListener(const std::string& name, Callback callback) {
    return addListener(name, std::move(callback), nullptr);
}

tv::EventListenerCustom* EventCenter::addListener(const std::string& name, Callback callback,
                                                  const std::type_info* accepts) {
    // The old listener must go first: overwriting its map entry below would leave it in the
    // dispatcher with no name leading to it.
    removeListener(name);
    auto* listener = tv::EventListenerCustom::create(
        name, [this, name, accepts, callback = std::move(callback)](tv::EventCustom* event) {
            // Rejects only when both sides name a type, so an untyped listener hears everything
            // and an untyped dispatch reaches typed listeners. If the listener takes A and B is
            // sent, this returns before the counter moves, the sender gets false, and
            // dispatchHandOver deletes the record.
            if (accepts && m_dispatchType && *accepts != *m_dispatchType) {
                tv::Log::info("EventCenter: %s carries other data than its listener takes",
                              name.c_str());
                return;
            }
            // Counted before the callback, so an empty callback still makes the dispatch return
            // true.
            ++m_listenerRuns;
            if (callback) callback(event);
        });
    dispatcher()->addEventListenerWithFixedPriority(listener, kListenerPriority);
    m_listeners[name] = listener;
    return listener;
}

void EventCenter::removeListener(const std::string& name) {
    const auto found = m_listeners.find(name);
    if (found == m_listeners.end()) return;
    removeListener(found->second.get());
}

void EventCenter::removeListener(tv::EventListenerCustom* listener) {
    if (!listener) return;
    // The map is keyed by name, so a handle is searched for by address; it is not dereferenced
    // before it has been found.
    const auto found =
        std::find_if(m_listeners.begin(), m_listeners.end(),
                     [listener](const auto& entry) { return entry.second.get() == listener; });
    if (found == m_listeners.end()) return;
    // The dispatcher keeps a listener that is running alive until it returns.
    tv::RefPtr<tv::EventListenerCustom> held = found->second;
    m_listeners.erase(found);
    dispatcher()->removeEventListener(held.get());
}

void EventCenter::removeAllListeners() {
    auto listeners = std::move(m_listeners);
    // A moved-from map has unspecified contents; clearing makes it certainly empty.
    m_listeners.clear();
    for (auto& [name, listener] : listeners) dispatcher()->removeEventListener(listener.get());
}

bool EventCenter::dispatchEvent(const std::string& name, void* data) {
    // Dispatches nest when a listener sends another event. Without the reset to null, an untyped
    // event sent inside a typed one would be checked against the outer type; the outer type is put
    // back afterwards.
    const std::type_info* outer = m_dispatchType;
    m_dispatchType = nullptr;
    const unsigned long runsBefore = m_listenerRuns;
    dispatcher()->dispatchCustomEvent(name, data);
    m_dispatchType = outer;
    // If the listener sends a further event that is heard, the counter goes from 7 to 9 and both
    // dispatches still report true.
    return m_listenerRuns != runsBefore;
}

bool EventCenter::dispatchTyped(const std::string& name, void* data, const std::type_info& type) {
    const std::type_info* outer = m_dispatchType;
    m_dispatchType = &type;
    const unsigned long runsBefore = m_listenerRuns;
    dispatcher()->dispatchCustomEvent(name, data);
    m_dispatchType = outer;
    return m_listenerRuns != runsBefore;
}

void* EventCenter::dataOf(const char* name, tv::EventCustom* event) {
    void* data = event ? event->userData() : nullptr;
    if (!data) tv::Log::warning("EventCenter: event %s came without its data", name);
    return data;
}

void EventCenter::addImageacceptview(const std::string& key, ViewBase* view) {
    if (!view) return;
    std::vector<ViewBase*>& views = m_imageViews[key];
    // A view is listed once per key, so it gets each result once however often it registers.
    if (std::find(views.begin(), views.end(), view) == views.end()) views.push_back(view);
}

void EventCenter::removeImageacceptview(const std::string& key, ViewBase* view) {
    const auto found = m_imageViews.find(key);
    if (found == m_imageViews.end()) return;
    std::erase(found->second, view);
}

bool EventCenter::hasImageacceptview(const std::string& key, const ViewBase* view) const {
    const auto found = m_imageViews.find(key);
    return found != m_imageViews.end() &&
           std::find(found->second.begin(), found->second.end(), view) != found->second.end();
}

void EventCenter::exeImageLoaded(const std::string& key, const std::string& url) {
    callImageViews(key, url, true);
}

void EventCenter::exeImageLoaderr(const std::string& key, const std::string& url) {
    callImageViews(key, url, false);
}

void EventCenter::callImageViews(const std::string& key, const std::string& url, bool loaded) {
    const auto found = m_imageViews.find(key);
    if (found == m_imageViews.end()) return;
    // A view may navigate while it handles the result: work on a copy of the list and skip
    // views that left it meanwhile.
    const std::vector<ViewBase*> views = found->second;
    // Copied because a view's handler may change the string behind the reference while later views
    // still need it.
    const std::string text = url;
    for (ViewBase* view : views) {
        if (!hasImageacceptview(key, view)) continue;
        // The event carries a pointer into the local text, so a view that needs the URL after its
        // handler returns must copy it.
        tv::EventCustom event(key, const_cast<char*>(text.c_str()));
        if (loaded) {
            view->onLoadComplete(&event);
        } else {
            view->onLoadError(&event);
        }
    }
}
