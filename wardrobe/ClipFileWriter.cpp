/*
 * Produces the cut-out file from a mask and a photo path. save decodes the photo again, checks it
 * against the mask, copies the covered pixels, encodes them as PNG and writes the file, returning
 * at the first step that fails.
 */
#include "wardrobe/ClipFileWriter.h"

#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "wardrobe/ClipMask.h"

namespace {

// Opaque photo colour under the mask, nothing elsewhere.
void cutOut(const ClipMask& mask, const tv::Image& photo, std::vector<uint8_t>& out) {
    const int bytesPerPixel = photo.bytesPerPixel();
    const size_t count = static_cast<size_t>(mask.width()) * mask.height();
    // Zero bytes are transparent black, so the loop below touches just the covered pixels.
    out.assign(count * 4, 0);
    const uint8_t* maskBytes = mask.bytes();
    const uint8_t* source = photo.data();
    uint8_t* target = out.data();
    for (size_t i = 0; i < count; ++i, source += bytesPerPixel, target += 4) {
        // The fourth byte is alpha. Any value but 0 counts as covered, so paint and selection,
        // both with alpha 128, come out equally opaque.
        if (maskBytes[i * 4 + 3] == 0) continue;
        std::memcpy(target, source, 3);
        target[3] = 255;
    }
}

// Compares the size on disk with the encoded length; a file that can't be examined counts as not
// written.
bool writtenWhole(const std::string& path, size_t expected) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return !error && size == expected;
}

}  // namespace

ClipFileWriter::Result ClipFileWriter::save(const ClipMask& mask, const std::string& photoPath,
                                            const std::string& target, uint64_t maxPixels) {
    if (mask.isEmpty()) return Result::kPhotoUnreadable;
    tv::Image photo;
    if (!photo.loadFileFullResolution(photoPath, maxPixels)) {
        tv::Log::info("图片加载失败");
        return Result::kPhotoUnreadable;
    }
    if (photo.bytesPerPixel() != 3 && photo.bytesPerPixel() != 4) {
        tv::Log::info("clip photo has %d bits per pixel", photo.bitsPerPixel());
        return Result::kPhotoBitsTooLow;
    }
    // The file changed under the editor: its mask no longer covers it.
    if (photo.width() != mask.width() || photo.height() != mask.height()) {
        tv::Log::warning("clip photo is now %dx%d, the mask %dx%d", photo.width(), photo.height(),
                         mask.width(), mask.height());
        return Result::kPhotoUnreadable;
    }
    // cutOut reads one photo pixel per mask pixel with no bounds check of its own, so the format
    // and size checks above must come first.
    std::vector<uint8_t> pixels;
    cutOut(mask, photo, pixels);
    // The decoded photo is no longer needed; dropping it now keeps it from sitting in memory
    // during the encoding.
    photo.clear();
    tv::Image clip;
    if (!clip.initPixels(mask.width(), mask.height(), tv::PixelFormat::Rgba, std::move(pixels)))
        return Result::kWriteFailed;
    const std::vector<uint8_t> png = clip.encodePng(tv::PngCompression::Compact);
    if (png.empty()) return Result::kWriteFailed;
    // Success takes both a good return from the write and a file of the full length.
    if (!tv::FileUtils::getInstance()->writeDataToFile(png, target) ||
        !writtenWhole(target, png.size())) {
        tv::Log::warning("clip file %s not written", target.c_str());
        return Result::kWriteFailed;
    }
    tv::Log::info("================save");
    return Result::kSaved;
}
