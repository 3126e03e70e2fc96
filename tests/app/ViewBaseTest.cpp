/*
 * Opens views through the view manager and checks what they do with widget lookups, tagged
 * children, remote pictures and the back key. The tests complete or fail a download themselves, so
 * everything between loadImage and completeDownload or failDownload is the waiting state, seen
 * through isWaitingFor and waitingWidgetCount. Key presses and taps are read back from the shared
 * journal, where entries end in the id of the view that acted. Tests that go back first open 3 and
 * then 35, because going back needs an earlier screen in the history.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTestViews.h"
#include "app/EventCenter.h"
#include "app/TipsManager.h"
#include "app/ViewBase.h"
#include "app/ViewManger.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/KeyCode.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureCache.h"
#include "platform/ui/Widget.h"
#include "support/AppTestFixture.h"
#include "support/LogCapture.h"

namespace {

constexpr const char* kUrl = "http://img.example.com/pic/a.png";

class ViewBaseTest : public tvtest::AppTestFixture {
protected:
    void SetUp() override {
        tvtest::AppTestFixture::SetUp();
        // Several tests compare the whole journal with an exact list, so an entry left from before
        // would fail them.
        apptest::journal().clear();
        // The casts in the tests rely on this split: 3 and 35 must build a NavView, 78 and 108 a
        // ProbeView.
        apptest::registerViews<apptest::NavView>({3, 35});
        apptest::registerViews<apptest::ProbeView>({78, 108});
    }
    // The current screen, with the test layout loaded.
    apptest::NavView* openNav(int id = 35) {
        // The cast gives null both when no view was built and when the view has another class, so
        // callers assert on the result before they use it.
        return dynamic_cast<apptest::NavView*>(ViewManger::getInstance()->showView(id));
    }
    tv::ImageView* image(ViewBase* view, const char* name) {
        return view->find<tv::ImageView>(name);
    }
};

struct PathRow {
    // Needs four strings in each row, since the loop reads names[0] to names[3] without looking at
    // the size; unused places hold "".
    std::vector<std::string> names;
    const char* found;  // name of the widget found, null for none
};

TEST_F(ViewBaseTest, GetWidgetFollowsAPathOfChildNames) {
    apptest::NavView* view = openNav();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->rootWidget(), nullptr);
    EXPECT_EQ(view->contentSize().width, 720);
    // The walk ends at the first empty name. In the third row the gap comes after Panel_daohang,
    // so Btn_back is not looked at and the panel itself is the result. An empty first name finds
    // nothing.
    const std::vector<PathRow> rows = {
        {{"Panel_daohang", "", "", ""}, "Panel_daohang"},
        {{"Panel_daohang", "Btn_back", "", ""}, "Btn_back"},
        {{"Panel_daohang", "", "Btn_back", ""}, "Panel_daohang"},
        {{"Image_2", "", "", ""}, "Image_2"},
        {{"", "Panel_daohang", "", ""}, nullptr},
    };
    for (const PathRow& row : rows) {
        tv::Widget* widget =
            view->getWidget(row.names[0], row.names[1], row.names[2], row.names[3]);
        if (!row.found) {
            EXPECT_EQ(widget, nullptr) << row.names[1];
            continue;
        }
        ASSERT_NE(widget, nullptr) << row.found;
        EXPECT_EQ(widget->name(), row.found);
    }
    // The cast selects the overload that starts from a given node; a null start gives null instead
    // of falling back to the root.
    EXPECT_EQ(view->getWidget(static_cast<tv::Node*>(nullptr), "Panel_daohang"), nullptr);
    tv::Widget* bar = view->getWidget("Panel_daohang");
    // A lookup that starts at the bar must reach the same object as the full path from the root,
    // hence the comparison of pointers and not of names.
    EXPECT_EQ(view->getWidget(bar, "Label_biaoti"),
              view->getWidget("Panel_daohang", "Label_biaoti"));
    EXPECT_NE(view->find<tv::Button>("Panel_daohang/Btn_back"), nullptr);
    EXPECT_EQ(view->find(bar, "Label_biaoti"), view->getWidget(bar, "Label_biaoti"));
}

TEST_F(ViewBaseTest, MissingWidgetIsReportedWithItsNameAndLayout) {
    apptest::NavView* view = openNav();
    ASSERT_NE(view, nullptr);
    // The message quotes the name that failed and the path walked so far, which is enough to find
    // the place in the layout.
    tvtest::expectLog(
        "no widget \"Btn_share\" below \"Panel_daohang\" in layout nav_test/nav_test.ExportJson");
    // Btn_share is missing, so the walk stops there and Image_icon is not searched for. That is
    // why a path with two unknown names logs one line.
    EXPECT_EQ(view->getWidget("Panel_daohang", "Btn_share", "Image_icon", ""), nullptr);
    tvtest::expectLog(
        "widget \"Panel_daohang/Label_biaoti\" in layout nav_test/nav_test.ExportJson is not a "
        "tv::ImageView");
    EXPECT_EQ(view->find<tv::ImageView>("Panel_daohang/Label_biaoti"), nullptr);
    // The wrong type above has its own message without the words "no widget", so the count stays
    // at 1.
    EXPECT_EQ(tvtest::LogCapture::instance().count("no widget"), 1);
}

TEST_F(ViewBaseTest, MissingLayoutGivesNoRoot) {
    apptest::ProbeView* view =
        dynamic_cast<apptest::ProbeView*>(ViewManger::getInstance()->showPanel(78));
    ASSERT_NE(view, nullptr);
    tvtest::expectLog("no_such_layout");
    // After a failed load the view stays usable: it has no root, and lookups on it return null.
    EXPECT_FALSE(view->createRootWidget("no_such_layout/no_such_layout.ExportJson"));
    EXPECT_EQ(view->rootWidget(), nullptr);
    EXPECT_EQ(view->getWidget("Panel_daohang"), nullptr);
}

TEST_F(ViewBaseTest, TagRegistryKeepsTheFirstWidgetOfATag) {
    apptest::NavView* view = openNav();
    ASSERT_NE(view, nullptr);
    // The test has registered nothing yet, so tag 1 comes from opening the view.
    tv::Widget* back = view->getTempChild(1);
    ASSERT_NE(back, nullptr);
    tv::Widget* other = view->getWidget("Image_1");
    // Tag 1 is taken, so this registration is dropped and the back button keeps the tag.
    view->addTempChild(other, 1);
    EXPECT_EQ(view->getTempChild(1), back);
    view->addTempChild(other, 9);
    view->addTempChild(other, 5);
    // The widget now has tags 9 and 5. The answer is the lower one, not the one added first.
    EXPECT_EQ(view->getTagTempChild(other), 5);
    EXPECT_EQ(view->getTagTempChild(view->getWidget("Image_3")), -1);
    // Deleting by widget removes one entry, the one getTagTempChild reports: from {5, 9} only 9 is
    // left. A widget with several tags needs several calls.
    view->delTempChild(other);
    EXPECT_EQ(view->getTagTempChild(other), 9);
    view->delTempChild(9);
    EXPECT_EQ(view->getTagTempChild(other), -1);
    EXPECT_EQ(view->getTempChild(9), nullptr);
}

TEST_F(ViewBaseTest, UrlsWithoutADotOrEmptyStartNothing) {
    apptest::NavView* view = openNav();
    ASSERT_NE(view, nullptr);
    tv::ImageView* first = image(view, "Image_1");
    // The host is localhost so that the second address has no dot anywhere; a usual host name
    // would bring one in.
    for (const char* url : {"", "http://localhost/nodot"}) {
        view->loadImage(first, url);
        EXPECT_FALSE(view->isWaitingFor(url)) << url;
    }
    EXPECT_TRUE(downloads().urls().empty());
    EXPECT_TRUE(first->textureName().empty());
}

TEST_F(ViewBaseTest, ThreeWidgetsOfOneUrlShareOneDownload) {
    apptest::NavView* view = openNav();
    ASSERT_NE(view, nullptr);
    std::vector<tv::ImageView*> images = {image(view, "Image_1"), image(view, "Image_2"),
                                          image(view, "Image_3")};
    for (tv::ImageView* widget : images) view->loadImage(widget, kUrl);
    // A repeated request for a waiting widget must not count twice: four calls, but three widgets
    // and one download.
    view->loadImage(images[0], kUrl);
    EXPECT_EQ(downloads().urls(), std::vector<std::string>{kUrl});
    EXPECT_EQ(view->waitingWidgetCount(kUrl), 3u);

    completeDownload(kUrl, 6, 3);
    // The colon and each slash become an underscore while dots stay, so "://" turns into three
    // underscores and the extension survives.
    const std::string cached = writablePath() + "http___img.example.com_pic_a.png";
    EXPECT_EQ(ViewBase::imageCachePath(kUrl), cached);
    for (tv::ImageView* widget : images) {
        EXPECT_EQ(widget->textureName(), cached);
        EXPECT_EQ(widget->textureSize().width, 6);
    }
    EXPECT_FALSE(view->isWaitingFor(kUrl));
}

TEST_F(ViewBaseTest, CachedPictureShowsAtOnceWithoutADownload) {
    // The file has to be in the cache path before loadImage runs, since that decides between
    // showing it at once and downloading it.
    ASSERT_TRUE(writePicture(ViewBase::imageCachePath(kUrl), 5, 5));
    apptest::NavView* view = openNav();
    ASSERT_NE(view, nullptr);
    tv::ImageView* widget = image(view, "Image_1");
    view->loadImage(widget, kUrl);
    EXPECT_EQ(widget->textureName(), ViewBase::imageCachePath(kUrl));
    EXPECT_TRUE(downloads().urls().empty());
    EXPECT_FALSE(view->isWaitingFor(kUrl));
}

TEST_F(ViewBaseTest, FailedDownloadIsForgottenAndCanBeAskedAgain) {
    apptest::NavView* view = openNav();
    ASSERT_NE(view, nullptr);
    tv::ImageView* widget = image(view, "Image_1");
    view->loadImage(widget, kUrl);
    // The failure must clear the waiting entry. If it stayed, the next loadImage would join the
    // dead request and the address would be listed once instead of twice.
    failDownload(kUrl);
    EXPECT_FALSE(view->isWaitingFor(kUrl));
    EXPECT_TRUE(widget->textureName().empty());
    view->loadImage(widget, kUrl);
    // The outer parentheses are needed because the preprocessor would otherwise split the macro
    // argument at the comma inside the braces.
    EXPECT_EQ(downloads().urls(), (std::vector<std::string>{kUrl, kUrl}));
}

TEST_F(ViewBaseTest, EachViewStartsItsOwnDownloadAndOnlyWaitingViewsAct) {
    apptest::NavView* screen = openNav();
    ASSERT_NE(screen, nullptr);
    ViewBase* panel = ViewManger::getInstance()->showPanel(108);
    ASSERT_NE(panel, nullptr);
    tv::ImageView* own = tv::ImageView::create();
    panel->addChild(own);
    screen->loadImage(image(screen, "Image_1"), kUrl);
    panel->loadImage(own, kUrl);
    // Requests are merged within one view only, so two views asking for the same address give two
    // downloads.
    EXPECT_EQ(downloads().urls().size(), 2u);

    // A result for another picture leaves both waiting.
    completeDownload("http://img.example.com/other.png");
    EXPECT_TRUE(screen->isWaitingFor(kUrl));
    EXPECT_TRUE(panel->isWaitingFor(kUrl));
    completeDownload(kUrl);
    EXPECT_EQ(own->textureName(), ViewBase::imageCachePath(kUrl));
    EXPECT_FALSE(panel->isWaitingFor(kUrl));
}

TEST_F(ViewBaseTest, DroppedWidgetIsNotTouchedByALateDownload) {
    apptest::NavView* view = openNav();
    ASSERT_NE(view, nullptr);
    tv::ImageView* kept = image(view, "Image_1");
    tv::ImageView* dropped = image(view, "Image_2");
    view->loadImage(kept, kUrl);
    view->loadImage(dropped, kUrl);
    // Watching starts while the widget still exists; after the step its pointer may only be passed
    // to isAlive, not dereferenced.
    watch(dropped);
    view->removeImage(dropped);
    // The widget leaves its parent and the waiting list at once but dies in the next frame, so
    // this read has to come before step().
    EXPECT_EQ(dropped->parent(), nullptr);
    EXPECT_EQ(view->waitingWidgetCount(kUrl), 1u);
    step();
    EXPECT_FALSE(isAlive(dropped));
    completeDownload(kUrl);
    EXPECT_EQ(kept->textureName(), ViewBase::imageCachePath(kUrl));
}

TEST_F(ViewBaseTest, LeavingTheSceneEndsImageResultsAndTheBackKey) {
    apptest::NavView* view = openNav(3);
    ASSERT_NE(view, nullptr);
    view->loadImage(image(view, "Image_1"), kUrl);
    EXPECT_TRUE(view->isKeyboardEnabled());
    // The replaced view lives on until the next frame, so the test can still question it here. Its
    // event registrations must already be gone by then.
    ViewManger::getInstance()->showView(35);
    EXPECT_FALSE(
        EventCenter::getInstance()->hasImageacceptview(EventCenter::kLoadImageSuccess, view));
    EXPECT_FALSE(EventCenter::getInstance()->hasImageacceptview(EventCenter::kLoadImageFail, view));
    completeDownload(kUrl);
    EXPECT_TRUE(view->isWaitingFor(kUrl));  // it left: nobody told it
    pressBack();
    EXPECT_EQ(apptest::journal(), (std::vector<std::string>{"back 35"}));
}

struct FitRow {
    int pictureWidth, pictureHeight;
    float scaleX, scaleY;
};

TEST_F(ViewBaseTest, FitImageViewKeepsThePictureShape) {
    apptest::NavView* view = openNav();
    ASSERT_NE(view, nullptr);
    // The box is 160 x 160. An 8 x 4 picture is drawn 160 x 80 and a 4 x 8 one 80 x 160, so the
    // longer side fills the box.
    const std::vector<FitRow> rows = {
        {8, 4, 1.0f, 0.5f},  // wide: 160 / 8 x 4 / 160
        {4, 8, 0.5f, 1.0f},  // tall: 160 / 8 x 4 / 160
        {6, 6, 1.0f, 1.0f},  // square
    };
    for (const FitRow& row : rows) {
        const std::string path = writablePath() + "fit.png";
        ASSERT_TRUE(writePicture(path, row.pictureWidth, row.pictureHeight));
        tv::ImageView* widget = tv::ImageView::create();
        // Keeps the box at 160 x 160 when a picture of another size is loaded; the expected scales
        // are based on that box.
        widget->setAdaptSizeToContent(false);
        widget->setContentSize({160, 160});
        ASSERT_TRUE(widget->loadTexture(path));
        view->fitImageView(widget);
        EXPECT_FLOAT_EQ(widget->scaleX(), row.scaleX)
            << row.pictureWidth << "x" << row.pictureHeight;
        EXPECT_FLOAT_EQ(widget->scaleY(), row.scaleY)
            << row.pictureWidth << "x" << row.pictureHeight;
        // Each row writes its picture to the same path, so a cached texture would bring back the
        // previous row's size.
        tv::TextureCache::getInstance()->removeAll();
    }
    // Without a texture there is no picture shape to fit, so both scales stay at 1.
    tv::ImageView* empty = tv::ImageView::create();
    empty->setContentSize({160, 160});
    view->fitImageView(empty);
    EXPECT_FLOAT_EQ(empty->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(empty->scaleY(), 1.0f);
}

TEST_F(ViewBaseTest, LoadExitsImgOnlyLoadsFilesThatExist) {
    apptest::NavView* view = openNav();
    ASSERT_NE(view, nullptr);
    tv::ImageView* widget = image(view, "Image_1");
    view->loadExitsImg(widget, writablePath() + "missing.png");
    EXPECT_TRUE(widget->textureName().empty());
    ASSERT_TRUE(writePicture(writablePath() + "there.png", 2, 2));
    view->loadExitsImg(widget, writablePath() + "there.png");
    EXPECT_EQ(widget->textureName(), writablePath() + "there.png");
}

TEST_F(ViewBaseTest, BackKeyReachesTheTopMostViewFirstAndIsNotStopped) {
    ASSERT_NE(openNav(3), nullptr);
    ASSERT_NE(openNav(35), nullptr);
    auto* panel = dynamic_cast<apptest::ProbeView*>(ViewManger::getInstance()->showPanel(78));
    ASSERT_NE(panel, nullptr);
    // Even with this off, the screen below still gets the press: the journal shows 78 first, being
    // on top, and then 35.
    panel->setPassBackKey(false);
    pressBack();
    // The screen went back to 3; the panel stays.
    EXPECT_EQ(apptest::journal(), (std::vector<std::string>{"back 78", "back 35"}));
    EXPECT_EQ(ViewManger::getInstance()->getCurrViewId(), 3);

    // A panel that owns the back key switches the screen's off.
    ViewManger::getInstance()->getCurrView()->setKeyboardEnable(false);
    apptest::journal().clear();
    pressBack();
    EXPECT_EQ(apptest::journal(), (std::vector<std::string>{"back 78"}));
    // Other keys are journalled as "key", not "back", so the last entry tells the two paths apart.
    tv::Director::getInstance()->eventDispatcher()->dispatchKeyReleased(tv::KeyCode::Menu);
    EXPECT_EQ(apptest::journal().back(), "key 78");
}

TEST_F(ViewBaseTest, BackKeyOnlyHidesTheWaitingIndicator) {
    ASSERT_NE(openNav(3), nullptr);
    ASSERT_NE(openNav(35), nullptr);
    TipsManager::getInstance()->showWaiting();
    ASSERT_TRUE(TipsManager::getInstance()->hasWaiting());
    // This press is used up by the indicator, so the journal stays empty and 35 stays on screen;
    // the next press goes back to 3.
    pressBack();
    EXPECT_FALSE(TipsManager::getInstance()->hasWaiting());
    EXPECT_TRUE(apptest::journal().empty());
    EXPECT_EQ(ViewManger::getInstance()->getCurrViewId(), 35);
    pressBack();
    EXPECT_EQ(apptest::journal(), (std::vector<std::string>{"back 35"}));
    EXPECT_EQ(ViewManger::getInstance()->getCurrViewId(), 3);
}

// With a panel over the screen, both take the back key; a press that hides the waiting indicator
// reaches neither.
TEST_F(ViewBaseTest, BackKeyThatHidesTheWaitingIndicatorReachesNoSecondView) {
    ASSERT_NE(openNav(3), nullptr);
    ASSERT_NE(openNav(35), nullptr);
    auto* panel = dynamic_cast<apptest::ProbeView*>(ViewManger::getInstance()->showPanel(78));
    ASSERT_NE(panel, nullptr);
    panel->setPassBackKey(false);
    TipsManager::getInstance()->showWaiting();
    // Two views listen here. If each checked the indicator for itself, the first would hide it and
    // the second, finding none, would go back to 3.
    pressBack();
    EXPECT_FALSE(TipsManager::getInstance()->hasWaiting());
    EXPECT_TRUE(apptest::journal().empty());
    EXPECT_EQ(ViewManger::getInstance()->getCurrViewId(), 35);
    pressBack();
    EXPECT_EQ(apptest::journal(), (std::vector<std::string>{"back 78", "back 35"}));
}

TEST_F(ViewBaseTest, BackButtonTapGoesBack) {
    ASSERT_NE(openNav(3), nullptr);
    apptest::NavView* view = openNav(35);
    ASSERT_NE(view, nullptr);
    step();
    ASSERT_TRUE(tap(view, "Panel_daohang/Btn_back"));
    // The 1 is the tag under which the back button is registered. A tap is journalled as a click,
    // although it leads back to 3 just as the key does.
    EXPECT_EQ(apptest::journal(), (std::vector<std::string>{"click 1 on 35"}));
    EXPECT_EQ(ViewManger::getInstance()->getCurrViewId(), 3);
    EXPECT_TRUE(ViewManger::getInstance()->history().empty());
}

}  // namespace
