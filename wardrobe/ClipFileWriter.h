#pragma once

#include <cstdint>
#include <string>

class ClipMask;

// Writes the cut-out: the photo's own pixels, opaque, wherever the mask is set, and fully
// transparent elsewhere, as a PNG of the photo's size.
class ClipFileWriter {
public:
    enum class Result {
        kSaved,
        kPhotoUnreadable,  // missing, undecodable, too large, or no longer the mask's size
        kPhotoBitsTooLow,  // neither RGB nor RGBA
        kWriteFailed,      // not written, or not written whole
    };

    // Decodes the photo at `photoPath` (at most `maxPixels`) and writes the cut-out to
    // `target`, replacing any earlier file only once the new one is complete.
    static Result save(const ClipMask& mask, const std::string& photoPath,
                       const std::string& target, uint64_t maxPixels);
};
