/*
 * Spreads a pen stroke to similar colours nearby. select gathers the photo colours under the
 * samples into m_colours, then markBox tests each photo pixel of the grown sample box against that
 * set and writes the hits into the mask. Photo and mask must have the same size, because one pair
 * of coordinates indexes both.
 */
#include "wardrobe/ClipColourSelection.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "wardrobe/ClipMask.h"

MaskRect ClipColourSelection::boxOf(const std::vector<PointColor>& samples, int width, int height) {
    if (samples.empty() || width <= 0 || height <= 0) return {};
    // The limits start inverted so that the first sample sets them. In a mask 200 wide, a single
    // sample at x = 30 gives minX = maxX = 30, and the margin makes that 0 to 80.
    int minX = width - 1;
    int minY = height - 1;
    int maxX = 0;
    int maxY = 0;
    for (const PointColor& sample : samples) {
        minX = std::min(minX, sample.x);
        minY = std::min(minY, sample.y);
        maxX = std::max(maxX, sample.x);
        maxY = std::max(maxY, sample.y);
    }
    MaskRect box;
    box.left = std::max(minX - kBoxMargin, 0);
    box.top = std::max(minY - kBoxMargin, 0);
    box.right = std::min(maxX + kBoxMargin, width - 1);
    box.bottom = std::min(maxY + kBoxMargin, height - 1);
    return box;
}

bool ClipColourSelection::select(const tv::Image& photo, ClipMask& mask,
                                 const std::vector<PointColor>& samples, tv::Color4B colour) {
    const int bytesPerPixel = photo.bytesPerPixel();
    if (bytesPerPixel != 3 && bytesPerPixel != 4) return false;
    if (photo.width() != mask.width() || photo.height() != mask.height()) return false;
    const MaskRect box = boxOf(samples, mask.width(), mask.height());
    if (box.isEmpty()) return true;
    const uint8_t* pixels = photo.data();
    m_colours.clear();
    for (const PointColor& sample : samples) {
        // A sample outside the mask would read beyond the photo's pixels.
        if (!mask.contains(sample.x, sample.y)) continue;
        const uint8_t* reference =
            pixels + (static_cast<size_t>(sample.y) * photo.width() + sample.x) * bytesPerPixel;
        m_colours.addCube(reference[0], reference[1], reference[2], kTolerance);
    }
    // With no usable sample there is nothing to mark, which counts as success and leaves the mask
    // as it was.
    if (m_colours.isEmpty()) return true;
    if (bytesPerPixel == 3) {
        markBox<3>(photo, mask, box, colour);
    } else {
        markBox<4>(photo, mask, box, colour);
    }
    m_colours.clear();
    return true;
}

template <int kBytesPerPixel>
void ClipColourSelection::markBox(const tv::Image& photo, ClipMask& mask, const MaskRect& box,
                                  tv::Color4B colour) const {
    const uint32_t value = ClipMask::pack(colour);
    const size_t photoWidth = static_cast<size_t>(photo.width());
    for (int y = box.top; y <= box.bottom; ++y) {
        const uint8_t* source =
            photo.data() + (static_cast<size_t>(y) * photoWidth + box.left) * kBytesPerPixel;
        uint32_t* target = mask.row(y);
        for (int x = box.left; x <= box.right; ++x, source += kBytesPerPixel) {
            // Hits are overwritten whatever they held, so a cleared pixel of a matching colour in
            // the box is selected again.
            if (m_colours.contains(source[0], source[1], source[2])) target[x] = value;
        }
    }
    // Rows were written directly, past the Draw_ methods that record changes, so the box has to be
    // reported here or the screen would not show it.
    mask.markChanged(box);
}
