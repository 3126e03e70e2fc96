// Another user's wardrobe, the level and enlarged-garment panels, and the photo rules panel.
#include <gtest/gtest.h>

#include <string>

#include "WardrobeAnswers.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "protocol/Cmd.h"
#include "protocol/YiGuiRes.h"
#include "support/ScreenFixture.h"
#include "wardrobe/FangdaYiFuView.h"
#include "wardrobe/TaDeYiGuiView.h"

namespace tvtest {
namespace {

// The request checks below spell this id out as the text "1001", so the two must change together.
constexpr int kOwner = 1001;

class WardrobePanelsTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        logIn(57);
        standIn({ViewId::DarenConceptStoreView});
    }

    TaDeYiGuiView* openOwner() {
        open(ViewId::DarenConceptStoreView);
        return openAs<TaDeYiGuiView>(ViewId::TaDeYiGuiView, tv::Value(kOwner));
    }
};

TEST_F(WardrobePanelsTest, AnOwnersWardrobeIsAskedForOnlyOnceThePrivacyAllowsIt) {
    struct Row {
        const char* answer;
        bool allowed;
    };
    // The third row leaves `fit` out: an answer without it counts as a refusal, just like 0.
    const Row rows[] = {{R"({"responseCode":1,"fit":1})", true},
                        {R"({"responseCode":1,"fit":0})", false},
                        {R"({"responseCode":1})", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        TaDeYiGuiView* wardrobe = openOwner();
        ASSERT_NE(wardrobe, nullptr);
        EXPECT_EQ(textAt("Panel_quanxian/Image_25/Label_26"), TaDeYiGuiView::kAskingText);
        EXPECT_EQ(textAt("Button_quanbu/Label_62_0"), "0");
        EXPECT_EQ(requestMembers(Cmd::kOwnerPrivacy),
                  (std::map<std::string, std::string>{{"ownerId", "1001"}, {"type", "1"}}));
        // Taken before the privacy answer, so the refused rows can prove that the answer set off
        // no further request.
        const size_t before = sent().count();
        ASSERT_TRUE(answer(Cmd::kOwnerPrivacy, row.answer));
        // The privacy panel covers the wardrobe while the question is open and goes away on
        // permission alone; after a refusal it stays with another text.
        EXPECT_EQ(widgetAt("Panel_quanxian")->isVisible(), !row.allowed);
        if (row.allowed) {
            EXPECT_EQ(requestMember(Cmd::kWardrobe, "userId"), "1001");
        } else {
            EXPECT_EQ(sent().count(), before);
            EXPECT_EQ(textAt("Panel_quanxian/Image_25/Label_26"), TaDeYiGuiView::kRefusedText);
        }
    }
}

TEST_F(WardrobePanelsTest, AnOwnersGarmentsAreOnlyToLookAt) {
    TaDeYiGuiView* wardrobe = openOwner();
    ASSERT_NE(wardrobe, nullptr);
    ASSERT_TRUE(answer(Cmd::kOwnerPrivacy, R"({"responseCode":1,"fit":1})"));
    // The two types alternate over 17 garments: indexes 0, 2 ... 16 give 9 of 800020, and the odd
    // ones give 8 of 800023, the number on the trousers tab.
    ASSERT_TRUE(answer(Cmd::kWardrobe, wardrobeAnswer(garments(17, {800020, 800023}))));
    EXPECT_EQ(textAt("Button_quanbu/Label_62_0"), "17");
    EXPECT_EQ(textAt("Button_kuzi/Label_62_0"), "8");
    // The tab counts 17, but the grid holds just the first page of 15 cells.
    ASSERT_EQ(wardrobe->grid().cellCount(), 15u);
    tv::ImageView* cell = wardrobe->grid().cells().front().get();
    // In the user's own wardrobe a cell can be tapped and has an "Image_2" child as its selection
    // mark; here it has neither.
    EXPECT_FALSE(cell->isTouchEnabled());
    EXPECT_EQ(cell->getChildByName("Image_2"), nullptr);
    ASSERT_TRUE(tap("Button_kuzi"));
    EXPECT_EQ(wardrobe->grid().cellCount(), 8u);
    ASSERT_TRUE(tap("Button_quanbu"));
    EXPECT_EQ(wardrobe->wardrobe()->pageIndex, 0) << "another tab starts at its first page";
    // The doors open once and stay open.
    ASSERT_TRUE(tap("Panel_yigui"));
    stepFor(0.6f);
    EXPECT_FALSE(widgetAt("Panel_yigui")->isVisible());
    // A second wardrobe answer replaces the first.
    ASSERT_TRUE(answer(Cmd::kWardrobe, wardrobeAnswer(garments(2))));
    // Adding to the old list instead of replacing it would leave more than 2 cells here.
    EXPECT_EQ(wardrobe->grid().cellCount(), 2u);
}

// The answer asked for the owner before comes late, after a wardrobe of someone else opened:
// it shows nothing there; that screen's own answer still does.
TEST_F(WardrobePanelsTest, ALateWardrobeOfTheOwnerBeforeNeverReachesTheNextWardrobe) {
    struct Row {
        const char* next;
        int viewId;
        int owner;
    };
    // One row goes on to a screen of the same class, the other to the user's own wardrobe, because
    // both send the same wardrobe command and could take each other's answers.
    const Row rows[] = {{"another owner", ViewId::TaDeYiGuiView, 1002},
                        {"the user's own", ViewId::YiGuiView, 57}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.next);
        ASSERT_NE(openOwner(), nullptr);
        ASSERT_TRUE(answer(Cmd::kOwnerPrivacy, R"({"responseCode":1,"fit":1})"));
        ASSERT_EQ(requestMember(Cmd::kWardrobe, "userId"), "1001");
        // Index of the wardrobe request just sent, the last one so far. It lets the test answer
        // exactly this request later, when a newer one with the same command exists.
        const size_t late = sent().count() - 1;

        open(ViewId::DarenConceptStoreView);
        ASSERT_NE(open(row.viewId, tv::Value(row.owner)), nullptr);
        // Another owner's wardrobe is requested after the privacy answer; the user's own is
        // requested without that step.
        if (row.viewId == ViewId::TaDeYiGuiView) {
            ASSERT_TRUE(answer(Cmd::kOwnerPrivacy, R"({"responseCode":1,"fit":1})"));
        }
        ASSERT_EQ(requestMember(Cmd::kWardrobe, "userId"), std::to_string(row.owner));
        // The late answer has 5 garments and the right one 2, so the count shows which was used:
        // it must stay 0 here and become 2 below.
        sent().answer(late, wardrobeAnswer(garments(5)));
        EXPECT_EQ(textAt("Button_quanbu/Label_62_0"), "0");

        ASSERT_TRUE(answer(Cmd::kWardrobe, wardrobeAnswer(garments(2))));
        EXPECT_EQ(textAt("Button_quanbu/Label_62_0"), "2");
    }
}

TEST_F(WardrobePanelsTest, TheLevelPanelTakesTheBackKeyFromTheScreenBelow) {
    TaDeYiGuiView* wardrobe = openOwner();
    ASSERT_NE(wardrobe, nullptr);
    ASSERT_TRUE(tap("Panel_daohang/Button_tubiao"));
    ViewManger* views = ViewManger::getInstance();
    ASSERT_NE(views->getPanel(ViewId::YiGuiLevelView), nullptr);
    // While the panel is up the screen below stops listening for keys; otherwise one press of back
    // could close both.
    EXPECT_FALSE(wardrobe->isKeyboardEnabled());
    pressBack();
    step();
    EXPECT_EQ(views->getPanel(ViewId::YiGuiLevelView), nullptr);
    EXPECT_EQ(currentId(), ViewId::TaDeYiGuiView) << "the screen below stays";
    EXPECT_TRUE(wardrobe->isKeyboardEnabled());
}

TEST_F(WardrobePanelsTest, AnEnlargedGarmentKeepsItsProportions) {
    struct Row {
        int width, height;
        tv::Size shown;
    };
    // The longer side is fitted to 600 and the other follows: 400 by 800 is scaled by 600 / 800 =
    // 0.75 to 300 by 600.
    const Row rows[] = {{400, 800, {300, 600}}, {800, 400, {600, 300}}};
    for (const Row& row : rows) {
        tv::ImageView* picture = tv::ImageView::create();
        // The picture starts as a 600 by 600 box with automatic sizing off, set before the texture
        // is loaded; reSize then works within that box.
        picture->setAdaptSizeToContent(false);
        picture->setContentSize(tv::Size(600, 600));
        // The width in the name gives the two rows separate files, so the second cannot pick up
        // the first one's picture.
        const std::string path = writablePath() + "p" + std::to_string(row.width) + ".png";
        ASSERT_TRUE(writePicture(path, row.width, row.height));
        picture->loadTexture(path);
        FangdaYiFuView::reSize(picture);
        EXPECT_EQ(picture->contentSize(), row.shown) << row.width;
    }
    // A cached picture and a downloaded one end the same.
    const std::string cached = "http://demo.test/images/cached.png";
    const std::string fetched = "http://demo.test/images/fetched.png";
    // Written to the cache path before the panel opens, so this address needs no download.
    ASSERT_TRUE(writePicture(ViewBase::imageCachePath(cached), 200, 400));
    open(ViewId::YiGuiView);
    auto* shown = dynamic_cast<FangdaYiFuView*>(
        ViewManger::getInstance()->showPanel(ViewId::FangdaYiFuView, tv::Value(cached)));
    ASSERT_NE(shown, nullptr);
    // Kept as a copy, because the panel is closed before the second one is measured.
    const tv::Size cachedSize = shown->picture()->contentSize();
    close(ViewId::FangdaYiFuView);
    auto* waiting = dynamic_cast<FangdaYiFuView*>(
        ViewManger::getInstance()->showPanel(ViewId::FangdaYiFuView, tv::Value(fetched)));
    ASSERT_NE(waiting, nullptr);
    // Same 200 by 400 pixels as the cached picture, but arriving after the panel has opened, so
    // the resizing has to happen on arrival too.
    completeDownload(fetched, 200, 400);
    EXPECT_EQ(waiting->picture()->contentSize(), cachedSize);
    EXPECT_FLOAT_EQ(cachedSize.height / cachedSize.width, 2.0f);
}

TEST_F(WardrobePanelsTest, OnlyJpegAndPngAddressesAreShownEnlarged) {
    // The .jpeg spelling is refused along with .gif, a missing ending and an empty address, while
    // .jpg is accepted below.
    const std::string cases[] = {"http://demo.test/images/a.gif", "http://demo.test/a",
                                 "http://demo.test/images/b.jpeg", ""};
    for (const std::string& url : cases) {
        EXPECT_FALSE(FangdaYiFuView::isShownPicture(url)) << url;
    }
    EXPECT_TRUE(FangdaYiFuView::isShownPicture("http://demo.test/images/c.jpg"));
    open(ViewId::YiGuiView);
    ViewManger::getInstance()->showPanel(ViewId::FangdaYiFuView, tv::Value(cases[0]));
    step();
    // The wardrobe below was given no answer and so has no garment pictures to fetch; a download
    // found here could be blamed on the panel.
    EXPECT_TRUE(downloads().urls().empty());
}

TEST_F(WardrobePanelsTest, ThePhotoRulesPanelClosesOnTheBackKeyAndGivesItBack) {
    ViewBase* screen = open(ViewId::YiGuiView);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(open(ViewId::UploadPhotoDescView), nullptr);
    // Same key rule as for the level panel: the screen below gives up the keyboard while the panel
    // is open and has it again after the back key.
    EXPECT_FALSE(screen->isKeyboardEnabled());
    pressBack();
    step();
    EXPECT_EQ(ViewManger::getInstance()->getPanel(ViewId::UploadPhotoDescView), nullptr);
    EXPECT_EQ(currentId(), ViewId::YiGuiView);
    EXPECT_TRUE(screen->isKeyboardEnabled());
}

}  // namespace
}  // namespace tvtest
