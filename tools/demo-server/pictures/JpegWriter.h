#pragma once

#include <string>

#include "tools/cairo/CairoPicture.h"

namespace tv::demo {

using tools::CairoPicture;

// Writes an opaque Cairo picture as a baseline JPEG.
class JpegWriter {
public:
    static bool write(const std::string& path, const CairoPicture& picture, int quality);
};

}  // namespace tv::demo
