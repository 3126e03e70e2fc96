/*
 * Checks decoding into a bounded size: large pictures shrink while the source size stays
 * available, and RowReducer averages boxes of pixels as rows arrive. Two-colour pictures make the
 * reduced result predictable, a PNG of zeros stands for input far larger than its file, and
 * patched headers or checksums cover damaged input. The full-resolution path, which is bounded by
 * a pixel count instead, is tested separately.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdlib>

#include "ImageTestFiles.h"
#include "platform/ui/Image.h"
#include "platform/ui/RowReducer.h"
#include "support/LogCapture.h"

namespace {

using tv::DecodeLimits;
using tv::Image;

// Left half red, right half blue.
std::vector<uint8_t> halves(int width, int height) {
    std::vector<uint8_t> rgb;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division puts the edge at column width / 2, so with an odd width the blue
            // part is one column wider.
            const bool left = x < width / 2;
            rgb.insert(rgb.end(), {uint8_t(left ? 255 : 0), 0, uint8_t(left ? 0 : 255)});
        }
    }
    return rgb;
}

std::vector<uint8_t> halvesPng(int width, int height, bool interlaced) {
    return imagetest::writePng(
        {width, height, PNG_COLOR_TYPE_RGB, 8, interlaced, halves(width, height), {}, {}, -1});
}

// Reads three bytes and ignores any alpha. The bytes promote to int before the subtraction, so 0 -
// 255 gives -255 and does not wrap.
bool near(const uint8_t* pixel, int r, int g, int b, int tolerance) {
    return std::abs(pixel[0] - r) <= tolerance && std::abs(pixel[1] - g) <= tolerance &&
           std::abs(pixel[2] - b) <= tolerance;
}

TEST(ImageReduceTest, LargePicturesAreReducedWhileDecodingAndKeepTheirSourceSize) {
    struct Row {
        const char* name;
        std::vector<uint8_t> file;
        DecodeLimits limits;
        int width, height;  // decoded
        int tolerance;
    };
    // Each side is bounded on its own, without keeping proportions: 256 x 128 within 40 x 30
    // becomes 40 x 30. A bound of 0 leaves that side free, and a picture already inside the bounds
    // is not enlarged. The PNG rows can demand exact colours because 64 to 16 columns averages
    // boxes 4 wide and the colour edge at column 32 falls between two boxes.
    const std::vector<Row> rows = {
        {"png", halvesPng(64, 32, false), DecodeLimits::within(16, 8), 16, 8, 0},
        {"interlaced png", halvesPng(64, 32, true), DecodeLimits::within(16, 8), 16, 8, 0},
        {"png, one side only", halvesPng(64, 32, false), DecodeLimits::within(0, 4), 64, 4, 0},
        {"jpeg", imagetest::writeJpeg(256, 128, 3, halves(256, 128)), DecodeLimits::within(40, 30),
         40, 30, 12},
        {"jpeg, small enough", imagetest::writeJpeg(32, 16, 3, halves(32, 16)),
         DecodeLimits::within(720, 1280), 32, 16, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Image image;
        ASSERT_TRUE(image.loadData(row.file.data(), row.file.size(), row.name, row.limits));
        EXPECT_EQ(image.width(), row.width);
        EXPECT_EQ(image.height(), row.height);
        // The expected source width is picked by the first letter of the row's name: 'j' means
        // 256, or 32 for the small JPEG, and anything else 64. Renaming a row can therefore change
        // what is expected.
        EXPECT_EQ(image.sourceWidth(), row.name[0] == 'j' && row.width == 32 ? 32
                                       : row.name[0] == 'j'                  ? 256
                                                                             : 64);
        // Shrinking one side is enough: 64 x 32 decoded as 64 x 4 counts as reduced.
        EXPECT_EQ(image.isReduced(),
                  image.width() != image.sourceWidth() || image.height() != image.sourceHeight());
        // Stops here on another layout, since the stride and the offsets below assume 3 bytes per
        // pixel.
        ASSERT_EQ(image.format(), tv::PixelFormat::Rgb);
        const size_t stride = size_t(image.width()) * 3;
        for (int y = 0; y < image.height(); ++y) {
            const uint8_t* line = image.data() + size_t(y) * stride;
            EXPECT_TRUE(near(line, 255, 0, 0, row.tolerance)) << "left of row " << y;
            // Stepping back 3 bytes from the end of the row lands on its last pixel.
            EXPECT_TRUE(near(line + stride - 3, 0, 0, 255, row.tolerance)) << "right of row " << y;
        }
    }
}

TEST(ImageReduceTest, AReducedPixelIsTheAverageOfItsBox) {
    // 4 x 2 grey: each output pixel of 2 x 1 averages a 2 x 2 box.
    const std::vector<uint8_t> grey = {0, 100, 10, 20, 200, 40, 30, 50};
    // Source width and height come first, then output width and height, then bytes per pixel.
    tv::RowReducer reducer(4, 2, 2, 1, 1);
    reducer.addRow(grey.data());
    // The single output row needs both source rows, so it cannot be ready after the first.
    EXPECT_FALSE(reducer.isComplete());
    reducer.addRow(grey.data() + 4);
    ASSERT_TRUE(reducer.isComplete());
    // The left box sums 0 + 100 + 200 + 40 and the right one 10 + 20 + 30 + 50. The right average
    // is 27.5, so the result is rounded rather than cut off.
    EXPECT_EQ(reducer.takePixels(), (std::vector<uint8_t>{85, 28}));  // 340 / 4, 110 / 4
}

// An 8192 x 8192 picture of zeros is a few hundred KB on the wire; decoded whole it would take
// 256 MB. Written row by row here, so the test itself never holds it either.
std::vector<uint8_t> zeroBombPng(int side) {
    std::vector<uint8_t> file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &file,
        [](png_structp writer, png_bytep data, png_size_t length) {
            // libpng hands over the file in pieces, so each is appended to the vector given as the
            // I/O pointer.
            auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(writer));
            out->insert(out->end(), data, data + length);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(side), png_uint_32(side), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The fastest level is enough, as rows of zeros still shrink to almost nothing.
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    std::vector<uint8_t> row(size_t(side) * 4, 0);
    // Submits the same zero row for each line, so memory use stays at one row plus the compressed
    // output.
    for (int y = 0; y < side; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

TEST(ImageReduceTest, APictureBombDecodesIntoTheScreensSize) {
    const std::vector<uint8_t> bomb = zeroBombPng(8192);
    // The bound is 2 MiB, against 268,435,456 bytes of raw pixels.
    EXPECT_LT(bomb.size(), 2u << 20);
    Image image;
    ASSERT_TRUE(image.loadData(bomb.data(), bomb.size(), "bomb", DecodeLimits::within(720, 1280)));
    EXPECT_EQ(image.width(), 720);
    EXPECT_EQ(image.height(), 1280);
    EXPECT_EQ(image.sourceWidth(), 8192);
    // The decoded buffer is 3,686,400 bytes, matching the output size and not the source.
    EXPECT_EQ(image.pixels().size(), size_t(720) * 1280 * 4);
}

TEST(ImageReduceTest, AJpegWhoseHeaderLiesAboutItsSizeIsRefusedWithoutAFullBuffer) {
    // The scan data covers 64 x 64 pixels while the patched header claims 8192 x 8192, so the
    // input runs out long before the promised rows. The size alone is no ground for refusal under
    // these bounds, as the PNG of that size above shows.
    std::vector<uint8_t> liar = imagetest::writeJpeg(64, 64, 3, imagetest::noiseRgb(64, 64));
    imagetest::patchJpegSize(liar, 8192, 8192);
    tvtest::expectLog("JPEG");
    Image image;
    EXPECT_FALSE(image.loadData(liar.data(), liar.size(), "liar", DecodeLimits::within(720, 1280)));
    EXPECT_TRUE(image.isEmpty());
}

TEST(ImageReduceTest, FullResolutionDecodingHasItsOwnPixelBound) {
    imagetest::ImageTempDir dir;
    const std::string path = dir.file("photo.png");
    ASSERT_TRUE(imagetest::writeFile(path, halvesPng(100, 50, false)));
    Image image;
    // 100 x 50 is exactly 5000 pixels, so the bound is inclusive; 4999 below is one too few. That
    // second load also has to empty the image.
    ASSERT_TRUE(image.loadFileFullResolution(path, 5000));
    EXPECT_EQ(image.width(), 100);
    EXPECT_FALSE(image.isReduced());
    tvtest::expectLog("over the limit");
    EXPECT_FALSE(image.loadFileFullResolution(path, 4999));
    EXPECT_TRUE(image.isEmpty());
}

// The zlib stream's own checksum is skipped like browsers do; the chunk CRCs still guard the file.
TEST(ImageReduceTest, TheZlibChecksumIsNotCheckedButChunkChecksumsAre) {
    const std::vector<uint8_t> good = halvesPng(8, 8, false);
    // Finds the IDAT chunk: length (4), "IDAT", data, CRC (4).
    size_t at = 8;
    while (at + 8 < good.size() &&
           std::string(good.begin() + long(at) + 4, good.begin() + long(at) + 8) != "IDAT") {
        // Steps over a whole chunk: its data length, read big-endian, plus 12 bytes for length,
        // type and CRC. After the 13-byte IHDR at offset 8 the next chunk starts at 33.
        at += 12 + (size_t(good[at]) << 24 | size_t(good[at + 1]) << 16 |
                    size_t(good[at + 2]) << 8 | good[at + 3]);
    }
    const size_t length = size_t(good[at]) << 24 | size_t(good[at + 1]) << 16 |
                          size_t(good[at + 2]) << 8 | good[at + 3];
    std::vector<uint8_t> badAdler = good;
    badAdler[at + 8 + length - 1] ^= 0xff;  // the last byte of the zlib stream's Adler-32
    // The CRC covers type and data, hence the start at offset 4 and the 4 extra bytes. Recomputing
    // it leaves the zlib checksum as the only thing wrong.
    const uLong crc = crc32(0, &badAdler[at + 4], uInt(length + 4));
    for (int i = 0; i < 4; ++i)
        badAdler[at + 8 + length + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
    std::vector<uint8_t> badCrc = good;
    // Here the data stays intact and just the first byte of the stored CRC is changed.
    badCrc[at + 8 + length] ^= 0xff;

    Image image;
    EXPECT_TRUE(image.loadData(badAdler.data(), badAdler.size()));
    EXPECT_EQ(image.width(), 8);
    tvtest::expectLog("PNG");
    EXPECT_FALSE(image.loadData(badCrc.data(), badCrc.size()));
}

}  // namespace
