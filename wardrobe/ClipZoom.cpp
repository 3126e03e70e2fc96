#include "wardrobe/ClipZoom.h"

#include <algorithm>

void ClipZoom::reset(const tv::Vec2& home, const tv::Size& photoSize, float baseScale) {
    m_home = home;
    m_photoSize = photoSize;
    m_baseScale = baseScale > 0 ? baseScale : 1.0f;
    m_zoom = kMinZoom;
    m_lastDistance = 0.0f;
    m_centre = tv::Vec2();
    m_panOffset = tv::Vec2();
    m_position = home;
}

void ClipZoom::beginPinch(float distance, const tv::Vec2& centre) {
    m_lastDistance = distance;
    m_centre = centre;
}

void ClipZoom::pinch(float distance, const tv::Vec2& position) {
    // The photo's width on screen at zoom 1: a pinch across it doubles the zoom.
    const float shownWidth = m_photoSize.width * m_baseScale;
    const float delta = shownWidth > 0 ? (distance - m_lastDistance) / shownWidth : 0.0f;
    m_lastDistance = distance;
    m_zoom = std::clamp(m_zoom + delta, kMinZoom, kMaxZoom);
    // Growing, the photo moves away from the pinch centre so that the centre stays in view.
    m_panOffset = tv::Vec2(-2 * delta * m_centre.x, -2 * delta * m_centre.y) * m_baseScale;
    const tv::Vec2 moved = position + m_panOffset;
    const float reachX = (m_zoom - 1) * m_photoSize.width * m_baseScale * 0.5f;
    const float reachY = (m_zoom - 1) * m_photoSize.height * m_baseScale * 0.5f;
    m_position.x = std::clamp(moved.x, m_home.x - reachX, m_home.x + reachX);
    m_position.y = std::clamp(moved.y, m_home.y - reachY, m_home.y + reachY);
}
