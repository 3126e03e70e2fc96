/*
 * Loads PNG and JPEG pictures from files or memory, builds pictures from raw pixels, converts them
 * to RGBA and writes them as PNG. File loading resolves the name, reads the bytes under a size
 * bound and passes them to loadData, which picks the codec. Loading and raw-pixel failures go
 * through refuse, which leaves the image empty. Sizes, format and pixel buffer describe each
 * other, so they have to change together.
 */
#include "platform/ui/Image.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/ui/DecodedImage.h"
#include "platform/ui/ImageLimits.h"
#include "platform/ui/JpegCodec.h"
#include "platform/ui/PngCodec.h"

namespace tv {
namespace {

// Reads the whole file or fails with a reason in error. An empty file succeeds here with no bytes
// and is turned down later by loadData.
bool readBoundedFile(const std::string& path, std::vector<uint8_t>& out, std::string& error) {
    std::error_code code;
    const uintmax_t size = std::filesystem::file_size(path, code);
    if (code) {
        error = "cannot read the file";
        return false;
    }
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > ImageLimits::kMaxFileBytes) {
        error = "the file is too large";
        return false;
    }
    std::ifstream stream(path, std::ios::binary);
    out.resize(static_cast<size_t>(size));
    // If the file shrank after it was measured, read comes up short and fails, so a partial buffer
    // is not accepted.
    if (!stream || !stream.read(reinterpret_cast<char*>(out.data()), std::streamsize(size))) {
        error = "cannot read the file";
        return false;
    }
    return true;
}

// Writes four bytes to out for one pixel. Formats without alpha become opaque, and grey is
// repeated in all three colours.
void expandPixel(const uint8_t* in, PixelFormat format, uint8_t* out) {
    switch (format) {
        case PixelFormat::Grey:
            out[0] = out[1] = out[2] = in[0];
            out[3] = 255;
            return;
        case PixelFormat::GreyAlpha:
            out[0] = out[1] = out[2] = in[0];
            out[3] = in[1];
            return;
        case PixelFormat::Rgb:
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            out[3] = 255;
            return;
        case PixelFormat::Rgba:
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            out[3] = in[3];
            return;
    }
}

}  // namespace

// Clearing means a failed load also discards the picture held before. The constant false lets
// callers return the result directly.
bool Image::refuse(const std::string& label, const std::string& reason) {
    clear();
    Log::warning("Image: %s refused: %s", label.c_str(), reason.c_str());
    return false;
}

bool Image::loadFile(const std::string& nameOrPath) { return loadFile(nameOrPath, DecodeLimits{}); }

bool Image::loadFile(const std::string& nameOrPath, const DecodeLimits& limits) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(nameOrPath);
    // Here the log can only show the name as given; later failures are labelled with the resolved
    // path.
    if (path.empty()) return refuse(nameOrPath, "not found");
    std::vector<uint8_t> bytes;
    std::string error;
    if (!readBoundedFile(path, bytes, error)) return refuse(path, error);
    return loadData(bytes.data(), bytes.size(), path, limits);
}

bool Image::loadData(const uint8_t* data, size_t size, const std::string& label) {
    return loadData(data, size, label, DecodeLimits{});
}

bool Image::loadData(const uint8_t* data, size_t size, const std::string& label,
                     const DecodeLimits& limits) {
    if (!data || size == 0) return refuse(label, "no data");
    DecodedImage decoded;
    std::string error;
    ImageFileType type = ImageFileType::None;
    // The codec is chosen from the bytes themselves, so a JPEG named .png still loads.
    if (PngCodec::isPng(data, size)) {
        type = ImageFileType::Png;
        if (!PngCodec::decode(data, size, limits, decoded, error))
            return refuse(label, "PNG: " + error);
    } else if (JpegCodec::isJpeg(data, size)) {
        type = ImageFileType::Jpeg;
        if (!JpegCodec::decode(data, size, limits, decoded, error))
            return refuse(label, "JPEG: " + error);
    } else {
        return refuse(label, "neither PNG nor JPEG");
    }
    m_width = decoded.width;
    m_height = decoded.height;
    // A codec that leaves the source size at 0 is taken to have kept the full size, so isReduced
    // compares equal sizes.
    m_sourceWidth = decoded.sourceWidth > 0 ? decoded.sourceWidth : decoded.width;
    m_sourceHeight = decoded.sourceHeight > 0 ? decoded.sourceHeight : decoded.height;
    m_format = decoded.format;
    m_fileType = type;
    m_sourceBitDepth = decoded.sourceBitDepth;
    m_fromPalette = decoded.fromPalette;
    m_pixels = std::move(decoded.pixels);
    return true;
}

bool Image::initRgba(int width, int height, const uint8_t* pixels) {
    // The size is checked before the byte count is computed and allocated. At 4 bytes a pixel,
    // 8192 x 8192 just reaches the 256 MiB limit, while 8193 x 8192 is refused.
    if (width <= 0 || height <= 0 || !ImageLimits::accepts(uint64_t(width), uint64_t(height))) {
        return refuse("raw picture",
                      "bad size " + std::to_string(width) + " x " + std::to_string(height));
    }
    const size_t bytes = size_t(width) * size_t(height) * 4;
    std::vector<uint8_t> buffer =
        pixels ? std::vector<uint8_t>(pixels, pixels + bytes) : std::vector<uint8_t>(bytes, 0);
    return initPixels(width, height, PixelFormat::Rgba, std::move(buffer));
}

bool Image::initPixels(int width, int height, PixelFormat format, std::vector<uint8_t> pixels) {
    if (width <= 0 || height <= 0 || !ImageLimits::accepts(uint64_t(width), uint64_t(height))) {
        return refuse("raw picture",
                      "bad size " + std::to_string(width) + " x " + std::to_string(height));
    }
    // The buffer must match exactly, with no row padding: 10 x 10 at 3 bytes a pixel means 300
    // bytes. toRgba relies on this when it indexes pixels without checks.
    if (pixels.size() != size_t(width) * size_t(height) * tv::bytesPerPixel(format)) {
        return refuse("raw picture", "pixel data does not match the size");
    }
    m_width = width;
    m_height = height;
    m_sourceWidth = width;
    m_sourceHeight = height;
    m_format = format;
    m_fileType = ImageFileType::Memory;
    m_sourceBitDepth = 8;
    m_fromPalette = false;
    m_pixels = std::move(pixels);
    return true;
}

void Image::clear() {
    m_width = 0;
    m_height = 0;
    m_sourceWidth = 0;
    m_sourceHeight = 0;
    m_format = PixelFormat::Rgba;
    m_fileType = ImageFileType::None;
    m_sourceBitDepth = 8;
    m_fromPalette = false;
    m_pixels.clear();
}

std::vector<uint8_t> Image::toRgba() const {
    // RGBA is returned as a copy. A cleared image also has this format, so it gives an empty
    // vector.
    if (m_format == PixelFormat::Rgba) return m_pixels;
    const size_t count = size_t(m_width) * size_t(m_height);
    const size_t step = size_t(bytesPerPixel());
    std::vector<uint8_t> rgba(count * 4);
    for (size_t pixel = 0; pixel < count; ++pixel) {
        // Offsets advance at different rates: at 3 bytes a pixel, pixel 2 is read from byte 6 and
        // written at byte 8.
        expandPixel(&m_pixels[pixel * step], m_format, &rgba[pixel * 4]);
    }
    return rgba;
}

std::vector<uint8_t> Image::takeRgba() {
    convertToRgba();
    std::vector<uint8_t> pixels = std::move(m_pixels);
    // After the move the sizes would still describe pixels that are gone, so everything is reset.
    clear();
    return pixels;
}

void Image::convertToRgba() {
    if (m_format == PixelFormat::Rgba) return;
    // The format changes only after the conversion, since toRgba reads it to know how to interpret
    // the old bytes.
    m_pixels = toRgba();
    m_format = PixelFormat::Rgba;
}

std::vector<uint8_t> Image::encodePng(PngCompression compression) const {
    std::vector<uint8_t> encoded;
    std::string error;
    if (isEmpty()) {
        Log::warning("Image: cannot write an empty picture as PNG");
        return encoded;
    }
    if (!PngCodec::encode(m_pixels.data(), m_width, m_height, m_format, encoded, error,
                          compression)) {
        Log::warning("Image: PNG writing failed: %s", error.c_str());
    }
    return encoded;
}

bool Image::savePng(const std::string& path, PngCompression compression) const {
    const std::vector<uint8_t> encoded = encodePng(compression);
    // encodePng logs its own failures, so no second warning is needed here.
    if (encoded.empty()) return false;
    if (FileUtils::getInstance()->writeBytes(reinterpret_cast<const char*>(encoded.data()),
                                             encoded.size(), path)) {
        return true;
    }
    Log::warning("Image: cannot write %s", path.c_str());
    return false;
}

}  // namespace tv
