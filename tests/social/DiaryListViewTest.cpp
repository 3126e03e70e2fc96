/*
 * Drives the diary list through its requests and taps and checks the widgets, the requests sent
 * and the view that is current afterwards. A test opens the list as its owner or as a visitor,
 * answers the pending commands with JSON from DiaryJson.h, then taps or scrolls. The order
 * matters: a visitor's list asks for diaries only after the privacy command is answered with fit
 * 1, so that answer has to come before a page of diaries. The last test takes its answers from the
 * demo server instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DiaryJson.h"
#include "app/Sudoku.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "protocol/Cmd.h"
#include "social/ChuanDaRijiView.h"
#include "social/ChuanDarijiExploreView.h"
#include "social/ChuanDarijiUserView.h"
#include "support/ScreenFixture.h"

namespace {

using diarytest::Diary;
using diarytest::diaryPage;
using diarytest::numbered;

constexpr int kUser = 57;
constexpr int kOther = 1001;

class DiaryListViewTest : public tvtest::ScreenFixture {
protected:
    // The base set-up has to run before standIn. The ids listed are views the tests only arrive
    // at; ChuanDarijiUserView and ChuanDarijiExploreView are left out because a test reads the
    // record() they were opened with.
    void SetUp() override {
        ScreenFixture::SetUp();
        standIn({ViewId::HeadShowView, ViewId::HisAttentionListView, ViewId::DarenInfoDetailView,
                 ViewId::TaDeYiGuiView, ViewId::ChuanDarijiCreateView});
    }
    ChuanDaRijiView* openOwn() {
        logIn(kUser);
        return openAs<ChuanDaRijiView>(ViewId::ChuanDaRijiView);
    }
    // Another user's list whose privacy lets it show.
    ChuanDaRijiView* openOther(int owner = kOther) {
        // The viewer is always kUser, so owner and viewer differ and the list takes the visitor's
        // path. The privacy answer is checked with EXPECT because ASSERT macros return without a
        // value and cannot stand in a function that returns a pointer. When the view does not
        // open, the null goes back for the caller to assert on.
        logIn(kUser);
        auto* list = openAs<ChuanDaRijiView>(ViewId::ChuanDaRijiView, tv::Value(owner));
        if (list) {
            EXPECT_TRUE(answer(Cmd::kOwnerPrivacy, R"({"responseCode":1,"fit":1})"));
        }
        return list;
    }
    // Joins the last diary request's startNum and num, so "1/2" means start number 1 with two
    // diaries to a page.
    std::string asked() const {
        return requestMember(Cmd::kDiaries, "startNum") + "/" + requestMember(Cmd::kDiaries, "num");
    }
    // The drag follows the jump so that a scroll gesture happens at the end of the list; the
    // paging test compares the requests before and after it.
    void scrollToBottom(ChuanDaRijiView* list) {
        list->list()->jumpToBottom();
        drag(tv::Vec2(360, 600), tv::Vec2(0, 100));
    }
    // Gives -1 when the row or its layout parameter is missing. Rows start at 483, so a missing
    // row fails the comparison instead of crashing the test.
    static float topOf(tv::Widget* row) {
        const tv::LayoutParameter* place = row ? row->getLayoutParameter() : nullptr;
        return place ? place->margin().top : -1;
    }
};

TEST_F(DiaryListViewTest, WithoutAValueItIsTheLoggedInUsersOwnList) {
    ChuanDaRijiView* list = openOwn();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isOwnList());
    EXPECT_EQ(list->ownerId(), kUser);
    // The owner needs no permission: no privacy request goes out and the diaries are asked for at
    // once, with the same id as owner (userId) and viewer (lookUser).
    EXPECT_EQ(lastRequest(Cmd::kOwnerPrivacy), nullptr);
    EXPECT_EQ(requestMembers(Cmd::kDiaries),
              (std::map<std::string, std::string>{
                  {"userId", "57"}, {"lookUser", "57"}, {"startNum", "0"}, {"num", "2"}}));
    auto* title = dynamic_cast<tv::Text*>(widgetAt("Panel_daohang/Label_biaoti"));
    EXPECT_EQ(title->getString(), "我的穿搭日记");
    EXPECT_EQ(title->textColor(), (tv::Color3B{255, 255, 255}));
    for (const char* link : {"Label_guanzhu", "Label_ziliao", "Label_yigui"})
        EXPECT_FALSE(widgetAt(std::string("ScrollView_main/") + link)->isVisible()) << link;
    EXPECT_TRUE(widgetAt("ScrollView_main/Label_riji")->isVisible());
    ASSERT_TRUE(tap("ScrollView_main/Button_rizhi"));
    EXPECT_EQ(currentId(), ViewId::ChuanDarijiCreateView);
    EXPECT_TRUE(ViewManger::getInstance()->history().empty()) << "the list left the history";
}

TEST_F(DiaryListViewTest, AnotherUsersListShowsOnlyWhenTheirPrivacyAllowsIt) {
    logIn(kUser);
    ASSERT_NE(open(ViewId::ChuanDaRijiView, tv::Value(kOther)), nullptr);
    EXPECT_EQ(textAt("Panel_daohang/Label_biaoti"), "穿搭日记");
    EXPECT_EQ(requestMembers(Cmd::kOwnerPrivacy),
              (std::map<std::string, std::string>{{"ownerId", "1001"}, {"type", "2"}}));
    // Checked both before the privacy answer and after the refusal, because neither waiting nor
    // fit 0 may let the diaries be asked for.
    EXPECT_EQ(lastRequest(Cmd::kDiaries), nullptr);
    ASSERT_TRUE(answer(Cmd::kOwnerPrivacy, R"({"responseCode":1,"fit":0})"));
    EXPECT_TRUE(widgetAt("Panel_58")->isVisible());
    EXPECT_EQ(lastRequest(Cmd::kDiaries), nullptr);

    ViewManger::getInstance()->showView(ViewId::HeadShowView);
    ASSERT_NE(openOther(), nullptr);
    EXPECT_FALSE(widgetAt("Panel_58")->isVisible());
    // Here the two ids part: userId is whose diaries are wanted, lookUser is who is looking.
    EXPECT_EQ(requestMember(Cmd::kDiaries, "userId"), "1001");
    EXPECT_EQ(requestMember(Cmd::kDiaries, "lookUser"), "57");
    EXPECT_TRUE(widgetAt("ScrollView_main/Label_guanzhu")->isVisible());
    EXPECT_FALSE(widgetAt("ScrollView_main/Button_rizhi")->isVisible());
}

TEST_F(DiaryListViewTest, RowsShowDateTextFlowersBadgeAndPictures) {
    ChuanDaRijiView* list = openOther();
    ASSERT_NE(list, nullptr);
    // Each diary differs from the defaults in the fields its row is to prove: the second has a
    // badge and a flower already given, the third a full date and a flower count, the fourth too
    // many pictures.
    std::vector<Diary> diaries = numbered(1, 4);
    diaries[0].date = "今天";
    diaries[1].date = "昨天";
    diaries[1].userType = 2;
    diaries[1].isSend = 1;
    diaries[2].date = "2015-11-03";
    diaries[2].userType = 1;
    diaries[2].followers = 9;
    diaries[3].pictures = 10;
    ASSERT_TRUE(answer(Cmd::kDiaries, diaryPage(diaries, 2)));
    EXPECT_EQ(list->rowCount(), 4);
    EXPECT_EQ(textAt("ScrollView_main/Label_name"), "王小雅") << "a celebrity owner by name";
    EXPECT_EQ(textAt("Panel_daohang/Label_biaoti"), "王小雅穿搭日记");

    // One expected row of the list; n counts from 1, as rowAt does.
    struct Row {
        int n;
        bool today;
        const char* dayText;  // the shown text of the date panel in use
        const char* month;
        const char* badge;  // nullptr: hidden
        const char* flower;
    };
    // The words for today and yesterday are shown as they come in Panel_time, while a full date is
    // split in Panel_time_0: "2015-11-03" becomes day "03" and month "11月". userType 2 gives the
    // star, 1 the stylist badge and 3 none; isSend 1 gives huaduo1.png, the flower already given.
    const Row rows[] = {
        {1, true, "今天", nullptr, nullptr, "huaduo2.png"},
        {2, true, "昨天", nullptr, "star.png", "huaduo1.png"},
        {3, false, "03", "11月", "diary_badge_stylist.png", "huaduo2.png"},
        {4, true, "今天", nullptr, nullptr, "huaduo2.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.n);
        tv::Widget* shown = list->rowAt(row.n);
        ASSERT_NE(shown, nullptr);
        // Rows are 350 apart below a header of 483, so row 1 stands at 483 and row 4 at 483 + 1050
        // = 1533.
        EXPECT_FLOAT_EQ(topOf(shown), 483 + 350 * (row.n - 1));
        EXPECT_EQ(findWidget(shown, "Panel_time")->isVisible(), row.today);
        EXPECT_EQ(findWidget(shown, "Panel_time_0")->isVisible(), !row.today);
        EXPECT_EQ(textAt(shown, row.today ? "Panel_time/Label_1" : "Panel_time_0/Label_1"),
                  row.dayText);
        if (row.month) {
            EXPECT_EQ(textAt(shown, "Panel_time_0/Label_1_0"), row.month);
        }
        tv::Widget* badge = findWidget(shown, "Panel_tupian/Image_biaoji");
        EXPECT_EQ(badge->isVisible(), row.badge != nullptr);
        if (row.badge) {
            EXPECT_EQ(pictureAt(shown, "Panel_tupian/Image_biaoji"), row.badge);
        }
        EXPECT_EQ(pictureAt(shown, "Image_hua"), row.flower);
    }
    EXPECT_EQ(textAt(list->rowAt(3), "Label_num"), "9");
    EXPECT_EQ(textAt(list->rowAt(3), "Label_neirong"), "text of RJ3");
    // The grid fills its panel; ten pictures build no cells.
    tv::Widget* panel = findWidget(list->rowAt(1), "Panel_tupian/Panel_jiugongge");
    ASSERT_EQ(panel->childrenCount(), 1u);
    auto* grid = dynamic_cast<Sudoku*>(panel->children()[0]);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->cells().size(), 2u);
    // contentSize does not include the scale, so the width on screen is the product of the two.
    EXPECT_FLOAT_EQ(grid->contentSize().width * grid->scaleX(), panel->contentSize().width);
    auto* tooMany = dynamic_cast<Sudoku*>(
        findWidget(list->rowAt(4), "Panel_tupian/Panel_jiugongge")->children()[0]);
    ASSERT_NE(tooMany, nullptr);
    EXPECT_TRUE(tooMany->cells().empty());
    EXPECT_GE(list->list()->getInnerContainerSize().height, 350 * 4 + 483);

    // A repeated diary adds no row; the rows keep their numbers.
    ASSERT_TRUE(answer(Cmd::kDiaries, diaryPage(numbered(3, 3))));
    // The page holds RJ3, RJ4 and RJ5, of which only RJ5 is new: four rows become five, and the
    // fifth stands at 483 + 1400 = 1883.
    EXPECT_EQ(list->rowCount(), 5);
    EXPECT_EQ(list->orderIds().back(), "RJ5");
    EXPECT_FLOAT_EQ(topOf(list->rowAt(5)), 483 + 350 * 4);
}

TEST_F(DiaryListViewTest, PagesOfTwoAreAskedAsTheListIsScrolled) {
    ChuanDaRijiView* list = openOwn();
    ASSERT_NE(list, nullptr);
    // An answer without diaries changes nothing and arms no paging.
    ASSERT_TRUE(answer(Cmd::kDiaries, diaryPage({})));
    // The count covers all requests, not just those for diaries, so an unchanged number proves
    // that the scroll sent nothing at all.
    const size_t quiet = sent().count();
    scrollToBottom(list);
    EXPECT_EQ(sent().count(), quiet);

    ASSERT_TRUE(answer(Cmd::kDiaries, diaryPage(numbered(1, 2))));
    scrollToBottom(list);
    // startNum counts pages, not diaries: after two diaries the next request starts at 1, and
    // after four at 2.
    EXPECT_EQ(asked(), "1/2");
    scrollToBottom(list);
    // The request for page 1 is still unanswered here, so scrolling again must not repeat it.
    EXPECT_EQ(sent().count(), quiet + 1) << "asked once";
    ASSERT_TRUE(answer(Cmd::kDiaries, diaryPage(numbered(3, 2))));
    scrollToBottom(list);
    EXPECT_EQ(asked(), "2/2");
    // A short page: the same page is asked once more, and its repeats stop the paging.
    ASSERT_TRUE(answer(Cmd::kDiaries, diaryPage(numbered(5, 1))));
    scrollToBottom(list);
    EXPECT_EQ(asked(), "2/2");
    ASSERT_TRUE(answer(Cmd::kDiaries, diaryPage(numbered(5, 1))));
    // The repeated RJ5 added no row, which ends the paging, so the count taken here must hold
    // after one more scroll.
    const size_t stopped = sent().count();
    scrollToBottom(list);
    EXPECT_EQ(sent().count(), stopped);
}

TEST_F(DiaryListViewTest, AFlowerShowsAsGivenOnlyOnceTheServerHasTakenIt) {
    ChuanDaRijiView* list = openOther();
    ASSERT_NE(list, nullptr);
    std::vector<Diary> diaries = numbered(1, 2);
    // A start value of 4 tells the outcomes apart: the refusal sends back 4 and the acceptance 5.
    diaries[0].followers = 4;
    ASSERT_TRUE(answer(Cmd::kDiaries, diaryPage(diaries)));
    tv::Widget* row = list->rowAt(1);
    ASSERT_TRUE(tapIn(row, "Image_hua"));
    EXPECT_EQ(requestMembers(Cmd::kGiveFlower),
              (std::map<std::string, std::string>{{"orderId", "RJ1"}, {"userId", "57"}}));
    // The first flower has no answer yet. A second tap has to be swallowed until one comes,
    // whether it accepts or refuses.
    const size_t once = sent().count();
    ASSERT_TRUE(tapIn(row, "Image_hua"));
    EXPECT_EQ(sent().count(), once) << "not twice while on its way";

    ASSERT_TRUE(
        answer(Cmd::kGiveFlower, R"({"responseCode":0,"responseMsg":"no","flowersCount":4})"));
    EXPECT_EQ(pictureAt(row, "Image_hua"), "huaduo2.png");
    EXPECT_EQ(textAt(row, "Label_num"), "4");
    ASSERT_TRUE(tapIn(row, "Image_hua"));
    EXPECT_EQ(sent().count(), once + 1) << "refused: it can be given again";

    ASSERT_TRUE(
        answer(Cmd::kGiveFlower, R"({"responseCode":1,"responseMsg":"","flowersCount":5})"));
    EXPECT_EQ(pictureAt(row, "Image_hua"), "huaduo1.png");
    EXPECT_EQ(textAt(row, "Label_num"), "5");
    // An accepted flower cannot be given twice, so the picture stops taking touches.
    EXPECT_FALSE(findWidget(row, "Image_hua")->isTouchEnabled());
    // Another row's answer does not change this row.
    EXPECT_EQ(pictureAt(list->rowAt(2), "Image_hua"), "huaduo2.png");
}

TEST_F(DiaryListViewTest, ALoggedOutFlowerAsksForTheLoginAndSendsNothing) {
    // Opened directly because openOther would log the user in first.
    auto* list = openAs<ChuanDaRijiView>(ViewId::ChuanDaRijiView, tv::Value(kOther));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(answer(Cmd::kOwnerPrivacy, R"({"responseCode":1,"fit":1})"));
    ASSERT_TRUE(answer(Cmd::kDiaries, diaryPage(numbered(1, 1))));
    ASSERT_TRUE(tapIn(list->rowAt(1), "Image_hua"));
    EXPECT_EQ(loginRequests(), 1);
    EXPECT_EQ(lastRequest(Cmd::kGiveFlower), nullptr);
    // The tap made while logged out must not count as a flower on its way, or it would block this
    // one.
    logIn(kUser);
    ASSERT_TRUE(tapIn(list->rowAt(1), "Image_hua"));
    EXPECT_NE(lastRequest(Cmd::kGiveFlower), nullptr) << "nothing was left waiting";
}

TEST_F(DiaryListViewTest, ADiaryOpensTheDetailForOthersAndTheOwnViewForTheOwner) {
    ViewManger* views = ViewManger::getInstance();
    ChuanDaRijiView* list = openOther();
    ASSERT_NE(list, nullptr);
    std::vector<Diary> diaries = numbered(1, 1);
    diaries[0].userType = 1;
    ASSERT_TRUE(answer(Cmd::kDiaries, diaryPage(diaries)));
    auto* grid = dynamic_cast<Sudoku*>(
        findWidget(list->rowAt(1), "Panel_tupian/Panel_jiugongge")->children()[0]);
    ASSERT_NE(grid, nullptr);
    // The tap lands on a picture cell, not on the panel, and has to open the diary all the same.
    ASSERT_TRUE(tap(grid->cells()[1]));
    auto* detail = views->getCurrViewAs<ChuanDarijiUserView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->record().orderId, "RJ1");
    EXPECT_EQ(detail->record().userType, 1);
    EXPECT_EQ(detail->record().ownerId, kOther);
    // Opening a diary replaces the list without leaving it in the history.
    EXPECT_EQ(std::count(views->history().begin(), views->history().end(), ViewId::ChuanDaRijiView),
              0);

    list = openOwn();
    ASSERT_NE(list, nullptr);
    // Without pictures the grid has no cells, so the tap reaches the panel itself, which must open
    // the diary too.
    diaries[0].pictures = 0;
    ASSERT_TRUE(answer(Cmd::kDiaries, diaryPage(diaries)));
    ASSERT_TRUE(tapIn(list->rowAt(1), "Panel_tupian/Panel_jiugongge"));
    auto* own = views->getCurrViewAs<ChuanDarijiExploreView>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->record().orderId, "RJ1");
    EXPECT_EQ(own->record().ownerId, kUser);
}

TEST_F(DiaryListViewTest, TheHeaderLinksOpenTheOwnersPages) {
    struct Row {
        const char* path;
        int view;
    };
    const Row rows[] = {{"ScrollView_main/Image_head", ViewId::HeadShowView},
                        {"ScrollView_main/Label_guanzhu", ViewId::HisAttentionListView},
                        {"ScrollView_main/Label_ziliao", ViewId::DarenInfoDetailView},
                        {"ScrollView_main/Label_yigui", ViewId::TaDeYiGuiView}};
    for (const Row& row : rows) {
        // Each link leaves the list, so every round opens it afresh and answers both commands
        // again.
        ASSERT_NE(openOther(), nullptr);
        ASSERT_TRUE(answer(Cmd::kDiaries, diaryPage(numbered(1, 1))));
        ASSERT_TRUE(tap(row.path));
        EXPECT_EQ(currentId(), row.view) << row.path;
        // The other three pages are opened with the owner's id as their value; for
        // HisAttentionListView only the arrival is checked.
        if (row.view != ViewId::HisAttentionListView) {
            EXPECT_EQ(current()->value().asInt(), kOther);
        }
    }
}

TEST_F(DiaryListViewTest, OverLoopbackTheOwnListShowsTheDemoDiariesWithTheirGrids) {
    // Has to come before the list opens, since opening it sends the first request. settle() then
    // lets the answers arrive before the rows are counted.
    useDemoServer();
    ChuanDaRijiView* list = openOwn();
    ASSERT_NE(list, nullptr);
    settle();
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_EQ(textAt("ScrollView_main/Label_name"), "小雅");
    auto* grid = dynamic_cast<Sudoku*>(
        findWidget(list->rowAt(2), "Panel_tupian/Panel_jiugongge")->children()[0]);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->cells().size(), 4u);
}

}  // namespace
