#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/PixelFormat.h"

namespace tv {

// What a codec hands back: 8-bit channels, rows from the top, tightly packed.
struct DecodedImage {
    int width = 0;
    int height = 0;
    // The file's own size; larger than width x height when the picture was reduced.
    int sourceWidth = 0;
    int sourceHeight = 0;
    PixelFormat format = PixelFormat::Rgba;
    int sourceBitDepth = 8;  // bits per channel (or palette index) in the file
    bool fromPalette = false;
    std::vector<uint8_t> pixels;
};

}  // namespace tv
