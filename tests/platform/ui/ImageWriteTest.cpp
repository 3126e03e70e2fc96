/*
 * Writes pictures as PNG and reads them back, expecting identical pixels for raw RGBA, for the
 * narrower layouts and for a scene drawn off screen. The other tests cover creating raw pictures,
 * expanding them to RGBA, and the refusals for bad sizes, empty pictures and paths that cannot be
 * written. Expected values are exact throughout, since PNG is lossless.
 */
#include <gtest/gtest.h>

#include "ImageTestFiles.h"
#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/Director.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RenderTexture.h"
#include "support/LogCapture.h"

namespace {

using tv::Image;
using tv::PixelFormat;

TEST(ImageWriteTest, RawRgbaRoundTripsThroughPngWithAlpha) {
    // Fully transparent pixels keep their colour bytes too: PNG stores straight alpha.
    const std::vector<uint8_t> pixels = {
        255, 0,  0,  255, 0,   255, 0,  128, 0,   0,   255, 0,
        10,  20, 30, 1,   200, 100, 50, 254, 255, 255, 255, 255,
    };
    Image image;
    // The blue pixel with alpha 0 and {10, 20, 30, 1} would lose their colour if it were
    // multiplied by alpha anywhere on the way.
    ASSERT_TRUE(image.initRgba(3, 2, pixels.data()));
    EXPECT_EQ(image.fileType(), tv::ImageFileType::Memory);
    imagetest::ImageTempDir dir;
    ASSERT_TRUE(image.savePng(dir.file("round.png")));

    Image decoded;
    ASSERT_TRUE(decoded.loadFile(dir.file("round.png")));
    EXPECT_EQ(decoded.fileType(), tv::ImageFileType::Png);
    EXPECT_EQ(decoded.width(), 3);
    EXPECT_EQ(decoded.height(), 2);
    EXPECT_EQ(decoded.format(), PixelFormat::Rgba);
    EXPECT_TRUE(decoded.hasAlpha());
    EXPECT_EQ(decoded.pixels(), pixels);
}

// A capture (a scene drawn off screen) through both kinds of compression: the files differ, the
// pixels read back do not.
TEST(ImageWriteTest, CapturesRoundTripWithEitherCompression) {
    // The Director is shared, so it is reset before and after to keep this scene and other tests
    // apart.
    tv::Director::getInstance()->reset();
    tv::RefPtr<tv::Layout> scene(tv::Layout::create());
    scene->setContentSize(tv::Size(180, 200));
    scene->setBackgroundColorEnabled(true);
    scene->setBackgroundColor({240, 236, 244});
    // Six bands 30 wide stand side by side across the 180 units, with heights falling from 200 to
    // 50 and opacity rising from 100 to 250. Blending over the opaque background gives each its
    // own colour.
    for (int i = 0; i < 6; ++i) {
        tv::Layout* band = tv::Layout::create();
        band->setContentSize(tv::Size(30, 200 - 30 * float(i)));
        band->setPosition(30 * float(i), 0);
        band->setBackgroundColorEnabled(true);
        band->setBackgroundColor({uint8_t(40 * i), uint8_t(255 - 40 * i), 120});
        band->setBackgroundColorOpacity(uint8_t(100 + 30 * i));
        scene->addChild(band);
    }
    tv::RefPtr<tv::RenderTexture> target(tv::RenderTexture::create(180, 200));
    ASSERT_TRUE(target->begin());
    target->render(*scene);
    target->end();
    // Taken once as the reference, so both files are compared with the same capture.
    const Image captured = target->image();
    imagetest::ImageTempDir dir;
    std::vector<size_t> sizes;
    for (tv::PngCompression compression : {tv::PngCompression::Fast, tv::PngCompression::Compact}) {
        const std::string path = dir.file("capture.png");
        ASSERT_TRUE(target->saveToFile(path, compression));
        sizes.push_back(imagetest::readFile(path).size());
        Image decoded;
        ASSERT_TRUE(decoded.loadFile(path));
        EXPECT_EQ(decoded.width(), 180);
        EXPECT_EQ(decoded.height(), 200);
        EXPECT_EQ(decoded.toRgba(), captured.toRgba());
    }
    // Different sizes show that the compression choice takes effect, since the decoded pixels
    // cannot reveal it.
    EXPECT_NE(sizes[0], sizes[1]);
    tv::AutoreleasePool::instance().drainAll();
    tv::Director::getInstance()->reset();
}

TEST(ImageWriteTest, OtherLayoutsAreWrittenAsThemselves) {
    for (PixelFormat format : {PixelFormat::Grey, PixelFormat::GreyAlpha, PixelFormat::Rgb}) {
        SCOPED_TRACE(int(format));
        // The format's value serves as bytes per pixel, giving 12, 24 and 36 bytes for the three
        // layouts.
        std::vector<uint8_t> pixels(size_t(4 * 3 * int(format)));
        // Steps of 17 wrap past 255: index 15 gives 255 and index 16 gives 272 - 256 = 16, so
        // neighbouring bytes always differ.
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 17);
        Image image;
        ASSERT_TRUE(image.initPixels(4, 3, format, pixels));
        const std::vector<uint8_t> png = image.encodePng();
        Image decoded;
        ASSERT_TRUE(decoded.loadData(png.data(), png.size()));
        // The layout has to survive as well; widening to RGBA on writing would fail here.
        EXPECT_EQ(decoded.format(), format);
        EXPECT_EQ(decoded.pixels(), pixels);
    }
}

TEST(ImageWriteTest, RawPicturesStartBlankAndRefuseBadSizes) {
    Image blank;
    // Without a pixel pointer the picture starts as zeros, which is transparent black.
    ASSERT_TRUE(blank.initRgba(5, 4));
    EXPECT_EQ(blank.bytesPerPixel(), 4);
    EXPECT_EQ(blank.bitsPerPixel(), 32);
    EXPECT_EQ(blank.pixels(), std::vector<uint8_t>(5 * 4 * 4, 0));

    tvtest::expectLog("raw picture refused");
    Image bad;
    EXPECT_FALSE(bad.initRgba(0, 4));
    EXPECT_FALSE(bad.initRgba(-3, 4));
    EXPECT_FALSE(bad.initRgba(20000, 1));
    // A 2 x 2 RGB picture needs 12 bytes, so 11 is one short.
    EXPECT_FALSE(bad.initPixels(2, 2, PixelFormat::Rgb, std::vector<uint8_t>(11)));
    EXPECT_TRUE(bad.isEmpty());
}

TEST(ImageWriteTest, ConversionToRgbaExpandsEveryLayout) {
    Image grey;
    ASSERT_TRUE(grey.initPixels(2, 1, PixelFormat::GreyAlpha, {7, 100, 9, 200}));
    // Grey is copied into all three colour channels and alpha is kept: {7, 100} becomes {7, 7, 7,
    // 100}.
    EXPECT_EQ(grey.toRgba(), (std::vector<uint8_t>{7, 7, 7, 100, 9, 9, 9, 200}));
    Image rgb;
    ASSERT_TRUE(rgb.initPixels(1, 1, PixelFormat::Rgb, {1, 2, 3}));
    // Changes the picture in place, unlike toRgba, which returns the bytes. RGB has no alpha, so
    // it is filled with 255.
    rgb.convertToRgba();
    EXPECT_EQ(rgb.format(), PixelFormat::Rgba);
    EXPECT_EQ(rgb.pixels(), (std::vector<uint8_t>{1, 2, 3, 255}));
}

TEST(ImageWriteTest, WritingFailuresAreReported) {
    tvtest::expectLog("empty picture");
    // The picture was never initialised, so the refusal concerns its content and not the path.
    EXPECT_FALSE(Image().savePng("/tmp/never-written.png"));
    tvtest::expectLog("cannot");
    Image image;
    ASSERT_TRUE(image.initRgba(1, 1));
    // The picture is valid this time; the write fails because the directory does not exist.
    EXPECT_FALSE(image.savePng("/nonexistent-dir-for-ui-tests/out.png"));
}

}  // namespace
