/*
 * Builds PNG and JPEG files in memory with libpng and libjpeg, rewrites the size in their headers,
 * and handles temporary directories and files for the image tests. For PNG, writePng prepares the
 * rows and owns the buffers, encode makes the calls that can fail, and appendToVector collects the
 * output. The patch functions work on finished files and change only header bytes, so the pixel
 * data no longer matches the claimed size.
 */
#include "ImageTestFiles.h"

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace imagetest {
namespace {

void appendToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

// Counts bits and rounds up to whole bytes: two 4-bit palette pixels take 1 byte, two 16-bit RGB
// pixels 96 bits or 12 bytes. Grey and palette both use the default of one channel.
size_t rowBytesOf(const PngSpec& spec) {
    int channels = 1;
    if (spec.colorType == PNG_COLOR_TYPE_GRAY_ALPHA) channels = 2;
    if (spec.colorType == PNG_COLOR_TYPE_RGB) channels = 3;
    if (spec.colorType == PNG_COLOR_TYPE_RGBA) channels = 4;
    return (size_t(spec.width) * channels * spec.bitDepth + 7) / 8;
}

// libpng reports errors by jumping back to the setjmp below, which then returns false. The vectors
// stay in the caller, so the jump skips no destructors; keep objects that need destroying out of
// this function.
bool encode(png_structp png, png_infop info, const PngSpec* spec, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, png_uint_32(spec->width), png_uint_32(spec->height), spec->bitDepth,
                 spec->colorType, spec->interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Palette and transparency have to be set before png_write_info, which writes them out ahead
    // of the pixels.
    if (!spec->palette.empty()) {
        png_set_PLTE(png, info, reinterpret_cast<png_const_colorp>(spec->palette.data()),
                     int(spec->palette.size() / 3));
    }
    if (!spec->paletteAlpha.empty()) {
        png_set_tRNS(png, info, spec->paletteAlpha.data(), int(spec->paletteAlpha.size()), nullptr);
    }
    // 0 is a valid transparent grey, so only negative values mean none.
    if (spec->greyTransparent >= 0) {
        png_color_16 grey{};
        grey.gray = png_uint_16(spec->greyTransparent);
        png_set_tRNS(png, info, nullptr, 0, &grey);
    }
    png_write_info(png, info);
    // Takes all rows at once, which lets libpng make the seven passes of an interlaced picture
    // itself.
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

ImageTempDir::ImageTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "trev-ui-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string must be writable. On failure the
    // path stays empty, which the destructor checks before removing anything.
    if (mkdtemp(pattern.data())) m_path = pattern + "/";
}

ImageTempDir::~ImageTempDir() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which matters inside a destructor.
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
}

std::vector<uint8_t> writePng(const PngSpec& spec) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendToVector, flushNothing);
    std::vector<uint8_t> data = spec.rows;
    const size_t rowBytes = rowBytesOf(spec);
    // Short input is padded with zeros, so a spec may leave its rows empty; excess bytes are
    // dropped. The row pointers are taken after this because resizing can move the buffer.
    data.resize(rowBytes * size_t(spec.height));
    std::vector<png_bytep> rows(size_t(spec.height));
    for (int row = 0; row < spec.height; ++row) rows[size_t(row)] = &data[size_t(row) * rowBytes];
    // Discards partial output, so callers can treat an empty vector as failure.
    if (!encode(png, info, &spec, rows.data())) out.clear();
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<uint8_t> writeJpeg(int width, int height, int components,
                               const std::vector<uint8_t>& pixels, int quality) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer makes libjpeg allocate and grow it, and the caller has to free
    // it afterwards.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
    // Needs the input colour space set first, and comes before the quality call because it would
    // reset the quantisation tables.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, so the loop needs no counter of its own.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(&pixels[size_t(info.next_scanline) * size_t(width) * components]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The buffer and its size are final only after jpeg_finish_compress, so the copy is made here.
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

std::vector<uint8_t> solidRgb(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {r, g, b});
    return pixels;
}

std::vector<uint8_t> noiseRgb(int width, int height) {
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 3);
    // A fixed seed gives the same bytes on every run. Bits 16 to 23 are used because the low bits
    // of such a generator repeat quickly.
    uint32_t state = 12345;
    for (uint8_t& value : pixels) {
        state = state * 1103515245u + 12345u;
        value = uint8_t(state >> 16);
    }
    return pixels;
}

void patchPngSize(std::vector<uint8_t>& png, uint32_t width, uint32_t height) {
    // Signature (8), chunk length (4), "IHDR" (4), then width and height; the CRC covers the
    // type and the 13 data bytes.
    auto put = [&](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) png[at + size_t(i)] = uint8_t(value >> (24 - 8 * i));
    };
    put(16, width);
    put(20, height);
    // Must follow both size writes. The 17 bytes from offset 12 are the type and 13 data bytes,
    // which puts the CRC at 29.
    put(29, uint32_t(crc32(0, &png[12], 17)));
}

void patchJpegSize(std::vector<uint8_t>& jpeg, uint16_t width, uint16_t height) {
    // Searches byte by byte for the first baseline (C0) or progressive (C2) frame marker, starting
    // after the 2-byte start marker. Two length bytes and one precision byte follow the marker,
    // then the height and then the width, so the height goes at offset 5. Without a match the file
    // stays unchanged.
    for (size_t at = 2; at + 9 < jpeg.size(); ++at) {
        if (jpeg[at] != 0xFF || (jpeg[at + 1] != 0xC0 && jpeg[at + 1] != 0xC2)) continue;
        jpeg[at + 5] = uint8_t(height >> 8);
        jpeg[at + 6] = uint8_t(height);
        jpeg[at + 7] = uint8_t(width >> 8);
        jpeg[at + 8] = uint8_t(width);
        return;
    }
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream stream(path, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(stream);
}

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    // A file that cannot be opened yields an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(stream),
                                std::istreambuf_iterator<char>());
}

}  // namespace imagetest
