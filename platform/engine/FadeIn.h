#pragma once

#include "platform/engine/FadeTo.h"

namespace tv {

// Fades the target from its current opacity to fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    explicit FadeIn(float duration);
};

}  // namespace tv
