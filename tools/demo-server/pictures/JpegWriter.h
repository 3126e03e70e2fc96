#pragma once

#include <string>

namespace tv::demo {

// Writes Cairo RGB24 pixels (one native-endian 32-bit word per pixel) as a baseline JPEG.
class JpegWriter {
public:
    static bool write(const std::string& path, const unsigned char* pixels, int width, int height,
                      int stride, int quality);
};

}  // namespace tv::demo
