#pragma once

#include <cstdint>

#include "desktop/WindowInput.h"
#include "platform/engine/Geometry.h"
#include "platform/ui/SceneRenderer.h"

class SdlWindow;

// The frame loop of the window: events in, one director step with the real frame time, the
// running scene drawn at the window's size and shown, then a pause to the frame interval.
class WindowLoop {
public:
    // Longer frames (a stall, a breakpoint) count as this much, so timers do not leap.
    static constexpr float kMaxFrameSeconds = 0.25f;

    WindowLoop(SdlWindow& window, const tv::Size& design);

    // Until the window is closed or the app asks to end.
    void run();
    // One frame of a tour played in the window: only closing the window is taken from the
    // user, the frame is shown and kept to real time. False once the window is closed.
    bool showTourFrame();

private:
    // False when the window was closed.
    bool pumpEvents(bool forwardInput);
    void show();
    void keepFrameInterval(uint64_t frameStart) const;
    ScreenMapping mapping() const;
    double secondsSince(uint64_t counter) const;

    SdlWindow& m_window;
    tv::Size m_design;
    WindowInput m_input;
    tv::SceneRenderer m_renderer;
    uint64_t m_tourFrameStart = 0;
};
