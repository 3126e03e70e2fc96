#pragma once

#include "platform/ui/Widget.h"

// Tells a long press on a picture: a finger that went down and stays (moving restarts the
// count) for more than half a second, checked on a timer every 0.3 s.
class LongPressWatch {
public:
    static constexpr float kTickSeconds = 0.3f;
    static constexpr float kHoldSeconds = 0.5f;

    // Every touch event on the picture. A finger that leaves (ends or is cancelled) is no press.
    void onTouch(tv::TouchEventType type);
    // A timer tick `dt` seconds after the last: true when the press has lasted long enough,
    // which starts the count again.
    bool tick(float dt);

    bool isPressing() const { return m_pressing; }
    float pressTime() const { return m_pressTime; }

private:
    bool m_pressing = false;
    float m_pressTime = 0;
};
