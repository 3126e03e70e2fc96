#pragma once

#include <functional>
#include <vector>

#include "platform/engine/EventListener.h"

namespace tv {

class Event;
class Touch;

// Sees each finger separately. onTouchBegan returns true to claim the finger: its later phases
// then go to this listener only (and to other claimers). A swallowing claimer also hides the
// finger from every listener after it.
class EventListenerTouchOneByOne : public EventListener {
public:
    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using Callback = std::function<void(Touch*, Event*)>;

    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

    void setSwallowTouches(bool swallow) { m_swallowTouches = swallow; }
    bool isSwallowTouches() const { return m_swallowTouches; }
    bool hasClaimed(int touchId) const;

    BeganCallback onTouchBegan;
    Callback onTouchMoved;
    Callback onTouchEnded;
    Callback onTouchCancelled;

private:
    friend class EventDispatcher;

    void claim(int touchId);
    void unclaim(int touchId);

    bool m_swallowTouches = false;
    std::vector<int> m_claimedTouches;
};

}  // namespace tv
