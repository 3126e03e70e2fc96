/*
 * Registers listeners and delivers touch, key and custom events to them. Each dispatch sorts the
 * callable listeners of one kind into a snapshot, then checks each again before its call, since an
 * earlier callback may have removed or disabled it. Touches first update the table of fingers that
 * are down, then go finger by finger to the one-by-one listeners; fingers that none of those
 * swallowed go on together to the all-at-once listeners. A list of live dispatchers lets a node
 * drop its listeners from all of them.
 */
#include "platform/engine/EventDispatcher.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/EventCustom.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/EventListenerCustom.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchAllAtOnce.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"

namespace tv {

namespace {

// Never destroyed: nodes may die during static destruction and still ask for it.
std::vector<EventDispatcher*>& liveDispatchers() {
    static auto* dispatchers = new std::vector<EventDispatcher*>();
    return *dispatchers;
}

// The child must have a parent, which is not checked here. The search is linear in the number of
// siblings.
int indexInParent(const Node* child) {
    const std::vector<Node*>& siblings = child->parent()->children();
    const auto found = std::find(siblings.begin(), siblings.end(), child);
    return static_cast<int>(found - siblings.begin());
}

// drawPath uses this count as a position among the children, which holds as long as children()
// lists those with negative z first.
int negativeChildren(const Node* node) {
    int count = 0;
    for (const Node* child : node->children()) count += child->localZOrder() < 0 ? 1 : 0;
    return count;
}

// Lexicographic order of these paths is the draw order: a child at index k is step 2k+1, and a
// node's own drawing sits at 2n among its children, after its n children with negative z.
std::vector<int> drawPath(const Node* node) {
    // With three children, one of them negative, the node's own step is 2: after child 0 at step 1
    // and before child 1 at step 3. Own steps are even and child steps odd, so they never tie.
    std::vector<int> path{2 * negativeChildren(node)};
    for (const Node* child = node; child->parent(); child = child->parent())
        path.push_back(2 * indexInParent(child) + 1);
    // The steps were collected from the node up to the root, but the comparison has to start at
    // the root.
    std::reverse(path.begin(), path.end());
    return path;
}

// Sort key of one listener. Group 0 holds negative fixed priorities, 1 node-bound listeners and 2
// positive fixed priorities. Node-bound entries leave priority at 0 and fixed ones leave path
// empty, so the unused field ties in before().
struct Ordered {
    int group = 0;
    int priority = 0;
    std::vector<int> path;
    uint64_t arrival = 0;
    EventListener* listener = nullptr;
};

// A leaf at child index 1 has path {3, 0}. It beats its parent's {2} and is called first, while a
// child with negative z, {1, 0}, comes after the parent. Listeners on the same node have equal
// paths and fall through to arrival.
bool before(const Ordered& a, const Ordered& b) {
    if (a.group != b.group) return a.group < b.group;
    if (a.priority != b.priority) return a.priority < b.priority;
    if (a.path != b.path) return a.path > b.path;  // top-most drawn first
    return a.arrival < b.arrival;
}

// Returns a copy, so a callback that reassigns the listener's members does not destroy the
// function being run. Began yields null because its callback returns bool and is handled by
// dispatchOneByOne.
EventListenerTouchOneByOne::Callback oneByOneCallback(const EventListenerTouchOneByOne& listener,
                                                      EventTouch::Code code) {
    switch (code) {
        case EventTouch::Code::Moved:
            return listener.onTouchMoved;
        case EventTouch::Code::Ended:
            return listener.onTouchEnded;
        case EventTouch::Code::Cancelled:
            return listener.onTouchCancelled;
        case EventTouch::Code::Began:
            break;
    }
    return nullptr;
}

EventListenerTouchAllAtOnce::Callback allAtOnceCallback(const EventListenerTouchAllAtOnce& listener,
                                                        EventTouch::Code code) {
    switch (code) {
        case EventTouch::Code::Began:
            return listener.onTouchesBegan;
        case EventTouch::Code::Moved:
            return listener.onTouchesMoved;
        case EventTouch::Code::Ended:
            return listener.onTouchesEnded;
        case EventTouch::Code::Cancelled:
            return listener.onTouchesCancelled;
    }
    return nullptr;
}

bool endsTouch(EventTouch::Code code) {
    return code == EventTouch::Code::Ended || code == EventTouch::Code::Cancelled;
}

}  // namespace

// Being in the list is what lets forgetNode reach this dispatcher.
EventDispatcher::EventDispatcher() { liveDispatchers().push_back(this); }

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
    std::erase(liveDispatchers(), this);
}

void EventDispatcher::forgetNode(Node* node) {
    for (EventDispatcher* dispatcher : liveDispatchers())
        dispatcher->removeEventListenersForTarget(node);
}

bool EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        Log::error("EventDispatcher: a scene-graph listener needs a node");
        return false;
    }
    return registerListener(listener, node, 0);
}

bool EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (priority == 0) {
        Log::error("EventDispatcher: fixed priority 0 is reserved for scene-graph listeners");
        return false;
    }
    return registerListener(listener, nullptr, priority);
}

// The registered flag lives on the listener itself, so a listener can be in only one dispatcher at
// a time.
bool EventDispatcher::registerListener(EventListener* listener, Node* node, int priority) {
    if (!listener || listener->m_registered) {
        Log::error("EventDispatcher: listener %p is null or already registered",
                   static_cast<void*>(listener));
        return false;
    }
    // Balanced by the release in unregister.
    listener->retain();
    listener->m_registered = true;
    listener->m_node = node;
    listener->m_fixedPriority = priority;
    listener->m_arrival = m_nextArrival++;
    m_listeners.push_back(listener);
    // Kept equal to the number of listeners bound to the node, so it has to change together with
    // m_node.
    if (node) ++m_boundCount[node];
    return true;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // The pointer is looked up before it is dereferenced, so a listener of another dispatcher is
    // left alone and a repeated removal does nothing.
    if (!listener ||
        std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        return;
    unregister(listener);
}

// The listener must be in m_listeners; otherwise the bound count and the reference count would
// drop once too often.
void EventDispatcher::unregister(EventListener* listener) {
    std::erase(m_listeners, listener);
    listener->m_registered = false;
    // Needs m_node, so this comes before the field is cleared.
    if (listener->m_node && --m_boundCount[listener->m_node] == 0)
        m_boundCount.erase(listener->m_node);
    listener->m_node = nullptr;
    // Without this, a listener registered again while a finger is down would still receive the
    // phases of a finger it claimed earlier.
    if (listener->type() == EventListener::Type::TouchOneByOne)
        static_cast<EventListenerTouchOneByOne*>(listener)->m_claimedTouches.clear();
    // Last, because this may be the final reference. A dispatch in progress holds its own through
    // the snapshot.
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    // The count spares nodes without listeners a scan of the whole list.
    if (!node || m_boundCount.count(node) == 0) return;
    // Collected first, because unregister erases from m_listeners and would invalidate the loop.
    std::vector<EventListener*> bound;
    for (EventListener* listener : m_listeners)
        if (listener->m_node == node) bound.push_back(listener);
    for (EventListener* listener : bound) unregister(listener);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    std::vector<EventListener*> named;
    for (EventListener* listener : m_listeners)
        if (listener->type() == EventListener::Type::Custom &&
            static_cast<EventListenerCustom*>(listener)->eventName() == eventName)
            named.push_back(listener);
    for (EventListener* listener : named) unregister(listener);
}

void EventDispatcher::removeAllEventListeners() {
    // A copy, since each unregister shrinks the member vector.
    const std::vector<EventListener*> all = m_listeners;
    for (EventListener* listener : all) unregister(listener);
    // No Cancelled is sent. Later phases of these fingers are unknown to updateTouches and are
    // dropped.
    m_touches.clear();
}

// Asked twice per dispatch: when the snapshot is built and again just before each call.
bool EventDispatcher::isCallable(const EventListener* listener) {
    return listener->m_registered && listener->m_enabled &&
           (!listener->m_node || listener->m_node->isRunning());
}

EventDispatcher::Snapshot EventDispatcher::orderedListeners(EventListener::Type type) const {
    std::vector<Ordered> ordered;
    for (EventListener* listener : m_listeners) {
        if (listener->type() != type || !isCallable(listener)) continue;
        Ordered entry;
        entry.listener = listener;
        entry.arrival = listener->m_arrival;
        if (listener->m_node) {
            entry.group = 1;
            entry.path = drawPath(listener->m_node);
        } else {
            entry.group = listener->m_fixedPriority < 0 ? 0 : 2;
            entry.priority = listener->m_fixedPriority;
        }
        ordered.push_back(std::move(entry));
    }
    std::stable_sort(ordered.begin(), ordered.end(), before);
    Snapshot snapshot;
    snapshot.reserve(ordered.size());
    for (const Ordered& entry : ordered) snapshot.emplace_back(entry.listener);
    return snapshot;
}

// The four single-finger entry points wrap their finger in a list of one and share the path of
// dispatchTouches.
void EventDispatcher::dispatchTouchBegan(int id, const Vec2& point) {
    dispatchTouches(EventTouch::Code::Began, {{id, point}});
}

void EventDispatcher::dispatchTouchMoved(int id, const Vec2& point) {
    dispatchTouches(EventTouch::Code::Moved, {{id, point}});
}

void EventDispatcher::dispatchTouchEnded(int id, const Vec2& point) {
    dispatchTouches(EventTouch::Code::Ended, {{id, point}});
}

void EventDispatcher::dispatchTouchCancelled(int id, const Vec2& point) {
    dispatchTouches(EventTouch::Code::Cancelled, {{id, point}});
}

void EventDispatcher::dispatchTouches(EventTouch::Code code,
                                      const std::vector<TouchPoint>& points) {
    const std::vector<RefPtr<Touch>> touches = updateTouches(code, points);
    // Empty when every reported finger was unknown; no event is sent then.
    if (!touches.empty()) dispatchTouchEvent(code, touches);
}

// Brings the finger table up to date. Phases of unknown fingers are dropped; a finger that
// begins again without having ended is cancelled first, so its claimers hear that it is gone.
std::vector<RefPtr<Touch>> EventDispatcher::updateTouches(EventTouch::Code code,
                                                          const std::vector<TouchPoint>& points) {
    std::vector<RefPtr<Touch>> touches;
    for (const auto& [id, point] : points) {
        const auto found = m_touches.find(id);
        if (code == EventTouch::Code::Began) {
            if (found != m_touches.end()) {
                // This copy keeps the touch alive once the table entry is erased.
                const RefPtr<Touch> stale = found->second;
                m_touches.erase(found);
                // A whole nested dispatch, run before the new touch exists. If finger 3 begins
                // twice, listeners get Cancelled with the old Touch, then Began with a new one.
                dispatchTouchEvent(EventTouch::Code::Cancelled, {stale});
            }
            RefPtr<Touch> touch(new Touch(id, point));
            touch->release();  // the RefPtr holds the only reference
            m_touches[id] = touch;
            touches.push_back(touch);
            continue;
        }
        if (found == m_touches.end()) continue;
        // Moved before dispatch, so listeners already see the new point.
        found->second->moveTo(point);
        touches.push_back(found->second);
        // The returned vector still holds the touch. In an Ended or Cancelled callback the finger
        // is therefore no longer part of activeTouchCount().
        if (endsTouch(code)) m_touches.erase(found);
    }
    return touches;
}

void EventDispatcher::dispatchTouchEvent(EventTouch::Code code,
                                         const std::vector<RefPtr<Touch>>& touches) {
    std::vector<Touch*> raw;
    for (const RefPtr<Touch>& touch : touches) raw.push_back(touch.get());
    EventTouch event(code, raw);
    // Both snapshots are taken before any callback runs, so an all-at-once listener added by a
    // one-by-one callback waits for the next event.
    const Snapshot oneByOne = orderedListeners(EventListener::Type::TouchOneByOne);
    const Snapshot allAtOnce = orderedListeners(EventListener::Type::TouchAllAtOnce);

    std::vector<Touch*> unswallowed;
    for (Touch* touch : raw) {
        bool swallowed = false;
        for (const RefPtr<EventListener>& listener : oneByOne) {
            // Swallowing concerns this finger only, while stopping the event also ends delivery
            // for the remaining fingers and the all-at-once listeners.
            if (swallowed || event.isStopped()) break;
            if (isCallable(listener.get()))
                swallowed = dispatchOneByOne(
                    static_cast<EventListenerTouchOneByOne*>(listener.get()), code, touch, event);
        }
        // Runs even if the finger was swallowed or the event stopped, and over m_listeners instead
        // of the snapshot, so disabled listeners drop their claim too. A claim left behind would
        // match a later finger with the same id.
        if (endsTouch(code))
            for (EventListener* listener : m_listeners)
                if (listener->type() == EventListener::Type::TouchOneByOne)
                    static_cast<EventListenerTouchOneByOne*>(listener)->unclaim(touch->id());
        // If fingers 1 and 2 move and 1 is swallowed, the all-at-once listeners receive only 2.
        if (!swallowed) unswallowed.push_back(touch);
    }
    if (unswallowed.empty()) return;
    for (const RefPtr<EventListener>& listener : allAtOnce) {
        if (event.isStopped()) break;
        if (isCallable(listener.get()))
            dispatchAllAtOnce(static_cast<EventListenerTouchAllAtOnce*>(listener.get()), code,
                              unswallowed, event);
    }
}

// True when the listener swallowed the finger.
bool EventDispatcher::dispatchOneByOne(EventListenerTouchOneByOne* listener, EventTouch::Code code,
                                       Touch* touch, EventTouch& event) {
    event.setCurrentTarget(listener->sceneGraphNode());
    if (code == EventTouch::Code::Began) {
        const EventListenerTouchOneByOne::BeganCallback began = listener->onTouchBegan;
        if (!began || !began(touch, &event)) return false;
        // The callback may have removed its own listener; a claim added now would survive until it
        // is registered again.
        if (listener->isRegistered()) listener->claim(touch->id());
        return listener->isSwallowTouches();
    }
    // A listener that did not claim the finger neither hears later phases nor swallows them.
    if (!listener->hasClaimed(touch->id())) return false;
    const EventListenerTouchOneByOne::Callback callback = oneByOneCallback(*listener, code);
    if (callback) callback(touch, &event);
    // Applies even when the listener has no callback for this phase.
    return listener->isSwallowTouches();
}

// One call covers all remaining fingers. The Touch pointers are borrowed from the references held
// by the calling dispatch.
void EventDispatcher::dispatchAllAtOnce(EventListenerTouchAllAtOnce* listener,
                                        EventTouch::Code code, const std::vector<Touch*>& touches,
                                        EventTouch& event) {
    const EventListenerTouchAllAtOnce::Callback callback = allAtOnceCallback(*listener, code);
    if (!callback) return;
    event.setCurrentTarget(listener->sceneGraphNode());
    callback(touches, &event);
}

void EventDispatcher::dispatchKeyPressed(KeyCode key) { dispatchKey(key, true); }

void EventDispatcher::dispatchKeyReleased(KeyCode key) { dispatchKey(key, false); }

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    EventKeyboard event(key, pressed);
    for (const RefPtr<EventListener>& entry : orderedListeners(EventListener::Type::Keyboard)) {
        if (event.isStopped()) break;
        if (!isCallable(entry.get())) continue;
        const auto* listener = static_cast<EventListenerKeyboard*>(entry.get());
        // Copied, so the handler may replace the listener's callbacks while it runs.
        const EventListenerKeyboard::Callback callback =
            pressed ? listener->onKeyPressed : listener->onKeyReleased;
        event.setCurrentTarget(listener->sceneGraphNode());
        if (callback) callback(key, &event);
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    // Lives on the stack, so listeners must not keep the pointer after their callback returns.
    EventCustom event(eventName, userData);
    // The snapshot holds custom listeners of every name; the name is compared inside the loop.
    for (const RefPtr<EventListener>& entry : orderedListeners(EventListener::Type::Custom)) {
        if (event.isStopped()) break;
        const auto* listener = static_cast<EventListenerCustom*>(entry.get());
        if (!isCallable(listener) || listener->eventName() != eventName) continue;
        const EventListenerCustom::Callback callback = listener->callback();
        event.setCurrentTarget(listener->sceneGraphNode());
        if (callback) callback(&event);
    }
}

}  // namespace tv
