/*
 * Counts held time in timer ticks: at 0.3 s each, the first leaves the count under 0.5 and the
 * second, at 0.6, reports.
 */
#include "wardrobe/LongPressWatch.h"

void LongPressWatch::onTouch(tv::TouchEventType type) {
    if (type == tv::TouchEventType::Began) m_pressing = true;
    if (type == tv::TouchEventType::Ended || type == tv::TouchEventType::Cancelled)
        m_pressing = false;
    m_pressTime = 0;
}

bool LongPressWatch::tick(float dt) {
    if (m_pressing) m_pressTime += dt;
    if (m_pressTime <= kHoldSeconds) return false;
    m_pressing = false;
    m_pressTime = 0;
    return true;
}
