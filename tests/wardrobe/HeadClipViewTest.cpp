/*
 * Checks the round photo crop by moving and resizing its disc with ModelFingers and then reading
 * the view's state, its mask or the saved clip. The photo comes from writePhoto, whose colours
 * encode position, so a clip pixel shows which photo pixel it was copied from. openCrop puts the
 * path and the opener's id into headclipdata and passes its address to HeadClipView. A step()
 * separates the moves that should each redraw the disc, because a second move in the same frame
 * changes the radius without a redraw. The last test calls HeadClipDrawing directly on a small
 * buffer, with no screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadClipData.h"
#include "app/TipsManager.h"
#include "platform/engine/FileUtils.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "support/LogCapture.h"
#include "support/ScreenFixture.h"
#include "wardrobe/HeadClipDrawing.h"
#include "wardrobe/HeadClipView.h"
#include "wardrobe/ModelFingers.h"

namespace {

using tvtest::ModelFingers;

// A photo whose pixels tell where they are: red is x, green is y (both modulo 256), blue 7.
bool writePhoto(const std::string& path, int width, int height, tv::PixelFormat format) {
    const int bytes = tv::bytesPerPixel(format);
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height * bytes));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = pixels.data() + (static_cast<size_t>(y) * width + x) * bytes;
            // The value wraps at 256, so column 300 is stored as 44. A grey photo has one byte per
            // pixel and keeps only this column value.
            pixel[0] = static_cast<uint8_t>(x % 256);
            if (bytes >= 3) {
                pixel[1] = static_cast<uint8_t>(y % 256);
                pixel[2] = 7;
            }
            if (bytes == 4) pixel[3] = 255;
        }
    }
    tv::Image photo;
    // A refused pixel buffer makes the result false without trying to save.
    return photo.initPixels(width, height, format, std::move(pixels)) && photo.savePng(path);
}

class HeadClipViewTest : public tvtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        standIn({ViewId::MyInfoView});
    }

    // The fields are filled in before the view is shown, because the view receives a pointer to
    // headclipdata and not a copy made here.
    HeadClipView* openCrop(const std::string& photo, int returnViewId = ViewId::MyInfoView) {
        headclipdata.imagePath = photo;
        headclipdata.returnViewId = returnViewId;
        // Shown first so that there is a screen to return to when the crop is taken or cancelled.
        ViewManger::getInstance()->showView(ViewId::MyInfoView);
        ViewManger::getInstance()->showView(ViewId::HeadClipView,
                                            static_cast<void*>(&headclipdata));
        step();
        // The waiting indicator is hidden so that it does not take the fingers and taps that
        // follow.
        TipsManager::getInstance()->hideWaiting();
        return ViewManger::getInstance()->getCurrViewAs<HeadClipView>();
    }
    std::string photoPath(tv::PixelFormat format = tv::PixelFormat::Rgba) {
        const std::string path = writablePath() + "album-photo.png";
        // over() and maskAlpha() have this 600 x 800 size written into them, so a change here must
        // be made there too.
        EXPECT_TRUE(writePhoto(path, 600, 800, format));
        return path;
    }
    // A world point over a pixel of the photo (x from the left, y from the top).
    static tv::Vec2 over(HeadClipView* crop, int x, int y) {
        // Photo rows count down from the top while overlay points count up from the bottom, so row
        // 290 becomes y 510. The overlay has the photo's size, which makes one unit one pixel.
        return crop->overlay()->convertToWorldSpace(
            tv::Vec2(static_cast<float>(x), 800.0f - static_cast<float>(y)));
    }
    static uint8_t maskAlpha(HeadClipView* crop, int x, int y) {
        // Four bytes per pixel with alpha last: pixel (300, 400) has its alpha at (400 * 600 +
        // 300) * 4 + 3 = 961203.
        return crop->mask()[(static_cast<size_t>(y) * 600 + x) * 4 + 3];
    }
    // Two fingers down 100 apart around the photo's centre, moved apart to `distance` in the
    // next frame.
    void pinchTo(HeadClipView* crop, float distance) {
        const tv::Vec2 centre = over(crop, 300, 400);
        // The radius changes by the full change of the finger distance, so a pinch to 150 adds 50
        // and a pinch to 0 takes off 100.
        ModelFingers::down({{1, centre - tv::Vec2(50, 0)}, {2, centre + tv::Vec2(50, 0)}});
        step();
        ModelFingers::move(
            {{1, centre - tv::Vec2(distance / 2, 0)}, {2, centre + tv::Vec2(distance / 2, 0)}});
        ModelFingers::up({{1, tv::Vec2()}, {2, tv::Vec2()}});
        step();
    }
};

TEST_F(HeadClipViewTest, TheDiscStartsCentredAtAFifthOfTheShorterSide) {
    HeadClipView* crop = openCrop(photoPath());
    ASSERT_NE(crop, nullptr);
    ASSERT_TRUE(crop->hasPhoto());
    // The shorter side is 600: a fifth of it is the starting radius 120, a tenth the smallest, 60,
    // and half the largest, 300.
    EXPECT_EQ(crop->radius(), 120);
    EXPECT_EQ(crop->minRadius(), 60);
    EXPECT_EQ(crop->maxRadius(), 300);
    EXPECT_EQ(crop->centreX(), 300);
    EXPECT_EQ(crop->centreY(), 400);
    EXPECT_EQ(maskAlpha(crop, 300, 400), 0);
    // Row 290 is 110 above the centre, inside the radius of 120; row 260 below is 140 above it,
    // outside. The mask is clear inside the disc and half covering, 128, outside.
    EXPECT_EQ(maskAlpha(crop, 300, 290), 0);
    EXPECT_EQ(maskAlpha(crop, 0, 0), 128);
    EXPECT_EQ(maskAlpha(crop, 300, 260), 128);
    EXPECT_FALSE(widgetAt("Image_tu")->isVisible());
    EXPECT_EQ(crop->overlay()->contentSize(), tv::Size(600, 800));
}

TEST_F(HeadClipViewTest, OneFingerMovesTheDiscAndKeepsItInsideThePhoto) {
    HeadClipView* crop = openCrop(photoPath());
    ModelFingers::down({{1, over(crop, 300, 400)}});
    step();
    ModelFingers::move({{1, over(crop, 200, 500)}});
    EXPECT_EQ(crop->centreX(), 200);
    EXPECT_EQ(crop->centreY(), 500);
    step();
    // The finger goes nearly into the corner, but the centre stops one radius, 120, from both
    // edges.
    ModelFingers::move({{1, over(crop, 5, 5)}});
    EXPECT_EQ(crop->centreX(), 120);
    EXPECT_EQ(crop->centreY(), 120);
    ModelFingers::up({{1, over(crop, 5, 5)}});
}

TEST_F(HeadClipViewTest, TwoFingersChangeTheRadiusWithinItsLimits) {
    HeadClipView* crop = openCrop(photoPath());
    pinchTo(crop, 150);
    EXPECT_EQ(crop->radius(), 170);
    EXPECT_EQ(crop->centreX(), 300) << "the centre stays";
    // 170 + 600 would be far too large, so the radius stops at half the shorter side.
    pinchTo(crop, 700);
    EXPECT_EQ(crop->radius(), 300);
    pinchTo(crop, 0);
    EXPECT_EQ(crop->radius(), 200) << "fingers 100 closer";
    // From 200 the two pinches would give 100 and then 0; the second stops at the smallest radius.
    pinchTo(crop, 0);
    pinchTo(crop, 0);
    EXPECT_EQ(crop->radius(), 60);
}

TEST_F(HeadClipViewTest, SelectWritesTheDiscOfThePhotoAndShowsTheOpenerWithItsPath) {
    HeadClipView* crop = openCrop(photoPath());
    // At radius 300 around (300, 400) the disc touches both sides of the photo, and the square cut
    // out begins at column 0, row 100.
    pinchTo(crop, 700);
    ASSERT_EQ(crop->radius(), 300);
    tap("Label_xuanqu");
    EXPECT_EQ(currentId(), ViewId::MyInfoView);
    // The opener is shown again with the clip's path as its value.
    EXPECT_EQ(ViewManger::getInstance()->getCurrView()->value().asString(),
              HeadClipView::clipPath());
    const std::vector<int>& history = ViewManger::getInstance()->history();
    // The crop screen must not stay in the history, or going back would lead to it again.
    EXPECT_EQ(std::count(history.begin(), history.end(), int(ViewId::HeadClipView)), 0);

    tv::Image clip;
    ASSERT_TRUE(clip.loadFileFullResolution(HeadClipView::clipPath(), 1'000'000));
    ASSERT_EQ(clip.width(), 600);
    ASSERT_EQ(clip.height(), 600);
    ASSERT_EQ(clip.bytesPerPixel(), 4);
    const auto pixel = [&clip](int x, int y) { return clip.data() + (y * 600 + x) * 4; };
    // The disc spans the photo's width from row 100 down: its pixels are the photo's.
    EXPECT_EQ(pixel(300, 300)[0], 300 % 256);
    // Clip row 300 is photo row 400, which is stored as 400 % 256 = 144.
    EXPECT_EQ(pixel(300, 300)[1], (100 + 300) % 256);
    EXPECT_EQ(pixel(300, 300)[2], 7);
    EXPECT_EQ(pixel(300, 300)[3], 255);
    EXPECT_EQ(pixel(10, 300)[0], 10);
    EXPECT_EQ(pixel(300, 5)[1], (100 + 5) % 256);
    // Points outside the disc are transparent. (30, 30) is about 382 from the clip's centre, well
    // beyond the radius of 300.
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{0, 0}, {599, 0}, {0, 599}, {599, 599}, {30, 30}})
        EXPECT_EQ(pixel(x, y)[3], 0) << x << "," << y;
}

TEST_F(HeadClipViewTest, ARadiusChangedAfterTheLastRedrawNeverReadsOutsideThePhoto) {
    HeadClipView* crop = openCrop(photoPath());
    ModelFingers::down({{1, over(crop, 300, 400)}});
    step();
    // Brings the centre to (120, 120), as close to the corner as radius 120 allows.
    ModelFingers::move({{1, over(crop, 0, 0)}});
    ModelFingers::up({{1, over(crop, 0, 0)}});
    ASSERT_EQ(crop->centreX(), 120);
    // Two moves in one frame: the first redraws, the second only grows the radius.
    const tv::Vec2 corner = over(crop, 120, 120);
    ModelFingers::down({{1, corner}, {2, corner + tv::Vec2(100, 0)}});
    step();
    ModelFingers::move({{1, corner}, {2, corner + tv::Vec2(100, 0)}});
    // The fingers part by 300 more, so 120 + 300 is limited to 300 while the centre stays at 120.
    // The disc now reaches from -180 to 420, and reading the photo there would leave its pixels.
    ModelFingers::move({{1, corner}, {2, corner + tv::Vec2(400, 0)}});
    ModelFingers::up({{1, corner}, {2, corner + tv::Vec2(400, 0)}});
    ASSERT_EQ(crop->radius(), 300);
    ASSERT_EQ(crop->centreX(), 120) << "not redrawn yet";
    // Saving has to pull the centre in to (300, 300) before it reads any pixel.
    ASSERT_EQ(crop->saveClipFile(), 1);
    tv::Image clip;
    ASSERT_TRUE(clip.loadFileFullResolution(HeadClipView::clipPath(), 1'000'000));
    EXPECT_EQ(clip.width(), 600);
    // The disc moved back inside: its top left is the photo's.
    EXPECT_EQ(clip.data()[(300 * 600 + 2) * 4], 2);
    EXPECT_EQ(clip.data()[(2 * 600 + 300) * 4 + 1], 2);
}

TEST_F(HeadClipViewTest, APhotoThatCannotBeUsedLeavesTheScreenUsable) {
    struct Case {
        std::string photo;
        const char* message;
    };
    const std::string grey = writablePath() + "grey.png";
    ASSERT_TRUE(writePhoto(grey, 600, 800, tv::PixelFormat::Grey));
    const std::string broken = writablePath() + "broken.png";
    tv::FileUtils::getInstance()->writeStringToFile("not a photo", broken);
    // The log line from the broken file is announced beforehand as expected.
    tvtest::expectLog("neither PNG nor JPEG");
    // The unreadable ones first: a photo that cannot be read shows no message.
    for (const Case& c : {Case{writablePath() + "missing.png", ""}, Case{broken, ""},
                          Case{grey, HeadClipView::kTooFewBits}}) {
        SCOPED_TRACE(c.photo);
        HeadClipView* crop = openCrop(c.photo);
        ASSERT_NE(crop, nullptr);
        const bool shown = crop->hasPhoto();
        // The grey photo is read and shown, yet it cannot be clipped; for it the select label
        // gives a message instead.
        EXPECT_EQ(shown, c.photo == grey);
        EXPECT_EQ(widgetAt("Label_shibai")->isVisible(), !shown);
        // A drag without a photo must do nothing harmful, as there is no mask or radius to work
        // with.
        ModelFingers::down({{1, tv::Vec2(360, 680)}});
        step();
        ModelFingers::move({{1, tv::Vec2(300, 600)}});
        ModelFingers::up({{1, tv::Vec2(300, 600)}});
        tap("Label_xuanqu");
        EXPECT_EQ(currentId(), ViewId::HeadClipView);
        EXPECT_EQ(messageText(), c.message);
        // A refused selection must leave no clip file behind.
        EXPECT_FALSE(tv::FileUtils::getInstance()->isFileExist(HeadClipView::clipPath()));
        tap("Label_quxiao");
        EXPECT_EQ(currentId(), ViewId::MyInfoView);
        stepFor(2);
    }
}

TEST(HeadClipDrawingTest, TheDiscAndItsSpansStayInsideTheBuffer) {
    constexpr int kSize = 9;
    // Guard bytes on both sides catch a write outside the buffer.
    std::vector<uint8_t> memory((kSize * kSize + 2) * 4, 0xAB);
    uint8_t* buffer = memory.data() + 4;
    HeadClipDrawing::DrawRect(0, 0, kSize, kSize, buffer, kSize, kSize, {0, 0, 0, 0});
    // A radius of 6 around (1, 1) reaches beyond the left and top edges, so the drawing has to cut
    // it off there.
    HeadClipDrawing::Draw_round32(1, 1, 6, buffer, kSize, kSize, {255, 255, 255, 255});
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(memory[static_cast<size_t>(i)], 0xAB);
        EXPECT_EQ(memory[memory.size() - 1 - static_cast<size_t>(i)], 0xAB);
    }
    EXPECT_EQ(buffer[(1 * kSize + 1) * 4 + 3], 255);
    // (8, 8) is about 9.9 from the centre and keeps the cleared value.
    EXPECT_EQ(buffer[(8 * kSize + 8) * 4 + 3], 0);
    struct Span {
        int x0, x1, y;
        int result;
    };
    // The first four spans lie wholly left of, right of, below and above the buffer and give -1.
    // The last has its ends swapped and starts at -3; it is still drawn, over columns 0 to 6, and
    // gives 1.
    for (const Span& span : {Span{-5, -1, 0, -1}, Span{9, 12, 0, -1}, Span{0, 4, 9, -1},
                             Span{0, 4, -1, -1}, Span{6, -3, 2, 1}}) {
        EXPECT_EQ(HeadClipDrawing::Draw_line32(span.x0, span.x1, span.y, buffer, kSize, kSize,
                                               {1, 2, 3, 4}),
                  span.result);
    }
    // Column 9 is the first one outside a width of 9; (8, 8) below is the last pixel inside.
    EXPECT_EQ(HeadClipDrawing::Draw_pixel32(9, 0, buffer, kSize, kSize, {}), -1);
    EXPECT_EQ(HeadClipDrawing::Draw_pixel32(8, 8, buffer, kSize, kSize, {1, 1, 1, 1}), 1);
}

}  // namespace
