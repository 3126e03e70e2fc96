#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ui/DecodeLimits.h"
#include "platform/ui/DecodedImage.h"

namespace tv {

// JPEG through libjpeg. Failures are values with a message; libjpeg's longjmp never leaves here.
class JpegCodec {
public:
    static bool isJpeg(const uint8_t* data, size_t size);
    // Grey pictures come out as grey, everything else (CMYK included) as RGB.
    static bool decode(const uint8_t* data, size_t size, DecodedImage& out, std::string& error);
    // Reduced to the limits while decoding: libjpeg's DCT scaling, then a box filter.
    static bool decode(const uint8_t* data, size_t size, const DecodeLimits& limits,
                       DecodedImage& out, std::string& error);
};

}  // namespace tv
