#pragma once

namespace tv {

// Channel layout of a picture in memory; the value is the number of bytes per pixel.
enum class PixelFormat { Grey = 1, GreyAlpha = 2, Rgb = 3, Rgba = 4 };

inline int bytesPerPixel(PixelFormat format) { return static_cast<int>(format); }

}  // namespace tv
