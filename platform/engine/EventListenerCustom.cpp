/*
 * Creates autoreleased custom listeners; registering one makes the dispatcher retain it.
 */
#include "platform/engine/EventListenerCustom.h"

namespace tv {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback) {
    return createAutoreleased<EventListenerCustom>(eventName, std::move(callback));
}

}  // namespace tv
