#pragma once

#include "platform/engine/Geometry.h"

// Between the window (pixels, y down from the top-left corner) and the world (design units, y up
// from the bottom-left corner). The window shows the whole design space, scaled.
class ScreenMapping {
public:
    ScreenMapping(const tv::Size& window, const tv::Size& design)
        : m_window(window), m_design(design) {}

    tv::Vec2 toWorld(float windowX, float windowY) const;

    // The largest scale up to 1 at which the design fits 90% of the display.
    static float fitScale(const tv::Size& design, const tv::Size& display);
    // The window's size at a scale, at least one pixel each way.
    static tv::Size windowSize(const tv::Size& design, float scale);

private:
    tv::Size m_window;
    tv::Size m_design;
};
