#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/DecodeLimits.h"
#include "platform/ui/PixelFormat.h"
#include "platform/ui/PngCompression.h"

namespace tv {

enum class ImageFileType { None, Png, Jpeg, Memory };

// A picture in memory: 8-bit channels, rows from the top, tightly packed. Decoding keeps the
// file's own channel layout (grey, grey+alpha, RGB or RGBA) and reports it; toRgba() converts.
// A file that is missing, corrupt, truncated or too large leaves the image empty and logs a
// warning. Decoding may reduce the picture to limits (see DecodeLimits); sourceWidth() and
// sourceHeight() keep the file's own size.
class Image {
public:
    // Resource names resolve through the search paths; absolute paths pass through.
    bool loadFile(const std::string& nameOrPath);
    bool loadFile(const std::string& nameOrPath, const DecodeLimits& limits);
    // Every pixel of the file, refused when it has more than `maxPixels`: for screens that
    // work on a photo's pixels under a bound of their own.
    bool loadFileFullResolution(const std::string& nameOrPath, uint64_t maxPixels) {
        return loadFile(nameOrPath, DecodeLimits::fullResolution(maxPixels));
    }
    // `label` names the picture in log lines.
    bool loadData(const uint8_t* data, size_t size, const std::string& label = "picture");
    bool loadData(const uint8_t* data, size_t size, const std::string& label,
                  const DecodeLimits& limits);
    // A raw RGBA picture; null `pixels` gives every byte 0.
    bool initRgba(int width, int height, const uint8_t* pixels = nullptr);
    bool initPixels(int width, int height, PixelFormat format, std::vector<uint8_t> pixels);
    void clear();

    bool isEmpty() const { return m_pixels.empty(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The size of the file the picture came from (the picture's own size when not reduced).
    int sourceWidth() const { return m_sourceWidth; }
    int sourceHeight() const { return m_sourceHeight; }
    bool isReduced() const { return m_sourceWidth != m_width || m_sourceHeight != m_height; }
    PixelFormat format() const { return m_format; }
    int bytesPerPixel() const { return tv::bytesPerPixel(m_format); }
    int bitsPerPixel() const { return bytesPerPixel() * 8; }
    bool hasAlpha() const {
        return m_format == PixelFormat::GreyAlpha || m_format == PixelFormat::Rgba;
    }
    ImageFileType fileType() const { return m_fileType; }
    // Bits per channel (or per palette index) in the file; 8 for pictures built in memory.
    int sourceBitDepth() const { return m_sourceBitDepth; }
    bool fromPalette() const { return m_fromPalette; }

    const std::vector<uint8_t>& pixels() const { return m_pixels; }
    uint8_t* data() { return m_pixels.data(); }
    const uint8_t* data() const { return m_pixels.data(); }

    std::vector<uint8_t> toRgba() const;
    // The pixels as RGBA, taken out of the image (converted first when needed); the image is
    // left empty.
    std::vector<uint8_t> takeRgba();
    void convertToRgba();

    // PNG in the image's own layout (RGBA keeps its alpha); empty on failure. Fast suits
    // captures and screenshots; pictures to upload take Compact (see PngCompression).
    std::vector<uint8_t> encodePng(PngCompression compression = PngCompression::Fast) const;
    // Written atomically, so a reader never sees half a picture.
    bool savePng(const std::string& path, PngCompression compression = PngCompression::Fast) const;

private:
    bool refuse(const std::string& label, const std::string& reason);

    int m_width = 0;
    int m_height = 0;
    int m_sourceWidth = 0;
    int m_sourceHeight = 0;
    PixelFormat m_format = PixelFormat::Rgba;
    ImageFileType m_fileType = ImageFileType::None;
    int m_sourceBitDepth = 8;
    bool m_fromPalette = false;
    std::vector<uint8_t> m_pixels;
};

}  // namespace tv
