/*
 * Implements a fade whose end opacity is fixed at 0.
 */
#include "platform/engine/FadeOut.h"

namespace tv {

FadeOut* FadeOut::create(float duration) { return createAutoreleased<FadeOut>(duration); }

FadeOut::FadeOut(float duration) : FadeTo(duration, 0) {}

}  // namespace tv
