#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/EventListener.h"
#include "platform/engine/EventTouch.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/RefPtr.h"
#include "platform/engine/Touch.h"

namespace tv {

class Event;
class EventListenerTouchAllAtOnce;
class EventListenerTouchOneByOne;
class Node;

// Delivers touches, keys and named custom events to registered listeners. The order of a
// dispatch: fixed priorities below zero (lowest first), then listeners bound to nodes (the
// top-most drawn node first, over the whole tree; only while the node runs), then fixed
// priorities above zero. Equal places keep the order of registration.
//
// A dispatch works on a snapshot of the listeners: one removed during it is not called again,
// one added during it first sees the next event, and every listener (with its callbacks) stays
// alive until the dispatch is over. Main thread only; owned by the Director.
class EventDispatcher {
public:
    using TouchPoint = std::pair<int, Vec2>;

    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The listener is retained until removed. A listener that is already registered, a null
    // node or listener, or a zero fixed priority is refused with an error log (false).
    bool addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    bool addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeCustomEventListeners(const std::string& eventName);
    // Also forgets the fingers that are down (tests and scene resets start from a clean slate).
    void removeAllEventListeners();
    size_t listenerCount() const { return m_listeners.size(); }

    // Input entry points; points are in world coordinates (y up).
    void dispatchTouchBegan(int id, const Vec2& point);
    void dispatchTouchMoved(int id, const Vec2& point);
    void dispatchTouchEnded(int id, const Vec2& point);
    void dispatchTouchCancelled(int id, const Vec2& point);
    // Several fingers in one phase (all-at-once listeners see them together).
    void dispatchTouches(EventTouch::Code code, const std::vector<TouchPoint>& points);
    void dispatchKeyPressed(KeyCode key);
    void dispatchKeyReleased(KeyCode key);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
    // Fingers currently down.
    size_t activeTouchCount() const { return m_touches.size(); }

    // Node destruction calls this: listeners of the node leave every dispatcher.
    static void forgetNode(Node* node);

private:
    using Snapshot = std::vector<RefPtr<EventListener>>;

    bool registerListener(EventListener* listener, Node* node, int priority);
    void unregister(EventListener* listener);
    Snapshot orderedListeners(EventListener::Type type) const;
    static bool isCallable(const EventListener* listener);
    std::vector<RefPtr<Touch>> updateTouches(EventTouch::Code code,
                                             const std::vector<TouchPoint>& points);
    void dispatchTouchEvent(EventTouch::Code code, const std::vector<RefPtr<Touch>>& touches);
    bool dispatchOneByOne(EventListenerTouchOneByOne* listener, EventTouch::Code code, Touch* touch,
                          EventTouch& event);
    void dispatchAllAtOnce(EventListenerTouchAllAtOnce* listener, EventTouch::Code code,
                           const std::vector<Touch*>& touches, EventTouch& event);
    void dispatchKey(KeyCode key, bool pressed);

    std::vector<EventListener*> m_listeners;
    std::unordered_map<Node*, int> m_boundCount;
    std::map<int, RefPtr<Touch>> m_touches;
    uint64_t m_nextArrival = 0;
};

}  // namespace tv
