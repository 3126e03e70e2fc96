#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/DecodeLimits.h"
#include "platform/ui/DecodedImage.h"
#include "platform/ui/PngCompression.h"

namespace tv {

// PNG through libpng. Failures are values with a message; libpng's longjmp never leaves here.
class PngCodec {
public:
    static bool isPng(const uint8_t* data, size_t size);
    // Every colour type and depth comes out as 8-bit grey, grey+alpha, RGB or RGBA, reduced to
    // the limits as the rows are read.
    static bool decode(const uint8_t* data, size_t size, DecodedImage& out, std::string& error);
    static bool decode(const uint8_t* data, size_t size, const DecodeLimits& limits,
                       DecodedImage& out, std::string& error);
    static bool encode(const uint8_t* pixels, int width, int height, PixelFormat format,
                       std::vector<uint8_t>& out, std::string& error,
                       PngCompression compression = PngCompression::Fast);
};

}  // namespace tv
