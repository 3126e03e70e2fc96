#pragma once

#include "platform/engine/RefPtr.h"

class ViewBase;

// Keeps the back key from the current screen while a panel is shown over it: mute() switches it
// off (when it was on) and unmute() gives it back, unless that screen has left in between.
class ScreenKeyMute {
public:
    ~ScreenKeyMute() { unmute(); }

    void mute();
    void unmute();
    bool isMuting() const { return m_muted; }

private:
    tv::RefPtr<ViewBase> m_screen;
    bool m_muted = false;
};
