#pragma once

#include "platform/engine/Geometry.h"
#include "protocol/ReMoData.h"

// The arithmetic of arranging the virtual model with the fingers: the turn between two finger
// vectors, how far an arm or a leg may turn, and the area a garment may be dragged and scaled in.
// None of it divides by a zero length or scale.
class ModelGesture {
public:
    // Where the model sits: its own scale and size, its parent's size, and how far a garment may
    // pass the visible area's left and right edges.
    struct Area {
        float scale = 1;
        tv::Size model;
        tv::Size parent;
        float marginLeft = 0;
        float marginRight = 0;
    };

    static constexpr float kMinGarmentScale = 0.2f;

    // The vector between two fingers, pointing right (or up when they are one above the other).
    static tv::Vec2 fingerVector(const tv::Vec2& a, const tv::Vec2& b);
    // The turn from `from` to `to` in degrees: the unsigned angle (computed as the system always
    // has, over 3.14), positive when `to - from` points down. 0 when either vector has no length.
    static float turnDegrees(const tv::Vec2& from, const tv::Vec2& to);
    // The rotation an arm or a leg may take: the left limbs from -45 to 0, the right from 0 to 45.
    static float limbRotation(ReMoData::Part part, float rotation);
    // The position of a garment of `size` (already scaled) moved back inside the area.
    static tv::Vec2 keepVisible(const tv::Vec2& position, const tv::Size& size, const Area& area);
    // The scale of a garment of `contentSize`, kept between 0.2 and the size that fills the area.
    static float limitScale(float scale, const tv::Size& contentSize, const Area& area);
};
