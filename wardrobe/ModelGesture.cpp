/*
 * Works without state on the numbers passed in: the pair of finger vectors gives a turn in
 * degrees, which an arm or leg then has cut to its own range, while a garment's position and scale
 * are held to an area. Positions and limits are in the model's own units, so parent sizes and
 * margins are divided by the model's scale first.
 */
#include "wardrobe/ModelGesture.h"

#include <algorithm>
#include <cmath>

namespace {

// The system turns radians into degrees with 3.14 rather than pi.
constexpr double kHalfTurn = 3.14;

}  // namespace

// Swapping a and b gives the same vector, so the order in which the fingers are reported cannot
// flip a turn by half a circle. Two fingers on one spot give a zero vector, which turnDegrees
// answers with 0.
tv::Vec2 ModelGesture::fingerVector(const tv::Vec2& a, const tv::Vec2& b) {
    if (b.x != a.x) return b.x > a.x ? b - a : a - b;
    return b.y > a.y ? b - a : a - b;
}

float ModelGesture::turnDegrees(const tv::Vec2& from, const tv::Vec2& to) {
    const float lengths = from.length() * to.length();
    if (lengths <= 0) return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float cosine = std::clamp((from.x * to.x + from.y * to.y) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float degrees = static_cast<float>(static_cast<double>(angle * 180.0f) / kHalfTurn);
    return (to - from).y < 0 ? degrees : -degrees;
}

float ModelGesture::limbRotation(ReMoData::Part part, float rotation) {
    switch (part) {
        case ReMoData::LeftArm:
        case ReMoData::LeftLeg:
            return std::clamp(rotation, -45.0f, 0.0f);
        case ReMoData::RightArm:
        case ReMoData::RightLeg:
            return std::clamp(rotation, 0.0f, 45.0f);
        default:
            return rotation;
    }
}

tv::Vec2 ModelGesture::keepVisible(const tv::Vec2& position, const tv::Size& size,
                                   const Area& area) {
    const float s = area.scale;
    if (s <= 0) return position;
    tv::Vec2 kept = position;
    // This reduces to the parent's height over s: a parent 400 high at scale 0.5 gives a top of
    // 800.
    const float top = area.model.height + (area.parent.height - s * area.model.height) / s;
    if (kept.y - size.height / 2 < 0) {
        kept.y = size.height / 2;
    } else if (kept.y + size.height / 2 > top) {
        kept.y = top - size.height / 2;
    }
    const float left = -area.marginLeft / s;
    const float right =
        area.model.width + (area.parent.width - s * area.model.width + area.marginRight) / s;
    if (kept.x - size.width / 2 < left) {
        kept.x = left + size.width / 2;
    } else if (kept.x + size.width / 2 > right) {
        kept.x = right - size.width / 2;
    }
    return kept;
}

float ModelGesture::limitScale(float scale, const tv::Size& contentSize, const Area& area) {
    const float s = area.scale;
    if (s > 0 && contentSize.width > 0 && contentSize.height > 0) {
        const float maxWidth =
            area.model.width + (area.parent.width - s * area.model.width + area.marginRight) / s;
        const float maxHeight =
            area.model.height + (area.parent.height - s * area.model.height) / s;
        // The larger ratio wins, so a garment may outgrow one direction until it fills the other:
        // ratios 2 and 5 allow scale 5.
        const float limit = std::max(maxWidth / contentSize.width, maxHeight / contentSize.height);
        if (scale > limit) return limit;
    }
    return std::max(scale, kMinGarmentScale);
}
