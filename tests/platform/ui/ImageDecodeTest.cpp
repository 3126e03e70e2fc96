/*
 * Feeds tv::Image PNG and JPEG bytes and checks the decoded size, pixel layout and colours, then
 * checks that oversized, damaged or missing input is refused. The imagetest writers build the
 * input in memory; some of it is then patched or cut before loadData sees it, while the last test
 * goes through loadFile and the search paths. Larger groups of inputs sit in tables, and
 * SCOPED_TRACE names the row that failed. Where a refusal is expected, expectLog is called before
 * the load that logs it.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>

#include "ImageTestFiles.h"
#include "platform/engine/FileUtils.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageLimits.h"
#include "support/LogCapture.h"

namespace {

using tv::Image;
using tv::ImageFileType;
using tv::PixelFormat;

struct Rgba {
    int r, g, b, a;
};

// Converts the whole picture on each call, which is affordable for the tiny pictures used here.
// The position is not checked, so x and y must lie inside the picture. For x 5, y 3 in a picture 9
// wide, the offset is (3 * 9 + 5) * 4 = 128.
Rgba rgbaAt(const Image& image, int x, int y) {
    const std::vector<uint8_t> rgba = image.toRgba();
    const size_t at = (size_t(y) * size_t(image.width()) + size_t(x)) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

// The default tolerance of 0 demands exact channels, which suits lossless PNG. The JPEG test
// passes a wider one because its compression is lossy.
void expectColor(const Rgba& actual, const Rgba& expected, int tolerance = 0) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// 16-bit samples big-endian; v * 257 scales exactly back to v.
void put16(std::vector<uint8_t>& rows, int value) {
    // With both bytes equal, dropping the low byte and rescaling to 8 bits give the same answer:
    // 0xAB is stored as 0xABAB and reads back as 0xAB either way.
    rows.push_back(uint8_t(value));
    rows.push_back(uint8_t(value));
}

// The fields are filled by position, so reordering PngSpec would change every such list. The
// closing -1 means no transparent grey, since the writer adds that chunk only for values of 0 and
// above.
imagetest::PngSpec grey8() { return {2, 1, PNG_COLOR_TYPE_GRAY, 8, false, {10, 200}, {}, {}, -1}; }

// One row of the PNG table: the file to write, then what the decoder must report about it. Only
// the pixel at x, y is compared, so it has to be one that shows the conversion under test.
struct PngCase {
    const char* name;
    imagetest::PngSpec spec;
    PixelFormat format;
    // Bits per sample in the file, which can differ from the decoded picture, where each channel
    // takes one byte.
    int sourceDepth;
    bool palette;
    int x, y;
    Rgba pixel;
};

// Two pixels of three 16-bit samples, 12 bytes in all. The table checks the second pixel, which
// starts at 0xAB.
std::vector<uint8_t> rgb16Rows() {
    std::vector<uint8_t> rows;
    for (int value : {0x12, 0x34, 0x56, 0xAB, 0xCD, 0xEF}) put16(rows, value);
    return rows;
}

std::vector<uint8_t> rgba16Rows() {
    std::vector<uint8_t> rows;
    for (int value : {0x10, 0x20, 0x30, 0x80}) put16(rows, value);
    return rows;
}

// Red encodes the column and green the row, so a pixel put in the wrong place by an interlace pass
// shows a wrong colour. The largest value is 8 * 20 = 160, which fits a byte. A side of 9 goes one
// past the 8 x 8 tile that Adam7 repeats, so partial tiles are covered too.
std::vector<uint8_t> interlacedRows() {
    std::vector<uint8_t> rows;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) rows.insert(rows.end(), {uint8_t(x * 20), uint8_t(y * 20), 7});
    }
    return rows;
}

const std::vector<PngCase>& pngCases() {
    // Expected pixels follow from the packed rows. In 0b10100000 pixel 2 is a set bit and becomes
    // 255, while pixel 1 is clear and becomes 0. Index byte 0x10 at 4 bits holds entry 1 and then
    // entry 0, so pixel 1 is {9, 8, 7}. A transparent grey of 10 matches the first sample, which
    // keeps its grey but gets alpha 0, and this turns the format into GreyAlpha. A palette becomes
    // Rgba only when it carries alpha.
    static const std::vector<PngCase> cases = {
        {"grey 8",
         {2, 1, PNG_COLOR_TYPE_GRAY, 8, false, {10, 200}, {}, {}, -1},
         PixelFormat::Grey,
         8,
         false,
         1,
         0,
         {200, 200, 200, 255}},
        {"grey 1",
         {8, 1, PNG_COLOR_TYPE_GRAY, 1, false, {0b10100000}, {}, {}, -1},
         PixelFormat::Grey,
         1,
         false,
         2,
         0,
         {255, 255, 255, 255}},
        {"grey 1 dark",
         {8, 1, PNG_COLOR_TYPE_GRAY, 1, false, {0b10100000}, {}, {}, -1},
         PixelFormat::Grey,
         1,
         false,
         1,
         0,
         {0, 0, 0, 255}},
        {"grey with key",
         {2, 1, PNG_COLOR_TYPE_GRAY, 8, false, {10, 200}, {}, {}, 10},
         PixelFormat::GreyAlpha,
         8,
         false,
         0,
         0,
         {10, 10, 10, 0}},
        {"grey alpha",
         {1, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {50, 60, 70, 80}, {}, {}, -1},
         PixelFormat::GreyAlpha,
         8,
         false,
         0,
         1,
         {70, 70, 70, 80}},
        {"palette with alpha",
         {2, 1, PNG_COLOR_TYPE_PALETTE, 8, false, {1, 0}, {9, 8, 7, 200, 100, 50}, {255, 128}, -1},
         PixelFormat::Rgba,
         8,
         true,
         0,
         0,
         {200, 100, 50, 128}},
        {"palette 4 bit",
         {2, 1, PNG_COLOR_TYPE_PALETTE, 4, false, {0x10}, {9, 8, 7, 200, 100, 50}, {}, -1},
         PixelFormat::Rgb,
         4,
         true,
         1,
         0,
         {9, 8, 7, 255}},
        {"rgb 16",
         {2, 1, PNG_COLOR_TYPE_RGB, 16, false, rgb16Rows(), {}, {}, -1},
         PixelFormat::Rgb,
         16,
         false,
         1,
         0,
         {0xAB, 0xCD, 0xEF, 255}},
        {"rgba 16",
         {1, 1, PNG_COLOR_TYPE_RGBA, 16, false, rgba16Rows(), {}, {}, -1},
         PixelFormat::Rgba,
         16,
         false,
         0,
         0,
         {0x10, 0x20, 0x30, 0x80}},
        {"interlaced",
         {9, 9, PNG_COLOR_TYPE_RGB, 8, true, interlacedRows(), {}, {}, -1},
         PixelFormat::Rgb,
         8,
         false,
         5,
         3,
         {100, 60, 7, 255}},
    };
    return cases;
}

TEST(ImageDecodeTest, PngColourTypesAndDepthsAreReportedAndConverted) {
    for (const PngCase& row : pngCases()) {
        SCOPED_TRACE(row.name);
        const std::vector<uint8_t> file = imagetest::writePng(row.spec);
        // The writer returns an empty vector when libpng reports an error, so this separates a bad
        // spec from a decoder failure.
        ASSERT_FALSE(file.empty());
        Image image;
        ASSERT_TRUE(image.loadData(file.data(), file.size()));
        EXPECT_EQ(image.fileType(), ImageFileType::Png);
        EXPECT_EQ(image.width(), row.spec.width);
        EXPECT_EQ(image.height(), row.spec.height);
        EXPECT_EQ(image.format(), row.format);
        // The numeric value of PixelFormat doubles as its bytes per pixel, and the size check
        // below relies on that too.
        EXPECT_EQ(image.bytesPerPixel(), int(row.format));
        // Rows are packed without padding and samples are widened or narrowed to one byte: the
        // eight 1-bit pixels of "grey 1" take 8 bytes.
        EXPECT_EQ(image.pixels().size(),
                  size_t(row.spec.width * row.spec.height * int(row.format)));
        EXPECT_EQ(image.sourceBitDepth(), row.sourceDepth);
        EXPECT_EQ(image.fromPalette(), row.palette);
        expectColor(rgbaAt(image, row.x, row.y), row.pixel);
    }
}

TEST(ImageDecodeTest, JpegGreyRgbAndCmykDecode) {
    struct JpegCase {
        const char* name;
        int components;
        std::vector<uint8_t> pixels;
        PixelFormat format;
        Rgba expected;
    };
    // Flat colours keep the lossy result close to the input, so a small tolerance is enough.
    const std::vector<JpegCase> cases = {
        {"rgb", 3, imagetest::solidRgb(16, 16, 200, 40, 90), PixelFormat::Rgb, {200, 40, 90, 255}},
        {"grey", 1, std::vector<uint8_t>(256, 120), PixelFormat::Grey, {120, 120, 120, 255}},
        // Inverted CMYK of pure red: no cyan, full magenta and yellow, no black.
        {"cmyk",
         4,
         [] {
             std::vector<uint8_t> pixels;
             // 256 pixels fill the 16 x 16 picture. Stored values are inverted, so 255 stands for
             // no ink and 0 for full ink.
             for (int i = 0; i < 256; ++i) pixels.insert(pixels.end(), {255, 0, 0, 255});
             return pixels;
         }(),
         PixelFormat::Rgb,
         {255, 0, 0, 255}},
    };
    for (const JpegCase& row : cases) {
        SCOPED_TRACE(row.name);
        const std::vector<uint8_t> file = imagetest::writeJpeg(16, 16, row.components, row.pixels);
        Image image;
        ASSERT_TRUE(image.loadData(file.data(), file.size()));
        EXPECT_EQ(image.fileType(), ImageFileType::Jpeg);
        EXPECT_EQ(image.width(), 16);
        EXPECT_EQ(image.height(), 16);
        EXPECT_EQ(image.format(), row.format);
        EXPECT_EQ(image.sourceBitDepth(), 8);
        // Compares a pixel near the centre and allows 6 steps per channel for JPEG's rounding and
        // colour conversion.
        expectColor(rgbaAt(image, 8, 8), row.expected, 6);
    }
}

TEST(ImageDecodeTest, OversizedPicturesAreRefusedBeforeDecoding) {
    struct SizeCase {
        const char* name;
        std::vector<uint8_t> file;
    };
    // One pixel too wide but only one row high, so the side limit is hit with very little data.
    // The rows are left empty because writePng fills them with zeros.
    imagetest::PngSpec wide{
        tv::ImageLimits::kMaxSide + 1, 1, PNG_COLOR_TYPE_GRAY, 1, false, {}, {}, {}, -1};
    std::vector<uint8_t> manyPixels =
        imagetest::writePng({1, 1, PNG_COLOR_TYPE_RGBA, 8, false, {1, 2, 3, 4}, {}, {}, -1});
    // The file holds a single pixel and only its header claims 81 million, so the test needs no
    // large buffer.
    imagetest::patchPngSize(manyPixels, 9000, 9000);  // 324 MB as RGBA
    std::vector<uint8_t> tallJpeg =
        imagetest::writeJpeg(8, tv::ImageLimits::kMaxSide + 1, 1,
                             std::vector<uint8_t>(8 * (tv::ImageLimits::kMaxSide + 1), 9));
    // The real picture is 16 x 16; the patch below changes just the size in its frame header.
    std::vector<uint8_t> bigJpeg = imagetest::writeJpeg(16, 16, 3, imagetest::noiseRgb(16, 16));
    imagetest::patchJpegSize(bigJpeg, 9000, 9000);
    const std::vector<SizeCase> cases = {
        {"png side", imagetest::writePng(wide)},
        {"png pixels", manyPixels},
        {"jpeg side", tallJpeg},
        {"jpeg pixels", bigJpeg},
    };
    for (const SizeCase& row : cases) {
        SCOPED_TRACE(row.name);
        tvtest::expectLog("over the limit");
        Image image;
        EXPECT_FALSE(image.loadData(row.file.data(), row.file.size()));
        EXPECT_TRUE(image.isEmpty());
        EXPECT_EQ(image.width(), 0);
        // The wording matters: a file refused for running out of pixel data instead of for its
        // size would fail here.
        EXPECT_TRUE(tvtest::logContains("over the limit"));
    }
}

TEST(ImageDecodeTest, TruncatedAndCorruptFilesAreRefused) {
    // Noise barely compresses, so about 12 KB of raw samples stay about that large and the middle
    // of the file falls inside the pixel data.
    const std::vector<uint8_t> png = imagetest::writePng(
        {64, 64, PNG_COLOR_TYPE_RGB, 8, false, imagetest::noiseRgb(64, 64), {}, {}, -1});
    const std::vector<uint8_t> jpeg = imagetest::writeJpeg(64, 64, 3, imagetest::noiseRgb(64, 64));
    std::vector<uint8_t> badCrc = png;
    // Changes pixel data but leaves the stored chunk CRC alone, so the two no longer agree.
    badCrc[png.size() / 2] ^= 0x5A;
    // Keeps the genuine 8-byte signature and follows it with 192 filler bytes, so the file looks
    // like PNG but has no valid chunk.
    std::vector<uint8_t> garbage(png.begin(), png.begin() + 8);
    garbage.resize(200, 0x42);
    struct BrokenCase {
        const char* name;
        std::vector<uint8_t> file;
    };
    // The cut points follow the formats. Twenty bytes of PNG end after the width, before the
    // height. The last 12 bytes are the whole IEND chunk: length, type and CRC with no data. The
    // last 2 bytes of a JPEG are its end marker.
    const std::vector<BrokenCase> cases = {
        {"png signature only", {png.begin(), png.begin() + 8}},
        {"png cut in header", {png.begin(), png.begin() + 20}},
        {"png cut in pixels", {png.begin(), png.begin() + long(png.size() / 2)}},
        {"png without end", {png.begin(), png.end() - 12}},
        {"png bad checksum", badCrc},
        {"png garbage after signature", garbage},
        {"jpeg cut in header", {jpeg.begin(), jpeg.begin() + 40}},
        {"jpeg cut in pixels", {jpeg.begin(), jpeg.begin() + long(jpeg.size() / 2)}},
        {"jpeg without end marker", {jpeg.begin(), jpeg.end() - 2}},
        {"neither format", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}},
    };
    for (const BrokenCase& row : cases) {
        SCOPED_TRACE(row.name);
        tvtest::expectLog("refused");
        Image image;
        EXPECT_FALSE(image.loadData(row.file.data(), row.file.size()));
        EXPECT_TRUE(image.isEmpty());
    }
    // Ties the number of "refused" messages to the ten rows, so a silent refusal or a doubled
    // message fails the test.
    EXPECT_EQ(tvtest::LogCapture::instance().count("refused"), int(cases.size()));
}

TEST(ImageDecodeTest, FailedDecodeEmptiesAnImageThatHeldAPicture) {
    const std::vector<uint8_t> png = imagetest::writePng(grey8());
    Image image;
    ASSERT_TRUE(image.loadData(png.data(), png.size()));
    tvtest::expectLog("refused");
    // Reuses the image that already holds a picture; half a file must not leave the old pixels or
    // file type behind.
    EXPECT_FALSE(image.loadData(png.data(), png.size() / 2));
    EXPECT_TRUE(image.isEmpty());
    EXPECT_EQ(image.fileType(), ImageFileType::None);
}

TEST(ImageDecodeTest, FilesLoadByPathAndMissingOnesAreReported) {
    imagetest::ImageTempDir dir;
    const std::vector<uint8_t> png = imagetest::writePng(grey8());
    ASSERT_TRUE(imagetest::writeFile(dir.file("grey.png"), png));
    // The search paths live in a shared instance, so it is destroyed at the end to keep this
    // temporary directory out of later tests.
    tv::FileUtils::getInstance()->setSearchPaths({dir.path()});

    Image byName;
    // The bare name can be found only through the search path set above, while byPath below gives
    // the full path. Both must yield the same pixels.
    EXPECT_TRUE(byName.loadFile("grey.png"));
    EXPECT_EQ(byName.width(), 2);
    Image byPath;
    EXPECT_TRUE(byPath.loadFile(dir.file("grey.png")));
    EXPECT_EQ(byPath.pixels(), byName.pixels());

    tvtest::expectLog("not found");
    Image missing;
    EXPECT_FALSE(missing.loadFile("absent.png"));
    // A path that exists but cannot be read as a file has its own message, distinct from "not
    // found".
    tvtest::expectLog("cannot read");
    EXPECT_FALSE(missing.loadFile(dir.path()));  // a directory is no picture
    tv::FileUtils::destroyInstance();
}

}  // namespace
