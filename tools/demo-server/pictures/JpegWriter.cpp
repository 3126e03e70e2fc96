/*
 * Turns a finished Cairo picture into a JPEG file through libjpeg, one pixel row at a time. Each
 * row is repacked from 32-bit pixels to RGB bytes in one reused buffer and handed to the
 * compressor. A fatal libjpeg error jumps back into write, which releases the compressor and
 * returns false.
 */
#include "tools/demo-server/pictures/JpegWriter.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace tv::demo {
namespace {

struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Replaces libjpeg's default fatal handler, which ends the process. The cast works because manager
// is the first member of ErrorJump and so shares its address.
[[noreturn]] void jumpOut(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

void toRgb(const unsigned char* line, int width, unsigned char* rgb) {
    for (int x = 0; x < width; ++x) {
        uint32_t pixel = 0;
        // Reading the pixel as one native integer makes the shifts right on either byte order:
        // 0xFFAF64CC gives 175, 100, 204.
        std::memcpy(&pixel, line + x * 4, sizeof pixel);
        rgb[x * 3] = static_cast<unsigned char>(pixel >> 16);
        rgb[x * 3 + 1] = static_cast<unsigned char>(pixel >> 8);
        rgb[x * 3 + 2] = static_cast<unsigned char>(pixel);
    }
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool JpegWriter::write(const std::string& path, const CairoPicture& picture, int quality) {
    const unsigned char* pixels = picture.pixels();
    const int width = picture.width();
    const int height = picture.height();
    const int stride = picture.stride();
    // Everything with a destructor exists before setjmp, so the error jump skips none.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    jpeg_compress_struct info;
    ErrorJump error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jumpOut;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows are found by stride, since Cairo may pad them beyond width * 4 bytes.
        toRgb(pixels + static_cast<size_t>(info.next_scanline) * static_cast<size_t>(stride), width,
              row.data());
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Buffered data can still fail to reach the disk, and FileCloser drops what fclose returns.
    return std::fflush(file.get()) == 0;
}

}  // namespace tv::demo
