#pragma once

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"

// The screen beneath a panel: its back key is off while the panel is shown, so the key belongs
// to the panel, and on again when the panel leaves (unless the screen has left meanwhile).
class ScreenBelow {
public:
    void mute();
    void unmute();

private:
    tv::RefPtr<ViewBase> m_screen;
    bool m_muted = false;
};
