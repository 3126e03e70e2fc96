/*
 * Implements a fade whose end opacity is fixed at 255.
 */
#include "platform/engine/FadeIn.h"

namespace tv {

FadeIn* FadeIn::create(float duration) { return createAutoreleased<FadeIn>(duration); }

FadeIn::FadeIn(float duration) : FadeTo(duration, 255) {}

}  // namespace tv
