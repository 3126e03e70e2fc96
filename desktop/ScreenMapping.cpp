/*
 * Converts window points to world points and works out how large the window should be.
 */
#include "desktop/ScreenMapping.h"

#include <algorithm>
#include <cmath>

// With a 640x960 design in a 320x480 window, the point (80, 120) becomes (160, 720). An empty
// window gives the default Vec2 instead of a division by zero.
tv::Vec2 ScreenMapping::toWorld(float windowX, float windowY) const {
    if (m_window.width <= 0 || m_window.height <= 0) return {};
    const float x = windowX * m_design.width / m_window.width;
    const float y = m_design.height - windowY * m_design.height / m_window.height;
    return {x, y};
}

// The tighter side decides: 640x960 on a 1280x720 display gives min(1.8, 0.675) = 0.675. Unknown
// sizes give 1, and tiny displays stop at 0.1.
float ScreenMapping::fitScale(const tv::Size& design, const tv::Size& display) {
    constexpr float kUsable = 0.9f;
    if (design.width <= 0 || design.height <= 0 || display.width <= 0 || display.height <= 0)
        return 1.0f;
    const float scale =
        std::min(kUsable * display.width / design.width, kUsable * display.height / design.height);
    return std::clamp(scale, 0.1f, 1.0f);
}

tv::Size ScreenMapping::windowSize(const tv::Size& design, float scale) {
    return {std::max(1.0f, std::round(design.width * scale)),
            std::max(1.0f, std::round(design.height * scale))};
}
