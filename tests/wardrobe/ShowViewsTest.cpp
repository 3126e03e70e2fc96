/*
 * Checks two full-screen picture screens, one asking for its photo by order id and one by user id,
 * and a garment detail panel that lies over another screen. A test opens one of them, compares the
 * id in its request, then feeds an answer and, where the picture itself matters, finishes the
 * download. The picture screens share a menu opened by a long press, through which a photo is kept
 * or shared. The menu closes after either choice, so a test must press again before its next tap.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/TipsManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/FileUtils.h"
#include "platform/share/DesktopShareKit.h"
#include "platform/ui/ImageView.h"
#include "protocol/Cmd.h"
#include "support/ScreenFixture.h"
#include "wardrobe/BodyShowView.h"
#include "wardrobe/HeadShowView.h"
#include "wardrobe/PictureFiles.h"
#include "wardrobe/YifuInfoView.h"

namespace {

const std::string kPhoto = "http://img.test/show/photo.jpg";

class ShowViewsTest : public tvtest::ScreenFixture {
protected:
    void TearDown() override {
        // The share kit is a single shared instance that remembers the last share. It goes before
        // the base teardown so that the next test starts without it.
        tv::ShareKit::destroyInstance();
        ScreenFixture::TearDown();
    }
    BodyShowView* openBodyShow() {
        auto* show = openAs<BodyShowView>(ViewId::BodyShowView, tv::Value("DP201506010001"));
        EXPECT_NE(show, nullptr);
        return show;
    }
    void answerBodyShow(const std::string& url, const std::string& date = "2015-06-01") {
        ASSERT_TRUE(answer(Cmd::kBodyShow, R"({"responseCode":1,"orderMap":{"date":")" + date +
                                               R"(","imageUrl":")" + url + R"("}})"));
    }
    // A finger held on the screen's picture for `seconds`, lifted at `liftAt` (the press point
    // when not given).
    void press(float seconds, const tv::Vec2& at = tv::Vec2(360, 600)) {
        tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
        // Both events carry the same touch id, so they belong to one finger. The time in between
        // is stepped through, which lets the hold timer run before the finger lifts.
        dispatcher->dispatchTouchBegan(7, at);
        stepFor(seconds);
        dispatcher->dispatchTouchEnded(7, at);
    }
    bool menuShown() const { return widgetAt("Panel_main4")->isVisible(); }
    static std::string kept(const std::string& url) { return PictureFiles::keptPath(url); }
};

TEST_F(ShowViewsTest, TheBodyShowAsksForTheOrdersPhotoAndShowsItFittedUnderItsDate) {
    BodyShowView* show = openBodyShow();
    EXPECT_EQ(requestMember(Cmd::kBodyShow, "orderId"), "DP201506010001");
    EXPECT_FALSE(menuShown());
    answerBodyShow(kPhoto);
    EXPECT_EQ(textAt("Panel_daohang/Label_biaoti"), "2015-06-01");
    EXPECT_EQ(show->imageUrl(), kPhoto);
    completeDownload(kPhoto, 400, 800);
    auto* picture = dynamic_cast<tv::ImageView*>(widgetAt("Image_quanping"));
    EXPECT_EQ(picture->textureName(), ViewBase::imageCachePath(kPhoto));
    // A 400 x 800 picture in the 720 x 1080 box: as high as the box, half as wide.
    EXPECT_EQ(picture->contentSize(), tv::Size(540, 1080));
}

TEST_F(ShowViewsTest, PicturesThatAreNoJpgOrPngAreNotShown) {
    openBodyShow();
    // The extension is compared with its case, so .JPG is refused just like .gif, and neither
    // address starts a download.
    for (const char* url : {"http://img.test/show/photo.JPG", "http://img.test/show/photo.gif"}) {
        answerBodyShow(url);
        EXPECT_EQ(downloads().urls().size(), 0u) << url;
    }
}

TEST_F(ShowViewsTest, APressHeldPastHalfASecondOpensTheMenuAndAShorterOrLostOneDoesNot) {
    openBodyShow();
    press(0.25f);
    // A whole second passes after the release to show that no timer left running opens the menu
    // late.
    stepFor(1);
    EXPECT_FALSE(menuShown()) << "released before the second tick";
    // A finger that slides off the picture and lifts there is cancelled: no press.
    tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
    dispatcher->dispatchTouchBegan(8, tv::Vec2(360, 600));
    // The finger moves 660 units along y, far enough to leave the picture, and lifts there instead
    // of returning.
    dispatcher->dispatchTouchMoved(8, tv::Vec2(360, 1260));
    dispatcher->dispatchTouchEnded(8, tv::Vec2(360, 1260));
    stepFor(1);
    EXPECT_FALSE(menuShown());
    press(0.7f);
    EXPECT_TRUE(menuShown());
    // The menu has to be closed again, otherwise the next press could not prove that it opens it.
    tap("Panel_main4/Button_quxiao");
    EXPECT_FALSE(menuShown());
    press(1.5f);
    EXPECT_TRUE(menuShown()) << "held longer: opened once";
}

TEST_F(ShowViewsTest, KeepingThePhotoIsSuccessOnlyOnceItIsCopied) {
    openBodyShow();
    press(0.7f);
    // No answer and no file exist yet, so keeping must report a failure. The menu closes all the
    // same.
    tap("Panel_main4/Button_baocun");
    EXPECT_EQ(messageText(), PictureShowView::kKeepFailed) << "nothing has arrived yet";
    EXPECT_FALSE(menuShown());
    answerBodyShow(kPhoto);
    // From here the photo lies in the image cache, which is the source that keeping copies from.
    completeDownload(kPhoto, 400, 800);
    stepFor(1.5f);
    press(0.7f);
    tap("Panel_main4/Button_baocun");
    EXPECT_EQ(messageText(), PictureShowView::kKept);
    tv::FileUtils* files = tv::FileUtils::getInstance();
    // The contents are compared, not just the existence of the file, so an empty or partial copy
    // would fail.
    EXPECT_EQ(files->getStringFromFile(kept(kPhoto)),
              files->getStringFromFile(ViewBase::imageCachePath(kPhoto)));
}

TEST_F(ShowViewsTest, SharingHandsThePhotosAddressToTheShareGlue) {
    openBodyShow();
    press(0.7f);
    tap("Panel_main4/Button_fenxiang");
    // The cast gives null if the glue is of another kind, and the assertion then ends the test
    // before the last share is read.
    auto* kit = dynamic_cast<tv::DesktopShareKit*>(tv::ShareKit::instance());
    ASSERT_NE(kit, nullptr);
    // Sharing before the answer still reaches the glue, but with an empty picture address.
    EXPECT_EQ(kit->lastShare()->imagePath, "") << "before the answer";
    answerBodyShow(kPhoto);
    // The menu closed after the first share, so it takes another long press to reach the button
    // again.
    press(0.7f);
    tap("Panel_main4/Button_fenxiang");
    // What is handed over is the photo's web address from the answer, not the path of a cached
    // file, and no download is needed for it.
    EXPECT_EQ(kit->lastShare()->imagePath, kPhoto);
    EXPECT_FALSE(menuShown());
}

TEST_F(ShowViewsTest, TheHeadShowShowsThePreviewTwiceAndItsKeepButtonIsNoBackButton) {
    standIn({ViewId::FirstPageView});
    // This screen lies underneath so that the real back button has somewhere to lead at the end.
    open(ViewId::FirstPageView);
    auto* show = openAs<HeadShowView>(ViewId::HeadShowView, tv::Value(1001));
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(requestMember(Cmd::kHeadShow, "userId"), "1001");
    ASSERT_TRUE(answer(Cmd::kHeadShow, R"({"responseCode":1,"photo":"http://img.test/head/p.png",)"
                                       R"("preview":""})"));
    // No preview: the photo stands in for it, in both pictures.
    const std::string photo = "http://img.test/head/p.png";
    // Both pictures wait for the same address, so the single download below serves the two of
    // them.
    EXPECT_EQ(show->waitingWidgetCount(photo), 2u);
    completeDownload(photo, 120, 120);
    // The square 120 x 120 photo is enlarged to 600 x 600, so small pictures are scaled up as well
    // as large ones down.
    EXPECT_EQ(widgetAt("Image_2")->contentSize(), tv::Size(600, 600));
    press(0.7f, tv::Vec2(360, 640));
    ASSERT_TRUE(menuShown());
    tap("Panel_main4/Button_tousu");
    // Keeping the photo must leave the screen open; only Btn_back further down leads out of it.
    EXPECT_EQ(currentId(), ViewId::HeadShowView);
    EXPECT_EQ(messageText(), PictureShowView::kKept);
    EXPECT_TRUE(tv::FileUtils::getInstance()->isFileExist(kept(photo)));
    tap("Panel_daohang/Btn_back");
    EXPECT_EQ(currentId(), ViewId::FirstPageView);
}

TEST_F(ShowViewsTest, TheGarmentDetailShowsTheTagsAndAsManyStarsAsTheOwnersLove) {
    standIn({ViewId::FirstPageView});
    ViewBase* screen = open(ViewId::FirstPageView);
    struct Case {
        int love;
        int lit;
    };
    // A love of 3 lights three stars and 0 lights none, while 7 is more than the row holds and
    // stops at 5.
    for (const Case& c : {Case{3, 3}, Case{0, 0}, Case{7, 5}}) {
        SCOPED_TRACE(c.love);
        ViewBase* panel = open(ViewId::YifuInfoView, tv::Value(2001));
        ASSERT_NE(panel, nullptr);
        // While the panel is open the screen below ignores keys. Without that, one back key would
        // act on both.
        EXPECT_FALSE(screen->isKeyboardEnabled());
        EXPECT_EQ(requestMember(Cmd::kGarmentInfo, "apparelId"), "2001");
        EXPECT_EQ(textAt(panel->rootWidget(), "Panel_daohang/Label_biaoti"), YifuInfoView::kTitle);
        ASSERT_TRUE(answer(Cmd::kGarmentInfo,
                           R"({"responseCode":1,"apparelInfo":{"imageUrl":"http://img.test/g.png",)"
                           R"("type":"上衣","style":"修身","season":"春,秋","pattern":"纯色",)"
                           R"("loveDegree":)" +
                               std::to_string(c.love) + R"(,"priceInterval":"100-300"}})"));
        EXPECT_EQ(textAt(panel->rootWidget(), "Panel_leibie/Label_lei"), "上衣");
        EXPECT_EQ(textAt(panel->rootWidget(), "Panel_jijie/Label_jiage1"), "春,秋");
        EXPECT_EQ(textAt(panel->rootWidget(), "Panel_jiagequjian/Label_lei"), "100-300");
        int lit = 0;
        // The star widgets are numbered from 1 and carry the suffix _0. Only the number of lit
        // ones is counted, not their position.
        for (int n = 1; n <= YifuInfoView::kStars; ++n) {
            const std::string star = pictureAt(
                panel->rootWidget(), "Panel_xiaichengdu/Image_" + std::to_string(n) + "_0");
            if (star == YifuInfoView::kStarOn) ++lit;
        }
        EXPECT_EQ(lit, c.lit);
        EXPECT_TRUE(panel->isWaitingFor("http://img.test/g.png"));
        // The panel has to be gone before the next case opens its own, and the frame after the key
        // lets the removal finish.
        pressBack();
        step();
        EXPECT_EQ(ViewManger::getInstance()->getPanel(ViewId::YifuInfoView), nullptr);
        EXPECT_TRUE(screen->isKeyboardEnabled());
        EXPECT_EQ(currentId(), ViewId::FirstPageView) << "the back key went to the panel only";
    }
}

}  // namespace
