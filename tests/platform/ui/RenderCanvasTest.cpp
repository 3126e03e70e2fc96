/*
 * Draws rectangles, pictures and text onto small in-memory canvases and compares the resulting
 * pixels with expected colours. World coordinates have y pointing up, while the buffer's rows and
 * a picture's source rectangle count down from the top. Each draw call takes a transform, a
 * destination in that transform's local space and an opacity; clips nest on a stack that the
 * canvas keeps between calls. Text tests first measure with TextMeasurer and then look at the box
 * of drawn pixels, since exact glyph shapes depend on the fonts.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/ui/TextMeasurer.h"
#include "support/LogCapture.h"

namespace {

using namespace rendertest;
using tv::AffineTransform;
using tv::CairoCanvas;
using tv::Color3B;
using tv::Color4B;
using tv::Rect;
using tv::TextHAlign;
using tv::TextStyle;
using tv::TextVAlign;

// Tints multiply, so white leaves a picture's colours as they are.
constexpr Color3B kNoTint{255, 255, 255};

using RenderCanvasTest = RenderTest;

TEST_F(RenderCanvasTest, RectanglesLandAtWorldPositionsWithYUp) {
    CairoCanvas canvas(40, 30);
    // Moved by (10, 5), the 8 x 4 rectangle covers x 10..17 and y 5..8; the far edges, 18 and 9,
    // are already outside.
    canvas.fillRect(translation(10, 5), Rect(0, 0, 8, 4), kRed, 1);
    EXPECT_TRUE(pixelNear(at(canvas, 10, 5), kRed));
    EXPECT_TRUE(pixelNear(at(canvas, 17, 8), kRed));
    EXPECT_TRUE(pixelNear(at(canvas, 18, 5), kClear));
    EXPECT_TRUE(pixelNear(at(canvas, 9, 5), kClear));
    EXPECT_TRUE(pixelNear(at(canvas, 10, 9), kClear));
    EXPECT_TRUE(pixelNear(at(canvas, 10, 4), kClear));
    // The world's bottom is the buffer's last row.
    EXPECT_TRUE(pixelNear(canvas.pixel(10, 30 - 1 - 5), kRed));
    EXPECT_TRUE(pixelNear(canvas.pixel(0, 0), kClear));
}

TEST_F(RenderCanvasTest, PicturesKeepTheirOrientationAndExactColours) {
    CairoCanvas canvas(10, 10);
    canvas.drawTexture(translation(4, 4), *quadrantTexture(), Rect(0, 0, 2, 2), Rect(0, 0, 2, 2),
                       kNoTint, 1);
    EXPECT_TRUE(pixelNear(at(canvas, 4, 5), kRed));  // top-left of the picture
    EXPECT_TRUE(pixelNear(at(canvas, 5, 5), kGreen));
    EXPECT_TRUE(pixelNear(at(canvas, 4, 4), kBlue));
    EXPECT_TRUE(pixelNear(at(canvas, 5, 4), kWhite));
    EXPECT_TRUE(pixelNear(at(canvas, 3, 4), kClear));
    EXPECT_TRUE(pixelNear(at(canvas, 6, 6), kClear));
}

TEST_F(RenderCanvasTest, SourceRectanglePicksPartOfThePicture) {
    // The source starts at (1, 0) counted from the picture's top-left corner, while the
    // destination covers 2..5 both ways, counted up from the bottom-left.
    CairoCanvas canvas(10, 10);
    // The top-right texel (green) stretched over 4 x 4: no neighbour bleeds in at the edges.
    canvas.drawTexture(AffineTransform(), *quadrantTexture(), Rect(1, 0, 1, 1), Rect(2, 2, 4, 4),
                       kNoTint, 1);
    EXPECT_TRUE(pixelNear(at(canvas, 2, 2), kGreen));
    EXPECT_TRUE(pixelNear(at(canvas, 5, 5), kGreen));
    EXPECT_TRUE(pixelNear(at(canvas, 6, 6), kClear));
}

TEST_F(RenderCanvasTest, StretchedPictureFillsItsDestinationOpaquely) {
    CairoCanvas canvas(30, 30);
    // Each texel grows to 10 x 10 pixels and the whole covers 5..24. The colour samples sit 3
    // pixels in from the outer edges, clear of the middle where neighbours may blend.
    canvas.drawTexture(translation(5, 5), *quadrantTexture(), Rect(0, 0, 2, 2), Rect(0, 0, 20, 20),
                       kNoTint, 1);
    EXPECT_TRUE(pixelNear(at(canvas, 8, 21), kRed));
    EXPECT_TRUE(pixelNear(at(canvas, 21, 21), kGreen));
    EXPECT_TRUE(pixelNear(at(canvas, 8, 8), kBlue));
    EXPECT_TRUE(pixelNear(at(canvas, 21, 8), kWhite));
    // Edges stay opaque (no fade into transparency) and nothing spills over.
    EXPECT_EQ(at(canvas, 5, 5).a, 255);
    EXPECT_EQ(at(canvas, 24, 24).a, 255);
    EXPECT_TRUE(pixelNear(at(canvas, 25, 15), kClear));
    EXPECT_TRUE(pixelNear(at(canvas, 4, 15), kClear));
}

TEST_F(RenderCanvasTest, ShrunkPicturesAverageTheirPixels) {
    // A one-pixel checkerboard shrunk 3.2 times must come out an even grey, whole or in part
    // (plain bilinear sampling would pick up stray black and white).
    std::vector<uint8_t> rgba;
    // Black and white in equal numbers average (0 + 255) / 2, about 128, which is the grey
    // expected below.
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const uint8_t v = (x + y) % 2 ? 255 : 0;
            rgba.insert(rgba.end(), {v, v, v, 255});
        }
    }
    tv::Texture* board = tv::Texture::createWithRgba(64, 64, rgba.data());
    CairoCanvas canvas(40, 20);
    canvas.drawTexture(AffineTransform(), *board, Rect(0, 0, 64, 64), Rect(0, 0, 20, 20), kNoTint,
                       1);
    // Half the board at the same ratio, 32 / 10 = 3.2, lands on x 25..34; the last three columns
    // sampled below lie in it.
    canvas.drawTexture(translation(25, 0), *board, Rect(0, 0, 32, 64), Rect(0, 0, 10, 20), kNoTint,
                       1);
    for (int y = 1; y < 19; ++y) {
        for (int x : {1, 4, 7, 10, 13, 16, 18, 26, 29, 33}) {
            EXPECT_TRUE(pixelNear(at(canvas, x, y), {128, 128, 128, 255}, 12)) << x << ", " << y;
        }
    }
}

TEST_F(RenderCanvasTest, APartShrunkThroughALevelKeepsItsNeighboursOut) {
    // Red with a green right quarter; the red part (odd-sized, so its edge falls between the
    // pixels of the levels) drawn at a seventh of its size must stay red to its edges.
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 70; ++y) {
        for (int x = 0; x < 140; ++x) {
            // Red is 105 wide, three quarters of 140. Halved, that is 52.5, so a half-size copy
            // has a column mixing red and green, and that mixture must not show at the right edge
            // of the drawn part.
            const bool green = x >= 105;
            rgba.insert(rgba.end(), {uint8_t(green ? 0 : 255), uint8_t(green ? 255 : 0), 0, 255});
        }
    }
    tv::Texture* picture = tv::Texture::createWithRgba(140, 70, rgba.data());
    CairoCanvas canvas(20, 20);
    canvas.drawTexture(AffineTransform(), *picture, Rect(0, 0, 105, 70), Rect(0, 0, 15, 10),
                       kNoTint, 1);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 15; ++x)
            EXPECT_TRUE(pixelNear(at(canvas, x, y), kRed, 40)) << x << ", " << y;
    }
    EXPECT_TRUE(pixelNear(at(canvas, 16, 5), kClear));
}

TEST_F(RenderCanvasTest, RotatedQuadTurnsClockwiseAroundItsCentre) {
    CairoCanvas canvas(40, 40);
    // Left half red, right half green, 20 x 20, centred on (20, 20), turned 90 degrees clockwise.
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const Color4B c = x < 10 ? kRed : kGreen;
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    tv::Texture* texture = tv::Texture::createWithRgba(20, 20, rgba.data());
    // Read from the right: the centre goes to the origin, the turn happens there, then it moves to
    // (20, 20). The left-half point (5, 10) becomes (-5, 0), then (0, 5), then (20, 25), where red
    // is expected.
    const AffineTransform world =
        translation(20, 20).concat(rotation(90)).concat(translation(-10, -10));
    canvas.drawTexture(world, *texture, Rect(0, 0, 20, 20), Rect(0, 0, 20, 20), kNoTint, 1);
    EXPECT_TRUE(pixelNear(at(canvas, 20, 25), kRed));  // the left half went to the top
    EXPECT_TRUE(pixelNear(at(canvas, 20, 14), kGreen));
    EXPECT_TRUE(pixelNear(at(canvas, 5, 20), kClear));

    CairoCanvas turned(40, 40);
    // The corners reach 10 * sqrt(2), about 14.1, from the centre, so (20, 31) is inside although
    // the upright square ended at 30. At (11, 11) the offsets add up to 18, more than 14.1, so the
    // diamond misses it.
    const AffineTransform diamond =
        translation(20, 20).concat(rotation(45)).concat(translation(-10, -10));
    turned.fillRect(diamond, Rect(0, 0, 20, 20), kBlue, 1);
    EXPECT_TRUE(pixelNear(at(turned, 20, 20), kBlue));
    EXPECT_TRUE(pixelNear(at(turned, 20, 31), kBlue));   // a corner now points up
    EXPECT_TRUE(pixelNear(at(turned, 11, 11), kClear));  // the old corners are empty
    EXPECT_TRUE(pixelNear(at(turned, 28, 28), kClear));
}

TEST_F(RenderCanvasTest, TintMultipliesEveryColour) {
    CairoCanvas canvas(4, 2);
    canvas.drawTexture(AffineTransform(), *solidTexture(2, 2, kWhite), Rect(0, 0, 2, 2),
                       Rect(0, 0, 2, 2), Color3B{255, 128, 0}, 1);
    // Each channel becomes colour * tint / 255: 100 * 128 / 255 is about 50, 200 gives about 100,
    // and 50 under a tint of 255 stays 50. Alpha isn't tinted.
    canvas.drawTexture(translation(2, 0), *solidTexture(2, 2, {100, 200, 50, 128}),
                       Rect(0, 0, 2, 2), Rect(0, 0, 2, 2), Color3B{128, 128, 255}, 1);
    EXPECT_TRUE(pixelNear(at(canvas, 0, 0), {255, 128, 0, 255}));
    EXPECT_TRUE(pixelNear(at(canvas, 3, 1), {50, 100, 50, 128}, 2));

    // One picture drawn with changing tints shows each tint, untinted included.
    tv::Texture* white = solidTexture(1, 1, kWhite);
    // The list leaves no tint and red and comes back to both, so a result kept from an earlier
    // tint would show up.
    const Color3B tints[] = {kNoTint, {255, 0, 0}, {0, 0, 255}, kNoTint, {255, 0, 0}};
    CairoCanvas row(5, 1);
    for (int i = 0; i < 5; ++i) {
        row.drawTexture(translation(float(i), 0), *white, Rect(0, 0, 1, 1), Rect(0, 0, 1, 1),
                        tints[i], 1);
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(pixelNear(at(row, i, 0), {tints[i].r, tints[i].g, tints[i].b, 255})) << i;
    }
}

TEST_F(RenderCanvasTest, OpacityAndAlphaBlendSourceOver) {
    CairoCanvas canvas(6, 2);
    canvas.clear(kWhite);
    // Over opaque white, the channels the colour lacks keep 255 * (1 - alpha): 128 at opacity 0.5,
    // 127 for an alpha of 128 / 255, and 191 at opacity 0.25.
    canvas.fillRect(AffineTransform(), Rect(0, 0, 2, 2), kRed, 0.5f);
    canvas.drawTexture(translation(2, 0), *solidTexture(2, 2, {0, 0, 255, 128}), Rect(0, 0, 2, 2),
                       Rect(0, 0, 2, 2), kNoTint, 1);
    canvas.drawTexture(translation(4, 0), *solidTexture(2, 2, kBlue), Rect(0, 0, 2, 2),
                       Rect(0, 0, 2, 2), kNoTint, 0.25f);
    EXPECT_TRUE(pixelNear(at(canvas, 0, 0), {255, 128, 128, 255}, 1));
    EXPECT_TRUE(pixelNear(at(canvas, 2, 0), {127, 127, 255, 255}, 1));
    EXPECT_TRUE(pixelNear(at(canvas, 4, 0), {191, 191, 255, 255}, 1));

    CairoCanvas clear(2, 2);
    // Premultiplied, red would be about 128 here; dividing by alpha again gives 255, both for a
    // single pixel and for the whole buffer.
    clear.fillRect(AffineTransform(), Rect(0, 0, 2, 2), {255, 0, 0, 128}, 1);
    // Read back unpremultiplied.
    EXPECT_TRUE(pixelNear(at(clear, 0, 0), {255, 0, 0, 128}));
    const std::vector<uint8_t> expected = {255, 0, 0, 128, 255, 0, 0, 128,
                                           255, 0, 0, 128, 255, 0, 0, 128};
    EXPECT_EQ(clear.readRgba(), expected);
}

TEST_F(RenderCanvasTest, ClipsNestAndUnwind) {
    CairoCanvas canvas(40, 40);
    canvas.pushClip(AffineTransform(), Rect(0, 0, 20, 20));
    // The second clip covers 10..30 in world space, so together they leave 10..20: 15 is in both,
    // 5 only in the first, 25 only in the second.
    canvas.pushClip(translation(10, 10), Rect(0, 0, 20, 20));
    canvas.fillRect(AffineTransform(), Rect(0, 0, 40, 40), kRed, 1);
    EXPECT_TRUE(pixelNear(at(canvas, 15, 15), kRed));
    EXPECT_TRUE(pixelNear(at(canvas, 5, 5), kClear));
    EXPECT_TRUE(pixelNear(at(canvas, 25, 25), kClear));
    // Removes only the inner clip; the outer 0..20 must still hold, so 25 stays empty.
    canvas.popClip();
    canvas.fillRect(AffineTransform(), Rect(0, 0, 40, 40), kGreen, 1);
    EXPECT_TRUE(pixelNear(at(canvas, 5, 5), kGreen));
    EXPECT_TRUE(pixelNear(at(canvas, 25, 25), kClear));
    canvas.popClip();
    EXPECT_EQ(canvas.clipDepth(), 0);
    canvas.fillRect(AffineTransform(), Rect(0, 0, 40, 40), kBlue, 1);
    EXPECT_TRUE(pixelNear(at(canvas, 25, 25), kBlue));

    // Set up before the call because the unmatched popClip logs. The canvas must stay usable
    // afterwards, with its depth still at zero and nothing clipped.
    tvtest::expectLog("popClip without");
    canvas.popClip();
    canvas.fillRect(AffineTransform(), Rect(30, 30, 1, 1), kRed, 1);
    EXPECT_TRUE(pixelNear(at(canvas, 30, 30), kRed));
}

TEST_F(RenderCanvasTest, DegenerateTransformsDrawNothingAndBreakNothing) {
    CairoCanvas canvas(10, 10);
    // A scale of zero on either axis flattens the area and has no inverse. The canvas must survive
    // it, as the green fill at the end shows.
    canvas.fillRect(scaling(0, 1), Rect(0, 0, 10, 10), kRed, 1);
    canvas.drawTexture(scaling(1, 0), *quadrantTexture(), Rect(0, 0, 2, 2), Rect(0, 0, 10, 10),
                       kNoTint, 1);
    canvas.drawText(scaling(0, 0), "hidden", TextStyle(), Rect(0, 0, 10, 10), 1);
    EXPECT_TRUE(inkBox(canvas, kClear).empty());
    // A clip under a zero scale hides what it holds; drawing works again once it is popped.
    canvas.pushClip(scaling(0, 0), Rect(0, 0, 10, 10));
    canvas.fillRect(AffineTransform(), Rect(0, 0, 10, 10), kRed, 1);
    EXPECT_TRUE(inkBox(canvas, kClear).empty());
    canvas.popClip();
    canvas.fillRect(AffineTransform(), Rect(0, 0, 10, 10), kGreen, 1);
    EXPECT_TRUE(pixelNear(at(canvas, 5, 5), kGreen));
}

TEST_F(RenderCanvasTest, TextIsDrawnInsideItsAreaInItsColourAtItsMeasuredSize) {
    TextStyle style;
    style.fontSize = 28;
    style.color = {200, 30, 60};
    const std::string text = "Trevolune 衣橱";
    const tv::Size measured = tv::TextMeasurer::measure(text, style);
    ASSERT_GT(measured.width, 100);
    ASSERT_GT(measured.height, 28);

    CairoCanvas canvas(400, 100);
    canvas.clear(kWhite);
    const Rect dest(50, 20, measured.width, measured.height);
    canvas.drawText(AffineTransform(), text, style, dest, 1);
    const InkBox ink = inkBox(canvas, kWhite);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.minX, 50);
    EXPECT_LE(ink.maxX, 50 + int(measured.width));
    EXPECT_GE(ink.minY, 20);
    EXPECT_LE(ink.maxY, 20 + int(measured.height));
    // The measured box is the ink's, give or take the font's side bearings and line gap.
    EXPECT_GT(ink.width(), measured.width * 0.85);
    EXPECT_GT(ink.height(), measured.height * 0.5);

    // Glyph edges blend into the white, so only some pixels carry the full colour; one within 3 of
    // it is enough.
    bool sawTextColour = false;
    for (int y = ink.minY; y <= ink.maxY; ++y) {
        for (int x = ink.minX; x <= ink.maxX; ++x) {
            if (pixelNear(at(canvas, x, y), {200, 30, 60, 255}, 3)) sawTextColour = true;
        }
    }
    EXPECT_TRUE(sawTextColour);
}

TEST_F(RenderCanvasTest, TextAlignsInsideItsDestination) {
    struct AlignCase {
        TextHAlign h;
        TextVAlign v;
        float fx, fy;  // where the text's box sits: 0 left / bottom, 1 right / top
    };
    const AlignCase cases[] = {
        {TextHAlign::Left, TextVAlign::Top, 0, 1},
        {TextHAlign::Center, TextVAlign::Center, 0.5f, 0.5f},
        {TextHAlign::Right, TextVAlign::Bottom, 1, 0},
    };
    for (const AlignCase& row : cases) {
        SCOPED_TRACE(int(row.h));
        TextStyle style;
        style.fontSize = 24;
        style.color = {0, 0, 0};
        style.area = tv::Size(300, 150);
        style.hAlign = row.h;
        style.vAlign = row.v;
        // This is the text's own box, not the 300 x 150 area; the width check at the end relies on
        // that.
        const tv::Size box = tv::TextMeasurer::measure("ABCD", style);
        CairoCanvas canvas(300, 150);
        canvas.clear(kWhite);
        canvas.drawText(AffineTransform(), "ABCD", style, Rect(0, 0, 300, 150), 1);
        const InkBox ink = inkBox(canvas, kWhite);
        ASSERT_FALSE(ink.empty());
        // The free space is split by the factor: a box 60 wide leaves 240, so it starts at 0, 120
        // or 240. The checks allow one pixel of slack for glyph edges.
        const float left = (300 - box.width) * row.fx, bottom = (150 - box.height) * row.fy;
        EXPECT_GE(ink.minX, left - 1);
        EXPECT_LE(ink.maxX, left + box.width + 1);
        EXPECT_GE(ink.minY, bottom - 1);
        EXPECT_LE(ink.maxY, bottom + box.height + 1);
        EXPECT_GT(ink.width(), box.width * 0.8);
    }
}

TEST_F(RenderCanvasTest, TextWrapsAtTheAreaWidth) {
    TextStyle style;
    style.fontSize = 20;
    const std::string text = "穿搭 日记 衣橱 搭配 模特 试衣 分享 订单 穿搭 日记 衣橱 搭配";
    const tv::Size oneLine = tv::TextMeasurer::measure(text, style);
    // Only the width is limited; the height of 0 sets no bound, as the three-line minimum below
    // needs.
    style.area = tv::Size(120, 0);
    const tv::Size wrapped = tv::TextMeasurer::measure(text, style);
    EXPECT_LE(wrapped.width, 120);
    EXPECT_GE(wrapped.height, oneLine.height * 3);

    CairoCanvas canvas(200, 300);
    canvas.clear(kWhite);
    canvas.drawText(AffineTransform(), text, style, Rect(0, 0, 120, 300), 1);
    const InkBox ink = inkBox(canvas, kWhite);
    EXPECT_LE(ink.maxX, 120);
    // Ink is compared with two lines, not three, because the space above the first line's glyphs
    // and below the last line's holds none.
    EXPECT_GT(ink.height(), oneLine.height * 2);
}

TEST_F(RenderCanvasTest, OutlineSurroundsTheTextAndGrowsItsSize) {
    TextStyle style;
    style.fontSize = 32;
    style.color = {255, 255, 255};
    const tv::Size plain = tv::TextMeasurer::measure("Hi", style);
    style.outline = true;
    style.outlineColor = {0, 0, 255};
    style.outlineSize = 3;
    const tv::Size outlined = tv::TextMeasurer::measure("Hi", style);
    // The outline adds its 3 points on both sides, so each dimension grows by 6.
    EXPECT_FLOAT_EQ(outlined.width, plain.width + 6);
    EXPECT_FLOAT_EQ(outlined.height, plain.height + 6);

    CairoCanvas canvas(120, 80);
    // Black background, white text and blue outline stay apart at a tolerance of 8, so each count
    // takes only pixels of its own colour; strongly blended edges fall in neither.
    canvas.clear({0, 0, 0, 255});
    canvas.drawText(translation(10, 10), "Hi", style, Rect(0, 0, outlined.width, outlined.height),
                    1);
    int white = 0, blue = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 120; ++x) {
            if (pixelNear(at(canvas, x, y), kWhite, 8)) ++white;
            if (pixelNear(at(canvas, x, y), kBlue, 8)) ++blue;
        }
    }
    EXPECT_GT(white, 20);
    EXPECT_GT(blue, 20);
}

TEST_F(RenderCanvasTest, ScaledTextScalesItsInk) {
    TextStyle style;
    style.fontSize = 20;
    style.color = {0, 0, 0};
    CairoCanvas small(400, 200), large(400, 200);
    small.clear(kWhite);
    large.clear(kWhite);
    small.drawText(translation(10, 10), "Scale", style, Rect(0, 0, 150, 40), 1);
    // The scale is applied before the move, so both destinations start at (10, 10). The doubled
    // one, 300 x 80, still fits the canvas.
    large.drawText(translation(10, 10).concat(scaling(2, 2)), "Scale", style, Rect(0, 0, 150, 40),
                   1);
    const InkBox one = inkBox(small, kWhite), two = inkBox(large, kWhite);
    EXPECT_NEAR(two.width(), one.width() * 2, 3);
    EXPECT_NEAR(two.height(), one.height() * 2, 3);
}

}  // namespace
