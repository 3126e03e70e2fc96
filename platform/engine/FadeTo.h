#pragma once

#include <cstdint>

#include "platform/engine/ActionInterval.h"

namespace tv {

// Changes the target's opacity to `opacity` (0..255) from its opacity at the start.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t m_end = 255;
    uint8_t m_start = 255;
};

}  // namespace tv
