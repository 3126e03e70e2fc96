#pragma once

#include <vector>

#include "platform/engine/Geometry.h"
#include "wardrobe/ClipColourSet.h"
#include "wardrobe/MaskRect.h"
#include "wardrobe/PointColor.h"

namespace tv {
class Image;
}  // namespace tv

class ClipMask;

// The colour selection after a pen stroke: every pixel near the stroke whose photo colour is
// close to the colour under one of the stroke's samples joins the selection.
class ClipColourSelection {
public:
    // The samples' bounding box is grown by this many pixels on each side.
    static constexpr int kBoxMargin = 50;
    // Largest difference, in each of the three channels, from a sample's colour.
    static constexpr int kTolerance = 9;

    // The samples' box grown by the margin and kept inside a mask of `width` x `height`; empty
    // without samples.
    static MaskRect boxOf(const std::vector<PointColor>& samples, int width, int height);

    // Gives `colour` to every mask pixel of the box whose photo colour (its first three bytes)
    // lies within the tolerance of the photo colour at one of the samples. False, changing
    // nothing, when the photo is not RGB or RGBA or differs from the mask in size.
    bool select(const tv::Image& photo, ClipMask& mask, const std::vector<PointColor>& samples,
                tv::Color4B colour);

private:
    template <int kBytesPerPixel>
    void markBox(const tv::Image& photo, ClipMask& mask, const MaskRect& box,
                 tv::Color4B colour) const;

    ClipColourSet m_colours;
};
