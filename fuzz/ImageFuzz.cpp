// Feeds downloaded pictures to the decoders: PNG and JPEG files of any shape, decoded whole (under
// a pixel bound), reduced to a small box as the texture cache reduces them, and written back.
#include <cstddef>
#include <cstdint>

#include "platform/ui/DecodeLimits.h"
#include "platform/ui/Image.h"

namespace {

// Enough for every seed; larger headers are refused before any pixel is read.
constexpr uint64_t kMaxPixels = 1 << 22;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tv::Image whole;
    if (whole.loadData(data, size, "fuzz", tv::DecodeLimits::fullResolution(kMaxPixels))) {
        whole.convertToRgba();
        whole.encodePng(tv::PngCompression::Fast);
    }
    tv::DecodeLimits box = tv::DecodeLimits::within(37, 23);
    box.maxSourcePixels = kMaxPixels;
    tv::Image reduced;
    reduced.loadData(data, size, "fuzz", box);
    return 0;
}
