/*
 * Leaves the timing to ActionInterval, as update applies nothing.
 */
#include "platform/engine/DelayTime.h"

namespace tv {

DelayTime* DelayTime::create(float duration) { return createAutoreleased<DelayTime>(duration); }

DelayTime::DelayTime(float duration) : ActionInterval(duration) {}

}  // namespace tv
