#pragma once

#include "platform/engine/RefPtr.h"

class ViewBase;

// While a panel is open, the screen beneath it does not take the back key: take() switches the
// current screen's keys off and give() back on, once, and only when they were on before and
// the screen is still shown.
class ScreenKeysOff {
public:
    ScreenKeysOff() = default;
    ~ScreenKeysOff() { give(); }
    ScreenKeysOff(const ScreenKeysOff&) = delete;
    ScreenKeysOff& operator=(const ScreenKeysOff&) = delete;

    void take();
    void give();
    bool holds() const { return m_taken; }

private:
    tv::RefPtr<ViewBase> m_screen;
    bool m_taken = false;
};
