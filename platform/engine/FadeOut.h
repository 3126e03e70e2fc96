#pragma once

#include "platform/engine/FadeTo.h"

namespace tv {

// Fades the target from its current opacity to fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    explicit FadeOut(float duration);
};

}  // namespace tv
