/*
 * Creates autoreleased all-at-once listeners whose callbacks start out empty.
 */
#include "platform/engine/EventListenerTouchAllAtOnce.h"

namespace tv {

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return createAutoreleased<EventListenerTouchAllAtOnce>();
}

}  // namespace tv
