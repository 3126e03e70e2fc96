#pragma once

#include <cstddef>
#include <cstdint>

namespace tv {

// Bounds on what the decoders will allocate, so a hostile header cannot exhaust memory.
struct ImageLimits {
    static constexpr int kMaxSide = 16384;
    // Measured as RGBA, the largest form a picture takes once it becomes a texture.
    static constexpr uint64_t kMaxRgbaBytes = uint64_t{256} << 20;
    // Encoded files are never larger than this either.
    static constexpr uint64_t kMaxFileBytes = kMaxRgbaBytes;

    static bool accepts(uint64_t width, uint64_t height) {
        if (width == 0 || height == 0) return false;
        if (width > kMaxSide || height > kMaxSide) return false;
        return width * height * 4 <= kMaxRgbaBytes;
    }
};

}  // namespace tv
