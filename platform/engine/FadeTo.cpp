/*
 * Interpolates opacity between the value read in startWithTarget and a fixed end, so starting has
 * to come before updating.
 */
#include "platform/engine/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"

namespace tv {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

FadeTo::FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), m_end(opacity) {}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->opacity();
}

void FadeTo::update(float t) {
    if (!m_target) return;
    // Eased progress may overshoot; the opacity stays within 0..255.
    const float value = std::round(m_start + (static_cast<float>(m_end) - m_start) * t);
    // From 200 to 255 at t = 1.2 the value is 266, which would not fit the cast without the clamp.
    m_target->setOpacity(static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f)));
}

}  // namespace tv
