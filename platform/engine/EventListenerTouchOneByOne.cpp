/*
 * Creates one-by-one listeners and keeps the ids of the fingers each has claimed. The dispatcher
 * claims on Began and unclaims when the finger ends.
 */
#include "platform/engine/EventListenerTouchOneByOne.h"

#include <algorithm>

namespace tv {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased<EventListenerTouchOneByOne>();
}

bool EventListenerTouchOneByOne::hasClaimed(int touchId) const {
    return std::find(m_claimedTouches.begin(), m_claimedTouches.end(), touchId) !=
           m_claimedTouches.end();
}

void EventListenerTouchOneByOne::claim(int touchId) {
    // Keeps each id at most once.
    if (!hasClaimed(touchId)) m_claimedTouches.push_back(touchId);
}

void EventListenerTouchOneByOne::unclaim(int touchId) { std::erase(m_claimedTouches, touchId); }

}  // namespace tv
