/*
 * Creates autoreleased keyboard listeners whose callbacks start out empty.
 */
#include "platform/engine/EventListenerKeyboard.h"

namespace tv {

EventListenerKeyboard* EventListenerKeyboard::create() {
    return createAutoreleased<EventListenerKeyboard>();
}

}  // namespace tv
