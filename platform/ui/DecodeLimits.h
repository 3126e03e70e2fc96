#pragma once

#include <cstdint>

#include "platform/ui/ImageLimits.h"

namespace tv {

// How large a decoded picture may come out. A side over its bound is reduced while decoding
// (each side on its own: a texture is drawn stretched over its widget anyway); 0 leaves that
// side as the file has it. A file with more pixels than maxSourcePixels is refused.
struct DecodeLimits {
    int maxWidth = 0;
    int maxHeight = 0;
    uint64_t maxSourcePixels = ImageLimits::kMaxRgbaBytes / 4;

    // Every pixel of the file, for files of at most `maxPixels` pixels.
    static DecodeLimits fullResolution(uint64_t maxPixels) { return {0, 0, maxPixels}; }
    // No side larger than the box's.
    static DecodeLimits within(int width, int height) { return {width, height}; }

    bool reduces() const { return maxWidth > 0 || maxHeight > 0; }
    // The decoded size of a picture of `width` x `height`.
    int reducedWidth(int width) const {
        return maxWidth > 0 && width > maxWidth ? maxWidth : width;
    }
    int reducedHeight(int height) const {
        return maxHeight > 0 && height > maxHeight ? maxHeight : height;
    }
    bool accepts(uint64_t width, uint64_t height) const {
        return ImageLimits::accepts(width, height) && width * height <= maxSourcePixels;
    }
};

}  // namespace tv
