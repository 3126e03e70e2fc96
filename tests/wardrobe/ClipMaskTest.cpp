#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ProcessState.h"
#include "platform/ui/Image.h"
#include "wardrobe/ClipBrush.h"
#include "wardrobe/ClipColourSelection.h"
#include "wardrobe/ClipMask.h"
#include "wardrobe/ClipZoom.h"

namespace {

constexpr tv::Color4B kWhite = ClipMask::kPaintColour;
constexpr tv::Color4B kRed = ClipMask::kSelectionColour;
constexpr tv::Color4B kClear = ClipMask::kEraseColour;

// The mask as rows of '#' (alpha set) and '.'.
std::vector<std::string> rowsOf(const ClipMask& mask) {
    std::vector<std::string> rows;
    for (int y = 0; y < mask.height(); ++y) {
        std::string row;
        for (int x = 0; x < mask.width(); ++x) row += mask.pixel(x, y).a ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

int painted(const ClipMask& mask) {
    int count = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) count += mask.pixel(x, y).a ? 1 : 0;
    return count;
}

TEST(ClipMask, RefusesEmptyAndOversizedMasks) {
    ClipMask mask;
    EXPECT_FALSE(mask.create(0, 10));
    EXPECT_FALSE(mask.create(10, -1));
    EXPECT_FALSE(mask.create(5000, 5000));
    EXPECT_TRUE(mask.isEmpty());
    EXPECT_EQ(mask.Draw_pixel32(0, 0, kWhite), -1) << "no mask: nothing is written";
    ASSERT_TRUE(mask.create(4, 3));
    EXPECT_EQ(painted(mask), 0);
}

TEST(ClipMask, DiscsOfEveryRadiusAreFilledAndClipped) {
    struct Row {
        int radius;
        std::vector<std::string> rows;
    };
    const Row rows[] = {
        {0, {".....", ".....", "..#..", ".....", "....."}},
        {1, {".....", "..#..", ".###.", "..#..", "....."}},
        {2, {"..#..", "#####", "#####", "#####", "..#.."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.radius);
        ClipMask mask;
        ASSERT_TRUE(mask.create(5, 5));
        mask.Draw_round32(2, 2, row.radius, kWhite);
        EXPECT_EQ(rowsOf(mask), row.rows);
    }
    // A disc by the corner paints only what lies inside, and reports stopping in its loop.
    ClipMask mask;
    ASSERT_TRUE(mask.create(4, 4));
    EXPECT_EQ(mask.Draw_round32(0, 0, 2, kWhite), -1);
    EXPECT_EQ(rowsOf(mask), (std::vector<std::string>{"###.", "###.", "#...", "...."}));
    // Every pixel of a large disc within its radius is painted, none outside.
    ASSERT_TRUE(mask.create(41, 41));
    mask.Draw_round32(20, 20, 18, kWhite);
    for (int y = 0; y < 41; ++y) {
        for (int x = 0; x < 41; ++x) {
            const int d2 = (x - 20) * (x - 20) + (y - 20) * (y - 20);
            if (d2 <= 16 * 16) {
                EXPECT_TRUE(mask.pixel(x, y).a) << x << "," << y;
            } else if (d2 > 19 * 19) {
                EXPECT_FALSE(mask.pixel(x, y).a) << x << "," << y;
            }
        }
    }
}

TEST(ClipMask, SpansSwapClipAndRejectAsTheyShould) {
    ClipMask mask;
    ASSERT_TRUE(mask.create(6, 2));
    struct Row {
        int x1, x2, y, result;
    };
    const Row rows[] = {{4, 1, 0, 1}, {-3, 1, 1, 1}, {-5, -1, 0, -1}, {6, 9, 0, -1}, {0, 5, 2, -1}};
    for (const Row& row : rows)
        EXPECT_EQ(mask.Draw_line32(row.x1, row.x2, row.y, kWhite), row.result);
    EXPECT_EQ(rowsOf(mask), (std::vector<std::string>{".####.", "##...."}));
    EXPECT_EQ(mask.takeChanged(), MaskRect::of(0, 0, 4, 1));
    EXPECT_TRUE(mask.takeChanged().isEmpty());
}

TEST(ClipMask, FreshPaintTurnsIntoSelectionAndClearPixelsStayClear) {
    ClipMask mask;
    ASSERT_TRUE(mask.create(3, 1));
    mask.Draw_pixel32(0, 0, kWhite);
    mask.Draw_pixel32(1, 0, kClear);
    mask.Draw_pixel32(2, 0, kRed);
    mask.recolourPainted(MaskRect::of(-5, -5, 10, 10), kRed);
    EXPECT_EQ(mask.pixel(0, 0), kRed);
    EXPECT_EQ(mask.pixel(1, 0), kClear);
    EXPECT_EQ(mask.pixel(2, 0), kRed);
}

class ClipBrushTest : public testing::Test {
protected:
    void TearDown() override { tv::ProcessState::releaseAll(); }
};

TEST_F(ClipBrushTest, PenAndEraserPaintUnderTheBrush) {
    ClipMask mask;
    ASSERT_TRUE(mask.create(20, 5));
    ClipBrush brush;
    // A move of 15 pixels against a step radius of 25: 3 discs, at its end and a third and two
    // thirds of the way back.
    brush.stroke(mask, {2, 2}, {17, 2}, 1, 25, ClipBrush::kPen);
    EXPECT_EQ(rowsOf(mask)[2], "......###..###..###.");
    EXPECT_EQ(rowsOf(mask)[1], ".......#....#....#..");
    // Five discs a step radius: the move is painted without gaps.
    brush.stroke(mask, {2, 4}, {17, 4}, 1, 5, ClipBrush::kPen);
    EXPECT_EQ(rowsOf(mask)[4], "..#################.");
    brush.stroke(mask, {17, 2}, {17, 2}, 1, 5, ClipBrush::kEraser);
    EXPECT_EQ(rowsOf(mask)[2], "......###..###......");
    EXPECT_EQ(mask.pixel(17, 2), kClear);
    EXPECT_EQ(brush.takePainted(), MaskRect::of(2, 1, 18, 5));
}

TEST_F(ClipBrushTest, TheFirstPenDiscAndEverySixthAfterAddASample) {
    ClipMask mask;
    ASSERT_TRUE(mask.create(100, 10));
    ClipBrush brush;
    for (int i = 0; i < 13; ++i) brush.disc(mask, i, 5, 1, ClipBrush::kPen);
    EXPECT_EQ(brush.samples(), (std::vector<PointColor>{{0, 5}, {6, 5}, {12, 5}}));
    // The count goes on across brushes, as across strokes and screens; the eraser adds none.
    ClipBrush another;
    for (int i = 0; i < 10; ++i) another.disc(mask, 50, 5, 1, ClipBrush::kEraser);
    for (int i = 0; i < 6; ++i) another.disc(mask, 60 + i, 5, 1, ClipBrush::kPen);
    EXPECT_EQ(another.samples(), (std::vector<PointColor>{{65, 5}}));
    // A disc centre outside the mask uses its turn but is not recorded.
    for (int i = 0; i < 5; ++i) another.disc(mask, 70, 5, 1, ClipBrush::kPen);
    another.disc(mask, -3, 5, 1, ClipBrush::kPen);
    another.disc(mask, 80, 5, 1, ClipBrush::kPen);
    EXPECT_EQ(another.takeSamples().size(), 1u);
    EXPECT_TRUE(another.samples().empty());
}

TEST_F(ClipBrushTest, AZeroBrushPaintsTheCentreOnly) {
    ClipMask mask;
    ASSERT_TRUE(mask.create(10, 3));
    ClipBrush brush;
    brush.stroke(mask, {0, 1}, {9, 1}, 0, 0, ClipBrush::kPen);
    EXPECT_EQ(painted(mask), 1);
    EXPECT_TRUE(mask.pixel(9, 1).a);
}

// A picture of two colours: the left half (10, 200, 30), the right half (200, 40, 40), with one
// pixel of the left colour off by 9 and one off by 10.
tv::Image twoColours(int width, int height, int bytesPerPixel) {
    std::vector<uint8_t> pixels(size_t(width) * height * bytesPerPixel, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = &pixels[(size_t(y) * width + x) * bytesPerPixel];
            const bool left = x < width / 2;
            pixel[0] = left ? 10 : 200;
            pixel[1] = left ? 200 : 40;
            pixel[2] = left ? 30 : 40;
        }
    }
    pixels[(size_t(1) * width + 1) * bytesPerPixel + 2] = 39;   // within 9
    pixels[(size_t(2) * width + 1) * bytesPerPixel + 1] = 190;  // 10 away
    tv::Image image;
    image.initPixels(width, height,
                     bytesPerPixel == 3 ? tv::PixelFormat::Rgb : tv::PixelFormat::Rgba,
                     std::move(pixels));
    return image;
}

TEST(ClipColourSelection, SelectsTheSampledColourWithinNineInTheStrokesBox) {
    for (int bytesPerPixel : {3, 4}) {
        SCOPED_TRACE(bytesPerPixel);
        const tv::Image photo = twoColours(8, 4, bytesPerPixel);
        ClipMask mask;
        ASSERT_TRUE(mask.create(8, 4));
        ClipColourSelection selection;
        ASSERT_TRUE(selection.select(photo, mask, {{0, 0}}, kRed));
        EXPECT_EQ(rowsOf(mask),
                  (std::vector<std::string>{"####....", "####....", "#.##....", "####...."}));
        EXPECT_EQ(mask.pixel(0, 0), kRed);
    }
}

TEST(ClipColourSelection, TheBoxIsTheSamplesBoxGrownByFiftyAndKeptInside) {
    struct Row {
        std::vector<PointColor> samples;
        MaskRect box;
    };
    const Row rows[] = {
        {{}, {}},
        {{{100, 100}}, MaskRect::of(50, 50, 150, 150)},
        {{{10, 300}, {120, 180}}, MaskRect::of(0, 130, 170, 349)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ClipColourSelection::boxOf(row.samples, 400, 350), row.box);
    // One box for the whole stroke: a sample far away widens it for every sample's colour.
    const tv::Image photo = twoColours(300, 10, 3);
    ClipMask mask;
    ASSERT_TRUE(mask.create(300, 10));
    ClipColourSelection selection;
    ASSERT_TRUE(selection.select(photo, mask, {{0, 0}, {290, 0}}, kRed));
    EXPECT_TRUE(mask.pixel(120, 5).a) << "the left colour, 120 pixels from its sample";
    EXPECT_TRUE(mask.pixel(160, 5).a) << "the right colour, 130 pixels from its sample";
}

TEST(ClipColourSelection, RefusesAPhotoThatDoesNotFitTheMask) {
    ClipMask mask;
    ASSERT_TRUE(mask.create(8, 4));
    ClipColourSelection selection;
    EXPECT_FALSE(selection.select(twoColours(8, 5, 3), mask, {{0, 0}}, kRed));
    tv::Image grey;
    grey.initPixels(8, 4, tv::PixelFormat::Grey, std::vector<uint8_t>(32, 7));
    EXPECT_FALSE(selection.select(grey, mask, {{0, 0}}, kRed));
    EXPECT_EQ(painted(mask), 0);
}

TEST(ClipZoom, TheZoomStaysWithinOneToThreeAndThePhotoWithinItsReach) {
    ClipZoom zoom;
    zoom.reset(tv::Vec2(300, 400), tv::Size(600, 800), 0.5f);
    EXPECT_FLOAT_EQ(zoom.displayScale(), 0.5f);
    // Fingers 100 points apart spread by the photo's width on the screen (300): zoom 2.
    zoom.beginPinch(100, tv::Vec2(100, 0));
    zoom.pinch(400, zoom.position());
    EXPECT_FLOAT_EQ(zoom.zoom(), 2.0f);
    EXPECT_FLOAT_EQ(zoom.displayScale(), 1.0f);
    EXPECT_EQ(zoom.panOffset(), tv::Vec2(-100, 0));
    EXPECT_EQ(zoom.position(), tv::Vec2(200, 400));
    // Beyond 3 the zoom holds; the photo moves no further than half of what it grew.
    zoom.pinch(2000, tv::Vec2(-500, 900));
    EXPECT_FLOAT_EQ(zoom.zoom(), 3.0f);
    EXPECT_EQ(zoom.position(), tv::Vec2(0, 800));
    // Back to 1 the photo is at home again, exactly.
    zoom.pinch(-5000, zoom.position());
    EXPECT_FLOAT_EQ(zoom.zoom(), 1.0f);
    EXPECT_EQ(zoom.position(), tv::Vec2(300, 400));
    // A photo without a size does not divide by zero.
    zoom.reset(tv::Vec2(), tv::Size(0, 0), 0);
    zoom.beginPinch(10, tv::Vec2());
    zoom.pinch(50, tv::Vec2());
    EXPECT_FLOAT_EQ(zoom.zoom(), 1.0f);
}

}  // namespace
