#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Pictures made by the tests themselves, written with libpng and libjpeg directly so that the
// decoders are checked against an independent writer.
namespace imagetest {

// A fresh directory under the system's temporary folder, removed with everything in it.
class ImageTempDir {
public:
    ImageTempDir();
    ~ImageTempDir();
    ImageTempDir(const ImageTempDir&) = delete;
    ImageTempDir& operator=(const ImageTempDir&) = delete;

    const std::string& path() const { return m_path; }  // ends in "/"
    std::string file(const std::string& name) const { return m_path + name; }

private:
    std::string m_path;
};

struct PngSpec {
    int width = 1;
    int height = 1;
    int colorType = 0;  // PNG_COLOR_TYPE_*
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<uint8_t> rows;     // packed rows as PNG stores them (16-bit samples big-endian)
    std::vector<uint8_t> palette;  // RGB triples
    std::vector<uint8_t> paletteAlpha;  // tRNS for palettes
    int greyTransparent = -1;           // tRNS for grey
};

std::vector<uint8_t> writePng(const PngSpec& spec);
// components 1 (grey), 3 (RGB) or 4 (CMYK stored inverted, as Adobe does).
std::vector<uint8_t> writeJpeg(int width, int height, int components,
                               const std::vector<uint8_t>& pixels, int quality = 95);
std::vector<uint8_t> solidRgb(int width, int height, uint8_t r, uint8_t g, uint8_t b);
// Pseudo-random RGB so that compressed files are large enough to cut.
std::vector<uint8_t> noiseRgb(int width, int height);

// Rewrites the size in a PNG's header (fixing its checksum) or a JPEG's frame header.
void patchPngSize(std::vector<uint8_t>& png, uint32_t width, uint32_t height);
void patchJpegSize(std::vector<uint8_t>& jpeg, uint16_t width, uint16_t height);

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> readFile(const std::string& path);

}  // namespace imagetest
