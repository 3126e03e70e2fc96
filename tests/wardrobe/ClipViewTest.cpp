/*
 * Drives the cut-out editor by synthetic touches sent through the event dispatcher, then reads
 * back the mask, brush, zoom, widgets and saved file. A pen stroke paints white and records
 * samples; its lift turns the paint into selection and adds pixels of the sampled colour nearby;
 * the next button joins mask and photo into a PNG. The touch helpers run a frame after their
 * touches. The usual photo has two flat colours divided at column 150, so a pixel's column tells
 * its colour. The last test calls the file writer without a screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataCenter.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/FileUtils.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"
#include "support/ScreenFixture.h"
#include "wardrobe/ClipFile.h"
#include "wardrobe/ClipFileWriter.h"
#include "wardrobe/ClipView.h"

namespace tvtest {
namespace {

constexpr tv::Color4B kLeft{10, 200, 30, 255};
constexpr tv::Color4B kRight{200, 40, 40, 255};
// The 300 x 400 photo fits its frame as it is: centred at (360, 705) of the world.
constexpr float kPhotoLeft = 210;
constexpr float kPhotoTop = 905;

// Mask rows count downward while world y grows upward, hence the minus. The corner comes from the
// centre: 360 - 150 = 210 and 705 + 200 = 905, so mask point (12, 34) is world (222, 871). This
// holds only while the photo is neither zoomed nor moved.
tv::Vec2 worldOf(int maskX, int maskY) {
    return tv::Vec2(kPhotoLeft + static_cast<float>(maskX), kPhotoTop - static_cast<float>(maskY));
}

// Left half one colour, right half another.
bool writePhoto(const std::string& path, int width, int height, tv::PixelFormat format) {
    const int bytes = tv::bytesPerPixel(format);
    std::vector<uint8_t> pixels(size_t(width) * height * bytes, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const tv::Color4B colour = x < width / 2 ? kLeft : kRight;
            uint8_t* pixel = &pixels[(size_t(y) * width + x) * bytes];
            const uint8_t channels[] = {colour.r, colour.g, colour.b, 255};
            // Rgb takes the first three channels, Rgba the opaque alpha as well; a fourth write
            // for Rgb would spill into the next pixel.
            for (int c = 0; c < bytes; ++c) pixel[c] = channels[c];
        }
    }
    tv::Image image;
    return image.initPixels(width, height, format, std::move(pixels)) && image.savePng(path);
}

class ClipViewTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        standIn({ViewId::YiGuiView, ViewId::PreviewClipView});
        m_photo = writablePath() + "garment.png";
        ASSERT_TRUE(writePhoto(m_photo, 300, 400, tv::PixelFormat::Rgb));
        // The editor finds its photo through this path, so it is set before openEditor is called.
        // The wardrobe screen is opened first to be the one that leaving the editor returns to.
        DataCenter::getInstance()->m_photoPath = m_photo;
        open(ViewId::YiGuiView);
    }

    ClipView* openEditor() { return openAs<ClipView>(ViewId::ClipView); }

    tv::EventDispatcher* touches() { return tv::Director::getInstance()->eventDispatcher(); }

    // One finger from a mask point to others, lifted at the last.
    void stroke(const std::vector<tv::Vec2>& points, bool lift = true) {
        // Ids start at 500 and go up, clear of the 1, 2, 7 and 8 that tests pass by hand. After a
        // stroke with lift false, m_finger - 1 is the finger still down, which lets a test end it
        // later.
        const int id = m_finger++;
        touches()->dispatchTouchBegan(id, points.front());
        for (size_t i = 1; i < points.size(); ++i) touches()->dispatchTouchMoved(id, points[i]);
        if (lift) touches()->dispatchTouchEnded(id, points.back());
        step();
    }

    void pressDown(const std::string& path) {
        tv::Widget* widget = widgetAt(path);
        ASSERT_NE(widget, nullptr) << path;
        const tv::Size size = widget->contentSize();
        const tv::Vec2 centre =
            widget->convertToWorldSpace(tv::Vec2(size.width / 2, size.height / 2));
        const int id = m_finger++;
        touches()->dispatchTouchBegan(id, centre);
        touches()->dispatchTouchEnded(id, centre);
        step();
    }

    std::string m_photo;
    int m_finger = 500;
};

TEST_F(ClipViewTest, StartsWithAClearMaskOfThePhotosSizeAndTheMiddlePen) {
    ClipView* clip = openEditor();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->mask().width(), 300);
    EXPECT_EQ(clip->mask().height(), 400);
    EXPECT_EQ(clip->mask().pixel(150, 200), ClipMask::kEraseColour);
    EXPECT_EQ(clip->committedSize(), 6);
    EXPECT_EQ(clip->chosenSize(), 6);
    EXPECT_EQ(clip->brushRadius(), static_cast<unsigned>(clip->penRadius(6)));
    EXPECT_EQ(clip->toolMode(), ClipBrush::kPen);
    EXPECT_EQ(clip->cursor()->color(), ClipView::kPenTint);
    // Sizes reach from 0 to 11 on this bar, and 6 * 100 / 11 in whole numbers is 54.
    EXPECT_EQ(dynamic_cast<tv::Slider*>(widgetAt("Panel_gongju2/Slider_30"))->getPercent(), 54);
    EXPECT_EQ(textAt("Panel_gongju2/Label_36"), "6");
    EXPECT_EQ(clip->overlay()->position(), clip->photoSprite()->position());
    EXPECT_EQ(clip->maskPointAt(worldOf(12, 34)), (PointColor{12, 34}));
    EXPECT_EQ(widgetAt("Panel_gongju/Image_huabi")->opacity(), 255);
    EXPECT_EQ(widgetAt("Panel_gongju/Image_xiangpica")->opacity(), 128);
}

TEST_F(ClipViewTest, APenStrokePaintsAndItsLiftSelectsTheColourUnderIt) {
    ClipView* clip = openEditor();
    ASSERT_NE(clip, nullptr);
    // The finger stays down, since the lift would recolour the white paint before it can be
    // checked. All three points lie left of column 150, so only the left colour is sampled.
    stroke({worldOf(100, 100), worldOf(140, 100), worldOf(140, 160)}, false);
    EXPECT_EQ(clip->mask().pixel(140, 160), ClipMask::kPaintColour) << "white until the lift";
    EXPECT_EQ(clip->mask().pixel(140, 130), ClipMask::kPaintColour) << "discs along the move";
    EXPECT_EQ(clip->cursor()->position(),
              widgetAt("Panel_yifu")->convertToNodeSpace(worldOf(140, 160)));
    // The samples gathered while painting are what the lift selects by; it uses them up, as the
    // empty list after it shows.
    ASSERT_FALSE(clip->brush().samples().empty());
    touches()->dispatchTouchEnded(m_finger - 1, worldOf(140, 160));
    step();
    EXPECT_TRUE(clip->brush().samples().empty());
    // Paint turns into selection, over either colour.
    EXPECT_EQ(clip->mask().pixel(140, 160), ClipMask::kSelectionColour);
    // Column 155 has the right colour, yet the disc round column 140 reached it: painted pixels
    // are selected whatever the photo shows there.
    EXPECT_EQ(clip->mask().pixel(155, 160), ClipMask::kSelectionColour);
    // The stroke's colour is selected around it; the other colour, and pixels beyond 50 of the
    // stroke, are not.
    EXPECT_EQ(clip->mask().pixel(100, 180), ClipMask::kSelectionColour);
    // Column 180 is within 50 of the stroke's column 140 but has the right colour, which was not
    // sampled. Pixel (60, 260) has the sampled colour but lies below row 160 + 50 = 210, the
    // furthest the selection's box can reach.
    EXPECT_EQ(clip->mask().pixel(180, 150), ClipMask::kEraseColour);
    EXPECT_EQ(clip->mask().pixel(60, 260), ClipMask::kEraseColour);
    // The overlay shows the mask the next frame.
    step();
    const tv::Texture* shown = clip->overlay()->picture().texture();
    ASSERT_NE(shown, nullptr);
    // Row 180, column 100 of a picture 300 wide with four bytes a pixel: (54000 + 100) * 4 + 3 =
    // 216403 is the alpha byte, about half opaque.
    EXPECT_EQ(shown->rgba()[(size_t(180) * 300 + 100) * 4 + 3], 128);
}

TEST_F(ClipViewTest, TheEraserClearsAndAddsNoSamples) {
    ClipView* clip = openEditor();
    ASSERT_NE(clip, nullptr);
    stroke({worldOf(40, 100), worldOf(100, 100)});
    ASSERT_EQ(clip->mask().pixel(100, 100), ClipMask::kSelectionColour);
    pressDown("Panel_gongju/Image_xiangpica");
    EXPECT_EQ(clip->toolMode(), ClipBrush::kEraser);
    EXPECT_EQ(clip->cursor()->color(), ClipView::kEraserTint);
    EXPECT_EQ(widgetAt("Panel_gongju/Image_xiangpica")->opacity(), 255);
    stroke({worldOf(100, 60), worldOf(100, 140)}, false);
    EXPECT_TRUE(clip->brush().samples().empty());
    EXPECT_EQ(clip->mask().pixel(100, 100), ClipMask::kEraseColour);
    touches()->dispatchTouchEnded(m_finger - 1, worldOf(100, 140));
    step();
    EXPECT_EQ(clip->mask().pixel(100, 100), ClipMask::kEraseColour) << "the lift selects nothing";
    pressDown("Panel_gongju/Image_huabi");
    EXPECT_EQ(clip->toolMode(), ClipBrush::kPen);
}

TEST_F(ClipViewTest, SmallMovesPaintNothing) {
    ClipView* clip = openEditor();
    ASSERT_NE(clip, nullptr);
    const tv::Vec2 cursor = clip->cursor()->position();
    std::vector<tv::Vec2> crawl;
    // Twenty points 4 apart cover 76 pixels together, yet each single move stays small: the steps
    // of a slow drag do not add up to a stroke. Tests that want paint jump 30 points or more in
    // one move.
    for (int i = 0; i < 20; ++i) crawl.push_back(worldOf(50 + i * 4, 100));
    stroke(crawl);
    EXPECT_EQ(clip->mask().pixel(90, 100), ClipMask::kEraseColour);
    EXPECT_EQ(clip->cursor()->position(), cursor);
}

TEST_F(ClipViewTest, TwoFingersZoomBetweenOneAndThreeAndTheBrushFollows) {
    ClipView* clip = openEditor();
    ASSERT_NE(clip, nullptr);
    touches()->dispatchTouchBegan(1, worldOf(100, 200));
    touches()->dispatchTouchBegan(2, worldOf(200, 200));
    // The fingers' gap grows from 100 to 400. The 300 gained equal the photo's width on the
    // screen, which adds 1 to the zoom: 1 + 300 / 300 = 2.
    touches()->dispatchTouchMoved(2, worldOf(500, 200));
    step();
    EXPECT_FLOAT_EQ(clip->zoom().zoom(), 2.0f);
    EXPECT_FLOAT_EQ(clip->photoSprite()->scale(), 2.0f);
    EXPECT_FLOAT_EQ(clip->overlay()->scale(), 2.0f);
    // A gap of 2400 would give 1 + 2300 / 300, about 8.7, so here the upper limit of 3 decides.
    touches()->dispatchTouchMoved(2, worldOf(2500, 200));
    step();
    EXPECT_FLOAT_EQ(clip->zoom().zoom(), 3.0f);
    touches()->dispatchTouchEnded(1, worldOf(100, 200));
    touches()->dispatchTouchEnded(2, worldOf(2500, 200));
    step();
    EXPECT_EQ(clip->mask().pixel(100, 200), ClipMask::kEraseColour) << "a pinch paints nothing";
    // At zoom 3 the disc is a third of the brush's radius in the photo's pixels.
    const tv::Vec2 from = clip->overlay()->convertToWorldSpace(tv::Vec2(100, 200));
    // Not lifted, because the lift would select the same colour around the stroke and hide the
    // disc's edge. Moving straight up keeps the disc centres in one column, so the reach to the
    // right is the radius alone.
    stroke({from, from + tv::Vec2(0, 30)}, false);
    const PointColor hit = clip->maskPointAt(from + tv::Vec2(0, 30));
    const int third = static_cast<int>(clip->brushRadius() / 3.0f);
    EXPECT_TRUE(clip->mask().pixel(hit.x + third, hit.y).a);
    EXPECT_FALSE(clip->mask().pixel(hit.x + third + 2, hit.y).a);
}

TEST_F(ClipViewTest, TheSizeBarPicksConfirmsAndCancels) {
    ClipView* clip = openEditor();
    ASSERT_NE(clip, nullptr);
    pressDown("Panel_gongju/Image_huabidaxiao");
    // The two bars change places over time; 0.7 seconds of frames let that finish before
    // visibility is read.
    stepFor(0.7f);
    ASSERT_TRUE(widgetAt("Panel_gongju2")->isVisible());
    EXPECT_FALSE(widgetAt("Panel_gongju")->isVisible());
    auto* slider = dynamic_cast<tv::Slider*>(widgetAt("Panel_gongju2/Slider_30"));
    // The far end of the bar is the largest size, 11. The brush follows the touch at once, while
    // the committed size is still 6 and is what a cancel goes back to.
    const tv::Vec2 end = slider->convertToWorldSpace(
        tv::Vec2(slider->contentSize().width, slider->contentSize().height / 2));
    touches()->dispatchTouchBegan(7, end);
    touches()->dispatchTouchEnded(7, end);
    step();
    EXPECT_EQ(clip->chosenSize(), 11);
    EXPECT_EQ(clip->brushRadius(), static_cast<unsigned>(clip->penRadius(11)));
    EXPECT_EQ(textAt("Panel_gongju2/Label_36"), "11");
    // Cancel restores the size committed before.
    ASSERT_TRUE(tap("Panel_gongju2/Image_no"));
    EXPECT_EQ(clip->committedSize(), 6);
    EXPECT_EQ(clip->brushRadius(), static_cast<unsigned>(clip->penRadius(6)));
    EXPECT_EQ(slider->getPercent(), 54);
    stepFor(0.7f);
    EXPECT_TRUE(widgetAt("Panel_gongju")->isVisible());
    // Confirm keeps the size chosen last; a cancel after it keeps the confirmed size.
    pressDown("Panel_gongju/Image_huabidaxiao");
    stepFor(0.7f);
    slider->setPercent(0);
    touches()->dispatchTouchBegan(8, slider->convertToWorldSpace(tv::Vec2(0, 10)));
    touches()->dispatchTouchEnded(8, slider->convertToWorldSpace(tv::Vec2(0, 10)));
    step();
    ASSERT_TRUE(tap("Panel_gongju2/Image_yes"));
    EXPECT_EQ(clip->committedSize(), 0);
    stepFor(0.7f);
    pressDown("Panel_gongju/Image_huabidaxiao");
    stepFor(0.7f);
    ASSERT_TRUE(tap("Panel_gongju2/Image_no"));
    EXPECT_EQ(clip->brushRadius(), static_cast<unsigned>(clip->penRadius(0)));
}

TEST_F(ClipViewTest, NextWritesTheCutOutAndShowsThePreview) {
    ClipView* clip = openEditor();
    ASSERT_NE(clip, nullptr);
    stroke({worldOf(40, 100), worldOf(90, 100)});
    ASSERT_EQ(clip->mask().pixel(90, 100), ClipMask::kSelectionColour);
    pressDown("Panel_daohang/Label_yulan");
    EXPECT_EQ(currentId(), ViewId::PreviewClipView);
    tv::Image cutOut;
    ASSERT_TRUE(cutOut.loadFileFullResolution(ClipFile::path(), 1 << 20));
    EXPECT_EQ(cutOut.width(), 300);
    EXPECT_EQ(cutOut.height(), 400);
    ASSERT_EQ(cutOut.bytesPerPixel(), 4);
    const auto pixelAt = [&cutOut](int x, int y) {
        const uint8_t* p = cutOut.data() + (size_t(y) * 300 + x) * 4;
        return tv::Color4B{p[0], p[1], p[2], p[3]};
    };
    // A selected pixel takes the photo's own colour with full alpha, not the mask's selection
    // colour; an unselected one loses its colour as well as its alpha.
    EXPECT_EQ(pixelAt(90, 100), kLeft);
    EXPECT_EQ(pixelAt(200, 100), (tv::Color4B{0, 0, 0, 0}));
}

TEST_F(ClipViewTest, AnUntouchedMaskSavesAFullyTransparentCutOut) {
    ASSERT_NE(openEditor(), nullptr);
    pressDown("Panel_daohang/Label_yulan");
    EXPECT_EQ(currentId(), ViewId::PreviewClipView);
    tv::Image cutOut;
    ASSERT_TRUE(cutOut.loadFileFullResolution(ClipFile::path(), 1 << 20));
    EXPECT_EQ(cutOut.width(), 300);
    bool anyAlpha = false;
    for (size_t i = 3; i < cutOut.pixels().size(); i += 4) anyAlpha |= cutOut.pixels()[i] != 0;
    EXPECT_FALSE(anyAlpha);
}

TEST_F(ClipViewTest, PhotosThatCannotBeCutOutGoBackWithTheirMessage) {
    const std::string grey = writablePath() + "grey.png";
    tv::Image image;
    ASSERT_TRUE(image.initPixels(20, 20, tv::PixelFormat::Grey, std::vector<uint8_t>(400, 90)));
    ASSERT_TRUE(image.savePng(grey));
    const std::string broken = writablePath() + "broken.png";
    ASSERT_TRUE(tv::FileUtils::getInstance()->writeStringToFile("not a picture", broken));
    struct Row {
        std::string path;
        const char* message;
    };
    // The grey file is a readable PNG refused for its format, the broken one cannot be decoded;
    // both give the same message, while a path without a file has its own.
    const Row rows[] = {{writablePath() + "missing.png", ClipView::kNoPhotoText},
                        {grey, ClipView::kBadPhotoText},
                        {broken, ClipView::kBadPhotoText}};
    expectLog("neither PNG nor JPEG");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        DataCenter::getInstance()->m_photoPath = row.path;
        ClipView* clip = openEditor();
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(messageText(), row.message);
        EXPECT_TRUE(clip->mask().isEmpty());
        // With an empty mask neither a stroke nor the next button leads anywhere; the editor stays
        // until its timed return, which has to finish before the next row opens it again.
        stroke({worldOf(10, 10), worldOf(60, 60)});
        pressDown("Panel_daohang/Label_yulan");
        EXPECT_EQ(currentId(), ViewId::ClipView) << "nothing to save";
        stepFor(1.1f);
        EXPECT_EQ(currentId(), ViewId::YiGuiView);
    }
}

TEST_F(ClipViewTest, APhotoThatChangedBeforeSavingStaysOnTheEditor) {
    ClipView* clip = openEditor();
    ASSERT_NE(clip, nullptr);
    // The editor has already read the photo, but saving reads the file again. The three saves find
    // it missing, then grey at the right size, then in colour at 200 x 400 against a mask of 300 x
    // 400, so each is stopped for a different reason.
    ASSERT_TRUE(tv::FileUtils::getInstance()->removeFile(m_photo));
    expectLog("cannot read the file");
    expectLog("clip photo is now 200x400");
    pressDown("Panel_daohang/Label_yulan");
    EXPECT_EQ(currentId(), ViewId::ClipView);
    EXPECT_FALSE(tv::FileUtils::getInstance()->isFileExist(ClipFile::path()));
    tv::Image grey;
    ASSERT_TRUE(grey.initPixels(300, 400, tv::PixelFormat::Grey, std::vector<uint8_t>(120000, 5)));
    ASSERT_TRUE(grey.savePng(m_photo));
    pressDown("Panel_daohang/Label_yulan");
    EXPECT_EQ(currentId(), ViewId::ClipView);
    EXPECT_EQ(messageText(), ClipView::kLowBitsText);
    ASSERT_TRUE(writePhoto(m_photo, 200, 400, tv::PixelFormat::Rgb));
    pressDown("Panel_daohang/Label_yulan");
    EXPECT_EQ(currentId(), ViewId::ClipView) << "a photo of another size is not this mask's";
}

TEST_F(ClipViewTest, LeavingReleasesThePhotoAndTheMaskEvenWhenTheFileIsGone) {
    // This reference keeps the view alive after its screen is left, so that the released photo and
    // mask can still be looked at.
    tv::RefPtr<ClipView> clip = openEditor();
    ASSERT_TRUE(clip);
    ASSERT_FALSE(clip->photo().isEmpty());
    ASSERT_TRUE(tv::FileUtils::getInstance()->removeFile(m_photo));
    pressBack();
    EXPECT_EQ(currentId(), ViewId::YiGuiView);
    EXPECT_TRUE(clip->photo().isEmpty());
    EXPECT_TRUE(clip->mask().isEmpty());
    EXPECT_EQ(clip->overlay(), nullptr);
}

TEST(ClipFileWriter, WritesWholeFilesOrNothing) {
    const std::string folder = ::testing::TempDir();
    const std::string photo = folder + "/writer-photo.png";
    ASSERT_TRUE(writePhoto(photo, 4, 2, tv::PixelFormat::Rgba));
    ClipMask mask;
    ASSERT_TRUE(mask.create(4, 2));
    mask.Draw_pixel32(1, 1, ClipMask::kSelectionColour);
    const std::string target = folder + "/writer-clip.png";
    // The photo has 4 * 2 = 8 pixels: the limit of 100 lets it through, the limit of 4 further
    // down does not.
    EXPECT_EQ(ClipFileWriter::save(mask, photo, target, 100), ClipFileWriter::Result::kSaved);
    tv::Image clip;
    ASSERT_TRUE(clip.loadFileFullResolution(target, 100));
    // Pixel (1, 1) starts at byte (1 * 4 + 1) * 4 = 20, so 23 is its alpha and 20 its red; byte 3
    // is the alpha of the unselected pixel (0, 0).
    EXPECT_EQ(clip.pixels()[(1 * 4 + 1) * 4 + 3], 255);
    EXPECT_EQ(clip.pixels()[(1 * 4 + 1) * 4 + 0], kLeft.r);
    EXPECT_EQ(clip.pixels()[3], 0);
    // Too many pixels, or a target that cannot be written, writes nothing.
    expectLog("over the limit");
    expectLog("cannot create");
    expectLog("not written");
    EXPECT_EQ(ClipFileWriter::save(mask, photo, target, 4),
              ClipFileWriter::Result::kPhotoUnreadable);
    EXPECT_EQ(ClipFileWriter::save(mask, photo, folder + "/no/such/folder/clip.png", 100),
              ClipFileWriter::Result::kWriteFailed);
}

}  // namespace
}  // namespace tvtest
