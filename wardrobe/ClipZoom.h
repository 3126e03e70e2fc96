#pragma once

#include "platform/engine/Geometry.h"

// Pinch zoom and pan of the photo in the cut-out editor. The photo first fits the work area
// (the base scale, at most 1); the zoom multiplies that from 1 to 3, and the photo may move away
// from its home position only as far as the zoom makes it larger than at zoom 1.
class ClipZoom {
public:
    static constexpr float kMinZoom = 1.0f;
    static constexpr float kMaxZoom = 3.0f;

    // The photo of `photoSize` at `home` (in its parent), drawn `baseScale` times its size at
    // zoom 1.
    void reset(const tv::Vec2& home, const tv::Size& photoSize, float baseScale);
    // The second finger went down: the fingers are `distance` apart, their midpoint is
    // `centre` in the photo's own coordinates (origin at its centre, y up).
    void beginPinch(float distance, const tv::Vec2& centre);
    // One step of the pinch with the fingers `distance` apart, the photo now at `position`.
    void pinch(float distance, const tv::Vec2& position);

    float zoom() const { return m_zoom; }
    float baseScale() const { return m_baseScale; }
    // What the photo and the mask over it are scaled by.
    float displayScale() const { return m_baseScale * m_zoom; }
    const tv::Vec2& position() const { return m_position; }
    const tv::Vec2& home() const { return m_home; }
    // The position change of the last pinch step, before it was held within range.
    const tv::Vec2& panOffset() const { return m_panOffset; }

private:
    tv::Vec2 m_home;
    tv::Size m_photoSize;
    float m_baseScale = 1.0f;
    float m_zoom = kMinZoom;
    float m_lastDistance = 0.0f;
    tv::Vec2 m_centre;
    tv::Vec2 m_panOffset;
    tv::Vec2 m_position;
};
