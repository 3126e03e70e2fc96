/*
 * Covers the fitting room: the user's model next to a tabbed grid of garment templates, which a
 * tap puts on or takes off, and the sharing of a picture of the dressed model. openRoom answers
 * the model request but leaves the template request open, so each test fills the grid itself
 * through templates and numbered. Tabs keep their templates once loaded, which the tests check by
 * counting the requests sent. A capture is written to one fixed file and uploaded two frames
 * later, and the address in the answer is what gets shared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/DataCenter.h"
#include "app/TabBarCtrl.h"
#include "platform/engine/FileUtils.h"
#include "platform/share/DesktopShareKit.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttpRequest.h"
#include "protocol/ReMoPartData.h"
#include "support/LogCapture.h"
#include "support/ScreenFixture.h"
#include "wardrobe/MoXingView.h"
#include "wardrobe/WanZhuangShiyiJiangView.h"

namespace {

constexpr int kUser = 57;

// One garment of a made-up answer. The type is its category, which ties it to a tab: 800020 for
// the first tab and 800023 for the second.
struct Template {
    int id;
    int type;
};

// The address follows from the id alone, so a test can work out a cell's name, its cache path or
// its download without keeping the list.
std::string url(int id) { return "http://img.test/template/" + std::to_string(id) + ".png"; }

// Builds the answer to a template request, with a comma before every item but the first. An empty
// list gives a valid answer with an empty array.
std::string templates(const std::vector<Template>& list) {
    std::string items;
    for (const Template& garment : list) {
        items += std::string(items.empty() ? "" : ",") + R"({"syId":)" +
                 std::to_string(garment.id) + R"(,"type":)" + std::to_string(garment.type) +
                 R"(,"imageUrl":")" + url(garment.id) + R"("})";
    }
    return R"({"responseCode":1,"responseMsg":"ok","weatherList":[)" + items + "]}";
}

// Gives consecutive ids of one category: numbered(4001, 6, 800020) runs from 4001 to 4006.
std::vector<Template> numbered(int from, int count, int type) {
    std::vector<Template> list;
    for (int i = 0; i < count; ++i) list.push_back({from + i, type});
    return list;
}

class WanZhuangShiyiJiangViewTest : public tvtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        standIn({ViewId::YiGuiView, ViewId::ShiyijiangView});
        logIn(kUser);
    }
    void TearDown() override {
        // The kit is shared by the whole process, so the address one test shared must not be there
        // for the next.
        tv::ShareKit::destroyInstance();
        ScreenFixture::TearDown();
    }

    // The room with the user's model shown, as the demo server stores it.
    WanZhuangShiyiJiangView* openRoom() {
        auto* room = openAs<WanZhuangShiyiJiangView>(ViewId::WanZhuangShiyiJiangView);
        EXPECT_NE(room, nullptr);
        // The expectation above does not stop the test, so a room that failed to open is returned
        // as null without answering its request.
        if (room) {
            EXPECT_TRUE(answerFromDemo(Cmd::kModel));
        }
        return room;
    }
    tv::Layout* cells(WanZhuangShiyiJiangView* room) { return room->grid()->getInnerContainer(); }
    // A cell carries its template's id as its tag. The result is null when the grid has no cell
    // with that id.
    tv::Widget* cell(WanZhuangShiyiJiangView* room, int id) {
        for (tv::Node* child : cells(room)->children())
            if (child->tag() == id) return dynamic_cast<tv::Widget*>(child);
        return nullptr;
    }
    // Counts from the start of the test, including the request sent on entering, so the expected
    // numbers are totals.
    int sentCount(int mainCMD) const {
        const std::vector<int> sent = commands();
        return static_cast<int>(std::count(sent.begin(), sent.end(), mainCMD));
    }
    // The file has the same name for each capture, so an earlier picture can still be lying there
    // when a new one is taken.
    static std::string capturePath() {
        return tv::FileUtils::getInstance()->writablePath() + WanZhuangShiyiJiangView::kCaptureFile;
    }
};

TEST_F(WanZhuangShiyiJiangViewTest, EnteringShowsTheUsersModelAndAsksForTheFirstTabsTemplates) {
    WanZhuangShiyiJiangView* room = openRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(requestMember(Cmd::kModel, "userId"), "57");
    // These values belong to the request made on entering, before any tab was tapped.
    EXPECT_EQ(requestMember(Cmd::kFittingTemplates, "type"), "800020");
    EXPECT_EQ(requestMember(Cmd::kFittingTemplates, "pageNo"), "0");
    EXPECT_EQ(requestMember(Cmd::kFittingTemplates, "pageSize"), "1000");
    EXPECT_EQ(room->tabBar()->getSelectedIndex(), 0);
    // Only the model has been answered so far, so the grid must still be empty.
    EXPECT_EQ(cells(room)->childrenCount(), 0u);
    EXPECT_FALSE(widgetAt("Panel_diandian")->isVisible());

    MoXingView* model = room->model();
    ASSERT_NE(model, nullptr);
    tv::Widget* panel = widgetAt("Panel_caidan/Panel_renmo");
    EXPECT_EQ(model->parent(), panel);
    // The model is drawn for 720 x 1280 and takes the smaller of the two ratios, so it fits whole.
    // A panel of 360 x 800 would give 0.5 and 0.625, and so a scale of 0.5.
    EXPECT_FLOAT_EQ(model->scale(),
                    std::min(panel->contentSize().width / 720, panel->contentSize().height / 1280));
    EXPECT_EQ(model->m_dragMarginLeft, 137);
    EXPECT_EQ(model->m_dragMarginRight, 137);
    EXPECT_TRUE(model->isEditing());
    // The demo user's stored model: a girl with her head pieces and height.
    EXPECT_EQ(model->sex(), MoXingView::kGirl);
    EXPECT_TRUE(model->getBody()->isVisible());
    EXPECT_EQ(model->getHead()[0]->textureName(), "eVersion/0/40.png");
    // The stored height is above the standard one, so the body is stretched upwards.
    EXPECT_GT(model->getBody()->scaleY(), 1);
}

TEST_F(WanZhuangShiyiJiangViewTest, TemplatesFillTheGridFourToARowAndEachTabIsAskedOnce) {
    WanZhuangShiyiJiangView* room = openRoom();
    ASSERT_TRUE(answer(Cmd::kFittingTemplates, templates(numbered(4001, 6, 800020))));
    ASSERT_EQ(cells(room)->childrenCount(), 6u);
    tv::Widget* fifth = cell(room, 4005);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->name(), url(4005));
    EXPECT_EQ(fifth->actionTag(), 800020);
    const auto* place =
        dynamic_cast<const tv::RelativeLayoutParameter*>(fifth->getLayoutParameter());
    ASSERT_NE(place, nullptr);
    // With four to a row, the fifth template is the first of the second row: 10 from the left, and
    // 244 from the top for one cell height of 204 plus 40.
    EXPECT_EQ(place->margin(), tv::Margin(10, 244, 0, 0));
    EXPECT_EQ(findWidget(fifth, "Image_2")->contentSize(), tv::Size(160, 204));
    // Two rows: (1 + 1) x 204 + 40 + 20 when that is taller than the grid.
    const float height = 2 * 204 + 40 + 20;
    // Two rows need 2 x 204 + 60 = 468, but the content never gets shorter than the visible grid.
    EXPECT_EQ(room->grid()->getInnerContainerSize().height,
              std::max(height, room->grid()->contentSize().height));
    EXPECT_TRUE(room->isTabLoaded(0));

    tap("Panel_caidan/Image_kuzi");
    // The old tab's cells go at once, without waiting for the new tab's answer.
    EXPECT_EQ(cells(room)->childrenCount(), 0u);
    EXPECT_EQ(requestMember(Cmd::kFittingTemplates, "type"), "800023");
    ASSERT_TRUE(answer(Cmd::kFittingTemplates, templates(numbered(5001, 2, 800023))));
    EXPECT_EQ(cells(room)->childrenCount(), 2u);
    tap("Panel_caidan/Image_shangyi");
    // Going back fills the grid from the templates already held, so the total stays at one request
    // for each of the two tabs.
    EXPECT_EQ(cells(room)->childrenCount(), 6u) << "the tops were kept";
    EXPECT_EQ(sentCount(Cmd::kFittingTemplates), 2);
}

TEST_F(WanZhuangShiyiJiangViewTest, AFailedOrUnknownAnswerLeavesTheTabToBeAskedAgain) {
    WanZhuangShiyiJiangView* room = openRoom();
    // The server's message ends up in the log, so the line is announced before the answer that
    // causes it.
    tvtest::expectLog("fail");
    ASSERT_TRUE(answer(Cmd::kFittingTemplates, R"({"responseCode":0,"responseMsg":"fail"})"));
    EXPECT_FALSE(room->isTabLoaded(0));
    tap("Panel_caidan/Image_kuzi");
    // A first template of no tab's category marks no tab.
    ASSERT_TRUE(answer(Cmd::kFittingTemplates, templates({{7001, 1}, {7002, 800023}})));
    EXPECT_FALSE(room->isTabLoaded(1));
    EXPECT_EQ(cells(room)->childrenCount(), 1u);
    tap("Panel_caidan/Image_shangyi");
    EXPECT_EQ(room->tabBar()->getSelectedIndex(), 0);
    // The total is made of the first tab on entering, the second tab, and the first again because
    // its answer had failed.
    EXPECT_EQ(sentCount(Cmd::kFittingTemplates), 3);
    ASSERT_TRUE(answer(Cmd::kFittingTemplates, templates(numbered(4001, 2, 800020))));
    tap("Panel_caidan/Image_kuzi");
    EXPECT_EQ(room->tabBar()->getSelectedIndex(), 1);
    // The first tab is loaded by now, but the second was never marked, so returning to it makes
    // the fourth request.
    EXPECT_EQ(sentCount(Cmd::kFittingTemplates), 4);
}

TEST_F(WanZhuangShiyiJiangViewTest, ATapPutsATemplateOnAndTheSameTapTakesItsCategoryOff) {
    WanZhuangShiyiJiangView* room = openRoom();
    ASSERT_TRUE(answer(Cmd::kFittingTemplates, templates(numbered(4001, 2, 800020))));
    MoXingView* model = room->model();
    // A tap that hits the grid between the cells must select nothing, which the list of ids below
    // confirms.
    tapIn(room->rootWidget(), "ScrollView_shangyi");  // the grid itself is no template
    ASSERT_TRUE(tap(cell(room, 4001)));
    ASSERT_TRUE(tap(cell(room, 4002)));
    // Both ids stay selected although the model wears one top at a time, so the list can hold more
    // than is worn. The second tap replaced the first garment.
    EXPECT_EQ(room->selectedIds(), (std::vector<int>{4001, 4002}));
    ASSERT_NE(model->getClothes(ReMoData::Top), nullptr);
    EXPECT_EQ(model->getData()->getClothes(ReMoData::Top)->value, url(4002));
    // The first top again: its id goes, and whatever top is worn comes off.
    ASSERT_TRUE(tap(cell(room, 4001)));
    EXPECT_EQ(room->selectedIds(), (std::vector<int>{4002}));
    EXPECT_EQ(model->getClothes(ReMoData::Top), nullptr);
    // Nothing is worn any more, but 4002 is still in the list, so this tap counts as taking it off
    // and empties the list.
    ASSERT_TRUE(tap(cell(room, 4002)));
    EXPECT_TRUE(room->selectedIds().empty());
}

TEST_F(WanZhuangShiyiJiangViewTest, ScrollingToTheBottomAddsTheNextPageOfFifteen) {
    WanZhuangShiyiJiangView* room = openRoom();
    ASSERT_TRUE(answer(Cmd::kFittingTemplates, templates(numbered(4001, 20, 800020))));
    // Twenty templates arrived, but only the first page of fifteen gets cells.
    ASSERT_EQ(cells(room)->childrenCount(), 15u);
    room->grid()->jumpToBottom();
    // The drag scrolls the grid while it is at its end. The second page then adds the five that
    // are left, making twenty.
    drag(tv::Vec2(360, 900), tv::Vec2(0, 100));
    EXPECT_EQ(cells(room)->childrenCount(), 20u);
    EXPECT_NE(cell(room, 4020), nullptr);
}

TEST_F(WanZhuangShiyiJiangViewTest, SharingCapturesTheDressedModelUploadsItAndSharesItsAddress) {
    WanZhuangShiyiJiangView* room = openRoom();
    // Also answers the template request, so nothing is left open that could mix with the upload
    // further down.
    ASSERT_TRUE(answerAllFromDemo());
    const std::string top = "http://img.test/template/top.png";
    // The top's picture is put into the image cache first, so the garment can be drawn in the
    // capture without a download.
    writePicture(ViewBase::imageCachePath(top), 240, 320);
    room->model()->addClothes(800020, top);
    tap("Image_daohang/Image_diandian");
    EXPECT_TRUE(widgetAt("Panel_diandian")->isVisible());
    tap("Panel_diandian/Panel_fenxiang");
    EXPECT_FALSE(widgetAt("Panel_diandian")->isVisible());

    tv::Image capture;
    // The pixel limit is exactly the size expected of the capture, 720 x 800, so it can be loaded
    // without being reduced.
    ASSERT_TRUE(capture.loadFileFullResolution(capturePath(), 720 * 800));
    EXPECT_EQ(capture.width(), 720);
    EXPECT_EQ(capture.height(), 800);
    const std::vector<uint8_t> pixels = capture.toRgba();
    // Something else than the white background: the model and its top.
    const size_t drawn = static_cast<size_t>(
        std::count_if(pixels.begin(), pixels.end(), [](uint8_t channel) { return channel < 200; }));
    EXPECT_GT(drawn, 10000u);

    // The frames are stepped one at a time to pin the delay: nothing after the first, the upload
    // after the second.
    step();
    EXPECT_EQ(lastRequest(Cmd::kUploadShare), nullptr) << "the upload waits two frames";
    step();
    const NetHttpRequest* upload = lastRequest(Cmd::kUploadShare);
    ASSERT_NE(upload, nullptr);
    EXPECT_EQ(requestMember(Cmd::kUploadShare, "userId"), "57");
    const std::string file = tv::FileUtils::getInstance()->getStringFromFile(capturePath());
    const std::string body(upload->body().begin(), upload->body().end());
    // The request must contain the whole file byte for byte, not just its name.
    EXPECT_NE(body.find(file), std::string::npos);
    // A third frame shows that the wait is over for good and does not send the picture again.
    step();
    EXPECT_EQ(sentCount(Cmd::kUploadShare), 1);

    ASSERT_TRUE(answer(Cmd::kUploadShare,
                       R"({"responseCode":1,"ImageUrl":"http://img.test/share/57-1.png"})"));
    auto* kit = dynamic_cast<tv::DesktopShareKit*>(tv::ShareKit::instance());
    ASSERT_NE(kit, nullptr);
    ASSERT_NE(kit->lastShare(), nullptr);
    // The address shared comes from the server's answer, not from the local capture file.
    EXPECT_EQ(kit->lastShare()->imagePath, "http://img.test/share/57-1.png");
}

TEST_F(WanZhuangShiyiJiangViewTest, ACaptureThatFailsUploadsNothingNotEvenAnEarlierPicture) {
    WanZhuangShiyiJiangView* room = openRoom();
    // An earlier picture is placed where the capture goes, so that a failed capture could wrongly
    // upload it.
    ASSERT_TRUE(writePicture(capturePath(), 720, 800));
    // Makes the write stop before the finished file gets its final name, which is how the capture
    // is made to fail.
    tv::FileUtils::getInstance()->setInterruptWritesBeforeRename(true);
    tvtest::expectLog("cannot write");
    room->captureScreen();
    // The file utilities are shared, so the switch is reset at once and later writes work again.
    tv::FileUtils::getInstance()->setInterruptWritesBeforeRename(false);
    // The earlier picture is gone too, so nothing is left at that path to be sent.
    EXPECT_FALSE(tv::FileUtils::getInstance()->isFileExist(capturePath()));
    EXPECT_EQ(messageText(), WanZhuangShiyiJiangView::kShareFailed);
    // Four frames are more than the two an upload waits for, so it would have shown up by now.
    for (int i = 0; i < 4; ++i) step();
    EXPECT_EQ(lastRequest(Cmd::kUploadShare), nullptr);
}

TEST_F(WanZhuangShiyiJiangViewTest, ASecondCaptureWithinTwoFramesRestartsTheCount) {
    WanZhuangShiyiJiangView* room = openRoom();
    room->captureScreen();
    step();
    // This comes one frame before the first capture would have been uploaded. The wait starts
    // over, and five more frames must bring one upload instead of two.
    room->captureScreen();
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(sentCount(Cmd::kUploadShare), 1);
}

TEST_F(WanZhuangShiyiJiangViewTest, TheMenuLeadsToTheWardrobeAndTheBodyProfileWithoutComingBack) {
    struct Entry {
        const char* path;
        int opens;
    };
    for (const Entry& entry : {Entry{"Panel_diandian/Panel_yigui", ViewId::YiGuiView},
                               Entry{"Panel_diandian/Panel_bianji", ViewId::ShiyijiangView}}) {
        SCOPED_TRACE(entry.path);
        // Each pass enters the room anew, since the entry before it has led out to another screen.
        openRoom();
        tap("Image_daohang/Image_diandian");
        tap(entry.path);
        EXPECT_EQ(currentId(), entry.opens);
        const std::vector<int>& history = ViewManger::getInstance()->history();
        // The room must not be left in the history, or back from the wardrobe or the body profile
        // would return to it.
        EXPECT_EQ(std::count(history.begin(), history.end(), int(ViewId::WanZhuangShiyiJiangView)),
                  0);
    }
}

// The embedded model takes no back key of its own: a back over a panel closes only the panel,
// and the next one is the room's.
TEST_F(WanZhuangShiyiJiangViewTest, OneBackKeyClosesOnlyThePanelOverTheRoom) {
    standIn({ViewId::FirstPageView});
    // The first page lies below the room, so the second back key has a screen to go to.
    open(ViewId::FirstPageView);
    openRoom();
    // This panel lies over the room without replacing it, so the room remains the current screen.
    ASSERT_NE(open(ViewId::YifuInfoView, tv::Value(2001)), nullptr);
    pressBack();
    step();
    EXPECT_EQ(ViewManger::getInstance()->getPanel(ViewId::YifuInfoView), nullptr);
    EXPECT_EQ(currentId(), ViewId::WanZhuangShiyiJiangView);
    pressBack();
    step();
    EXPECT_EQ(currentId(), ViewId::FirstPageView);
}

TEST_F(WanZhuangShiyiJiangViewTest, AfterLeavingNoModelAnswerReachesTheRoom) {
    // Opened without openRoom, because that would answer the model request, which has to be still
    // open when the room is left.
    openAs<WanZhuangShiyiJiangView>(ViewId::WanZhuangShiyiJiangView);
    pressBack();
    step();
    EXPECT_TRUE(answerFromDemo(Cmd::kModel));
    // The template answer also comes too late, and the frame after it would bring out anything
    // still referring to the room.
    EXPECT_TRUE(answerFromDemo(Cmd::kFittingTemplates));
    step();
}

// Each cell's picture keeps its proportions inside the cell, whether it was cached or arrives
// later in place of the template's picture.
TEST_F(WanZhuangShiyiJiangViewTest, CellPicturesKeepTheirProportions) {
    WanZhuangShiyiJiangView* room = openRoom();
    // Cached before the list arrives, so the first cell finds its picture at once, while the
    // second gets its own only by the download below.
    writePicture(ViewBase::imageCachePath(url(4001)), 240, 200);
    ASSERT_TRUE(answer(Cmd::kFittingTemplates, templates(numbered(4001, 2, 800020))));
    completeDownload(url(4002), 240, 200);
    for (const int id : {4001, 4002}) {
        tv::Widget* picture = findWidget(cell(room, id), "Image_2");
        EXPECT_EQ(picture->scaleX(), 1) << id;
        // A 240 x 200 picture in a cell 160 wide becomes 160 x 200 / 240, about 133.3 high. Height
        // times scale is compared, so it does not matter which of the two the cell adjusts.
        EXPECT_FLOAT_EQ(picture->contentSize().height * picture->scaleY(), 160 * 200 / 240.f) << id;
    }
}

}  // namespace
