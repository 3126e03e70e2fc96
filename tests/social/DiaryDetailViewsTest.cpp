/*
 * Exercises the diary screens end to end: a test opens a screen with a DiaryRecord, checks the
 * request it sent, feeds back a JSON answer and then reads widgets by their layout paths. Most
 * tests hand in the answer themselves through the fixture, so they can look at the screen before,
 * between and after answers; the last one talks to a demo server and waits for it to settle. The
 * order open, answer, inspect matters, because many widgets stay hidden or empty until the answer
 * arrives. Tests that measure a press must first replace the clock, which the fixture puts back
 * when they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DiaryJson.h"
#include "app/AppConfig.h"
#include "app/Sudoku.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/FileUtils.h"
#include "platform/share/DesktopShareKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "protocol/Cmd.h"
#include "social/ChuanDaRijiView.h"
#include "social/ChuanDarijiDarenView.h"
#include "social/ChuanDarijiExploreView.h"
#include "social/ChuanDarijiShareView.h"
#include "social/ChuanDarijiUserView.h"
#include "social/ChuanDarijitoushuView.h"
#include "social/DiaryRecord.h"
#include "support/ScreenFixture.h"
#include "tools/demo-server/DemoServer.h"

namespace {

using diarytest::Diary;
using diarytest::diaryDetail;

// The logged-in user. Requests carry the id as text, so the same value turns up as "57" in
// lookUser, fansId and userId. An entry or diary with this id counts as the user's own.
constexpr int kUser = 57;
// The author of the diaries that belong to someone else. It differs from kUser, because ownership
// decides whether a follow button is offered.
constexpr int kOwner = 1001;

// Builds a successful answer for the stylist's entry. The name-like fields differ on purpose:
// message is 林青, name is 林青青 and nick_name is 小雅, so a label filled from the wrong field fails its
// check. The counts 356, 128 and 12 are distinct for the same reason. The approver decides whether
// the entry is the user's own, and isFans 1 means the user follows the stylist already.
std::string stylistEntry(int approver, int isFans) {
    return R"({"responseCode":1,"wearDetail":{"orderId":"RJ7","date":"今天","demand":"要求","message":"林青",)"
           R"("name":"林青青","nick_name":"小雅","collocationImageUrl":"http://img.test/c.png",)"
           R"("approverPhoto":"http://img.test/a.png","photo":"http://img.test/p.png","userType":1,)"
           R"("isSend":0,"fansCount":356,"buyCount":128,"isFans":)" +
           std::to_string(isFans) + R"(,"approver":)" + std::to_string(approver) +
           R"(,"followers":12}})";
}

// Fixture for the diary screens. It adds a logged-in user, helpers that open a screen with a
// record, and a clock that moves only when a test moves it.
class DiaryDetailViewsTest : public tvtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // HeadShowView is the neutral screen that openWith switches to when it has to leave the
        // screen under test.
        standIn({ViewId::HeadShowView});
        logIn(kUser);
    }
    void TearDown() override {
        // The installed source captures this fixture, so it has to be removed before the object is
        // destroyed; otherwise a later clock read would call into a dead fixture.
        tv::Clock::setSource({});
        ScreenFixture::TearDown();
    }
    // Shows a view with a record and returns it as the expected type; callers check the result for
    // null before using it. The record is a by-value parameter passed on by address, so that
    // pointer is valid only until this function returns. No answer is given here, which lets a
    // test inspect the screen while it still waits or choose a failing answer.
    template <class View>
    View* openWith(int viewId, DiaryRecord record) {
        // Showing the current id again would keep the screen as it is.
        if (currentId() == viewId) ViewManger::getInstance()->showView(ViewId::HeadShowView);
        ViewManger::getInstance()->showView(viewId, static_cast<void*>(&record));
        step();
        // The wait indicator raised by the opening request is taken down here, because the answer
        // may come later or not at all in a test.
        TipsManager::getInstance()->hideWaiting();
        return ViewManger::getInstance()->getCurrViewAs<View>();
    }
    // Opens the public detail of RJ7 and answers its request at once with the given diary. Tests
    // that need the waiting state or a refused answer use openWith instead.
    ChuanDarijiUserView* openUserDetail(int userType, Diary diary = {"RJ7"}) {
        auto* detail =
            openWith<ChuanDarijiUserView>(ViewId::ChuanDarijiUserView, {userType, "RJ7", kOwner});
        // The record and the answer must agree on the kind of diary, so the argument overrides
        // whatever the caller put into the diary.
        diary.userType = userType;
        // Without a view the answer is skipped and null goes back, so the caller's own assertion
        // reports the failure.
        if (detail) {
            EXPECT_TRUE(answer(Cmd::kDiaryDetail, diaryDetail(diary)));
        }
        return detail;
    }
    // Freezes the clock at the given time. The source reads m_now on each call, so later changes
    // to m_now take effect without installing it again.
    void setSeconds(int64_t seconds) {
        m_now = seconds * 1000;
        tv::Clock::setSource([this] { return m_now; });
    }
    // Presses the middle of the full-screen photo for the given time without really waiting. The
    // clock is moved between touch down and touch up, so the view measures exactly that span:
    // after setSeconds(1000), a press of 2 begins at 1000000 and ends at 1002000. It needs
    // setSeconds first, since m_now has no effect on the clock until then.
    void pressPhoto(int seconds) {
        tv::Widget* full = widgetAt("Image_quanping");
        const tv::Vec2 at = full->convertToWorldSpace(
            tv::Vec2(full->contentSize().width / 2, full->contentSize().height / 2));
        tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
        dispatcher->dispatchTouchBegan(77, at);
        m_now += seconds * 1000;
        dispatcher->dispatchTouchEnded(77, at);
    }
    // Fake time in milliseconds, set by setSeconds and advanced by pressPhoto.
    int64_t m_now = 0;
};

// --- the public detail (63)

TEST_F(DiaryDetailViewsTest, TheDetailShowsTheDiaryOfItsRecord) {
    Diary diary{"RJ7"};
    diary.date = "2015-06-01";
    diary.followers = 6;
    ChuanDarijiUserView* detail = openUserDetail(3, diary);
    ASSERT_NE(detail, nullptr);
    // The whole member map is compared, so an extra or missing member fails as well as a wrong
    // value.
    EXPECT_EQ(requestMembers(Cmd::kDiaryDetail),
              (std::map<std::string, std::string>{{"orderId", "RJ7"}, {"lookUser", "57"}}));
    EXPECT_FALSE(widgetAt("Panel_jiugongge")->isVisible()) << "the waiting panel goes";
    EXPECT_EQ(textAt("Panel_daohang/Label_biaoti"), "2015-06-01");
    // The trailing space belongs to the widget's name in this path; trimming it would change the
    // name that is looked up.
    EXPECT_EQ(textAt("ScrollView_main/Panel_neirong/Label_neirong "), "text of RJ7");
    EXPECT_EQ(textAt("ScrollView_main/Panel_neirong/Label_num"), "6");
    // huaduo2.png is the flower not yet given; after a successful gift the picture becomes
    // huaduo1.png.
    EXPECT_EQ(pictureAt("ScrollView_main/Panel_neirong/Image_hua"), "huaduo2.png");
    EXPECT_FALSE(widgetAt("Panel_daohang/Image_tubiao")->isVisible());
    auto* grid = dynamic_cast<Sudoku*>(
        widgetAt("ScrollView_main/Panel_zhaopian/Panel_jiugongge")->children().at(0));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->cells().size(), 2u);
    EXPECT_TRUE(widgetAt("ScrollView_main/Panel_zhaopian/Image_zhenrenxiu")->isTouchEnabled());

    // A diary without a photo has no photo to tap.
    diary.photo = "";
    // The detail is already on screen, so this call goes through HeadShowView and really opens the
    // view anew with the changed diary.
    ASSERT_NE(openUserDetail(3, diary), nullptr);
    EXPECT_FALSE(widgetAt("ScrollView_main/Panel_zhaopian/Image_zhenrenxiu")->isTouchEnabled());
}

// Runs one pass for each kind of diary. Kinds 1 and 3 offer the complaint button and kind 2 does
// not; kinds 1 and 2 carry an icon and kind 3 has none.
TEST_F(DiaryDetailViewsTest, TheComplaintMenuIsForUsersAndStylistsAndOpensTheForm) {
    struct Row {
        int userType;
        bool complain;
        const char* icon;  // nullptr: hidden
    };
    for (const Row& row : {Row{1, true, "icon_stylist.png"}, Row{2, false, "icon_star.png"},
                           Row{3, true, nullptr}}) {
        SCOPED_TRACE(row.userType);
        ViewManger::getInstance()->showView(ViewId::ChuanDaRijiView, tv::Value(kOwner));
        // Clearing the history keeps entries of the previous pass out of the count at the end of
        // this one.
        ViewManger::getInstance()->clearHistory();
        ASSERT_NE(openUserDetail(row.userType), nullptr);
        tv::Widget* complain = widgetAt("Panel_daohang/Button_tousu");
        EXPECT_EQ(complain->isVisible(), row.complain);
        EXPECT_EQ(widgetAt("Panel_daohang/Image_tubiao")->isVisible(), row.icon != nullptr);
        if (row.icon) {
            EXPECT_EQ(pictureAt("Panel_daohang/Image_tubiao"), row.icon);
        }
        // The remaining steps start from the complaint button, which this kind of diary does not
        // show.
        if (!row.complain) continue;
        ASSERT_TRUE(tap(complain));
        ASSERT_TRUE(widgetAt("Panel_main4")->isVisible());
        ASSERT_TRUE(tap("Panel_main4/Button_tousu"));
        auto* form = ViewManger::getInstance()->getCurrViewAs<ChuanDarijitoushuView>();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->record().orderId, "RJ7");
        const auto& history = ViewManger::getInstance()->history();
        // Once the form is open, the detail must not be left in the history, or stepping back
        // through it could reach the detail a second time.
        EXPECT_EQ(std::count(history.begin(), history.end(), ViewId::ChuanDarijiUserView), 0);
    }
}

// One tap on the same photo has three outcomes: kind 2 only shows a message, kind 1 moves to the
// stylist's entry with the order id and owner handed on, and kind 3 enlarges the photo in place.
TEST_F(DiaryDetailViewsTest, ThePhotoOpensByTheKindOfTheDiary) {
    ASSERT_NE(openUserDetail(2), nullptr);
    ASSERT_TRUE(tap("ScrollView_main/Panel_zhaopian/Image_zhenrenxiu"));
    EXPECT_EQ(messageText(), "名人关注页");

    ASSERT_NE(openUserDetail(1), nullptr);
    ASSERT_TRUE(tap("ScrollView_main/Panel_zhaopian/Image_zhenrenxiu"));
    auto* entry = ViewManger::getInstance()->getCurrViewAs<ChuanDarijiDarenView>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->record().orderId, "RJ7");
    EXPECT_EQ(entry->record().ownerId, kOwner);

    ASSERT_NE(openUserDetail(3), nullptr);
    ASSERT_TRUE(tap("ScrollView_main/Panel_zhaopian/Image_zhenrenxiu"));
    EXPECT_TRUE(widgetAt("Image_quanping")->isVisible());
}

// Pins the border between tap and long press from both sides: one second closes the photo, two
// seconds open the menu. The photo is tapped open again after each close, because a closed photo
// cannot be pressed.
TEST_F(DiaryDetailViewsTest, ALongPressOfTheFullPhotoOpensItsMenuAndAShortTapClosesIt) {
    setSeconds(1000);
    ASSERT_NE(openUserDetail(3), nullptr);
    ASSERT_TRUE(tap("ScrollView_main/Panel_zhaopian/Image_zhenrenxiu"));
    EXPECT_TRUE(widgetAt("Panel_quanping")->isVisible()) << "the photo's backdrop";
    pressPhoto(1);
    EXPECT_FALSE(widgetAt("Image_quanping")->isVisible()) << "one second is a tap";
    EXPECT_FALSE(widgetAt("Panel_quanping")->isVisible());
    EXPECT_FALSE(widgetAt("Panel_main4_1")->isVisible());
    ASSERT_TRUE(tap("ScrollView_main/Panel_zhaopian/Image_zhenrenxiu"));
    tv::Widget* backdrop = widgetAt("Panel_quanping");
    // The point is given in the backdrop's own coordinates, close to its edge and outside the
    // photo, so the touch reaches the backdrop.
    const tv::Vec2 belowPhoto = backdrop->convertToWorldSpace(tv::Vec2(360, 40));
    tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
    // The clock stands still between these two calls, so this is a press of zero length.
    dispatcher->dispatchTouchBegan(78, belowPhoto);
    dispatcher->dispatchTouchEnded(78, belowPhoto);
    EXPECT_FALSE(widgetAt("Image_quanping")->isVisible()) << "a tap beside the photo closes it";

    ASSERT_TRUE(tap("ScrollView_main/Panel_zhaopian/Image_zhenrenxiu"));
    pressPhoto(2);
    EXPECT_TRUE(widgetAt("Panel_main4_1")->isVisible());
    ASSERT_TRUE(tap("Panel_main4_1/Button_fenxiang"));
    step();
    auto* kit = dynamic_cast<tv::DesktopShareKit*>(tv::ShareKit::instance());
    ASSERT_NE(kit, nullptr);
    ASSERT_NE(kit->lastShare(), nullptr);
    // What is shared is the photo's web address, not the path of a cached file.
    EXPECT_EQ(kit->lastShare()->imagePath, "http://img.test/photo.jpg");
    // The kit is a shared instance that remembers its last share; destroying it keeps this share
    // from being seen by a later test.
    tv::ShareKit::destroyInstance();
}

// "已保存" only for a photo that was written to the device.
TEST_F(DiaryDetailViewsTest, SavingThePhotoSaysSoOnlyWhenItWasSaved) {
    setSeconds(1000);
    ASSERT_NE(openUserDetail(3), nullptr);
    ASSERT_TRUE(tap("ScrollView_main/Panel_zhaopian/Image_zhenrenxiu"));
    pressPhoto(3);
    ASSERT_TRUE(tap("Panel_main4_1/Button_baocun"));
    EXPECT_EQ(messageText(), "保存失败") << "not downloaded yet";
    EXPECT_FALSE(widgetAt("Panel_main4_1")->isVisible());
    const std::string saved = ChuanDarijiUserView::savedPhotoPath("RJ7");
    // The message alone could be right by accident, so the missing file is checked too.
    EXPECT_FALSE(tv::FileUtils::getInstance()->isFileExist(saved));

    completeDownload("http://img.test/photo.jpg", 6, 8);
    // The failed save closed only the menu. The full photo is still open and can be pressed again
    // without another tap.
    pressPhoto(3);
    // Drops the earlier message, so the text read below can only come from the second save.
    TipsManager::release();
    ASSERT_TRUE(tap("Panel_main4_1/Button_baocun"));
    EXPECT_EQ(messageText(), "已保存");
    std::string copy;
    std::string original;
    ASSERT_TRUE(tv::FileUtils::getInstance()->readFile(saved, copy));
    tv::FileUtils::getInstance()->readFile(ViewBase::imageCachePath("http://img.test/photo.jpg"),
                                           original);
    // The saved file must be a byte-for-byte copy of the cached download.
    EXPECT_EQ(copy, original);
}

TEST_F(DiaryDetailViewsTest, TheDetailsFlowerShowsAsGivenOnlyOnSuccess) {
    ASSERT_NE(openUserDetail(3), nullptr);
    const char* flower = "ScrollView_main/Panel_neirong/Image_hua";
    ASSERT_TRUE(tap(flower));
    EXPECT_EQ(requestMember(Cmd::kGiveFlower, "orderId"), "RJ7");
    // A refusal changes nothing on screen, and the flower stays touchable so the user can try
    // again.
    ASSERT_TRUE(answer(Cmd::kGiveFlower, R"({"responseCode":0,"responseMsg":"no"})"));
    EXPECT_EQ(pictureAt(flower), "huaduo2.png");
    EXPECT_TRUE(widgetAt(flower)->isTouchEnabled());
    ASSERT_TRUE(tap(flower));
    ASSERT_TRUE(
        answer(Cmd::kGiveFlower, R"({"responseCode":1,"responseMsg":"","flowersCount":3})"));
    EXPECT_EQ(pictureAt(flower), "huaduo1.png");
    // The number shown is the flowersCount of the answer; after success the flower is disabled, so
    // it cannot be given twice from this screen.
    EXPECT_EQ(textAt("ScrollView_main/Panel_neirong/Label_num"), "3");
    EXPECT_FALSE(widgetAt(flower)->isTouchEnabled());
}

TEST_F(DiaryDetailViewsTest, BackReturnsToTheOwnersListAndAFailedAnswerLeavesTheDetailEmpty) {
    // Opened without openUserDetail, because that helper would answer with success.
    auto* detail = openWith<ChuanDarijiUserView>(ViewId::ChuanDarijiUserView, {3, "RJ7", kOwner});
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(answer(Cmd::kDiaryDetail, R"({"responseCode":0,"responseMsg":"gone"})"));
    EXPECT_TRUE(widgetAt("Panel_jiugongge")->isVisible());
    EXPECT_EQ(textAt("Panel_daohang/Label_biaoti"), "");
    pressBack();
    EXPECT_EQ(currentId(), ViewId::ChuanDaRijiView);
    // The refused answer names no owner, so the id for the list has to come from the record the
    // detail was opened with.
    EXPECT_EQ(current()->value().asInt(), kOwner);
}

// --- the stylist's entry (62)

TEST_F(DiaryDetailViewsTest, TheStylistsEntryFollowsGivesFlowersAndGoesBackToTheDetail) {
    auto* entry = openWith<ChuanDarijiDarenView>(ViewId::ChuanDarijiDarenView, {1, "RJ7", kOwner});
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(requestMember(Cmd::kStylistDiary, "orderId"), "RJ7");
    EXPECT_FALSE(widgetAt("Button_qingtachuanda")->isVisible());
    ASSERT_TRUE(answer(Cmd::kStylistDiary, stylistEntry(1001, 0)));
    EXPECT_TRUE(widgetAt("ScrollView_68/Button_guanzhu")->isVisible());
    // The name label takes the message field, 林青, and not the name field, 林青青.
    EXPECT_EQ(textAt("ScrollView_68/Label_name"), "林青");
    EXPECT_EQ(textAt("ScrollView_68/Label_1"), "356");
    EXPECT_EQ(textAt("ScrollView_68/Label_3"), "128");
    EXPECT_EQ(textAt("ScrollView_68/Image_kuang/Label_neirong_0"), "要求");
    EXPECT_EQ(textAt("ScrollView_68/Image_kuang/Label_neirong_1"), "小雅");
    EXPECT_EQ(textAt("ScrollView_68/Panel_tu/Panel_77/Label_num"), "12");

    ASSERT_TRUE(tap("ScrollView_68/Button_guanzhu"));
    EXPECT_EQ(
        requestMembers(Cmd::kFollow),
        (std::map<std::string, std::string>{{"fansId", "57"}, {"userId", "1001"}, {"type", "1"}}));
    ASSERT_TRUE(answer(Cmd::kFollow, R"({"responseCode":1,"responseMsg":""})"));
    // After a successful follow the button stays but can no longer be tapped.
    EXPECT_FALSE(widgetAt("ScrollView_68/Button_guanzhu")->isTouchEnabled());

    ASSERT_TRUE(tap("ScrollView_68/Panel_tu/Panel_77/Image_80"));
    ASSERT_TRUE(answer(Cmd::kGiveFlower, R"({"responseCode":0,"responseMsg":"no"})"));
    EXPECT_TRUE(widgetAt("ScrollView_68/Panel_tu/Panel_77/Image_80")->isTouchEnabled());
    ASSERT_TRUE(tap("ScrollView_68/Panel_tu/Panel_77/Image_80"));
    ASSERT_TRUE(
        answer(Cmd::kGiveFlower, R"({"responseCode":1,"responseMsg":"","flowersCount":13})"));
    EXPECT_EQ(textAt("ScrollView_68/Panel_tu/Panel_77/Label_num"), "13");
    EXPECT_EQ(pictureAt("ScrollView_68/Panel_tu/Panel_77/Image_80"), "huaduo1.png");

    ASSERT_TRUE(tap("Panel_daohang/Btn_back"));
    auto* detail = ViewManger::getInstance()->getCurrViewAs<ChuanDarijiUserView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->record().orderId, "RJ7");
    // This test never opened the detail before, so the request can only come from going back.
    EXPECT_EQ(requestMember(Cmd::kDiaryDetail, "orderId"), "RJ7") << "asked again";
}

// Three entries separate the reasons: the user's own entry hides the button, an entry followed
// already shows it disabled, and the celebrity edition hides it altogether.
TEST_F(DiaryDetailViewsTest, NoFollowButtonForOnesOwnEntryOrInTheCelebrityEdition) {
    ASSERT_NE(openWith<ChuanDarijiDarenView>(ViewId::ChuanDarijiDarenView, {1, "RJ7", kUser}),
              nullptr);
    ASSERT_TRUE(answer(Cmd::kStylistDiary, stylistEntry(kUser, 0)));
    EXPECT_FALSE(widgetAt("ScrollView_68/Button_guanzhu")->isVisible());

    ASSERT_NE(openWith<ChuanDarijiDarenView>(ViewId::ChuanDarijiDarenView, {1, "RJ8", kOwner}),
              nullptr);
    ASSERT_TRUE(answer(Cmd::kStylistDiary, stylistEntry(1001, 1)));
    EXPECT_TRUE(widgetAt("ScrollView_68/Button_guanzhu")->isVisible());
    EXPECT_FALSE(widgetAt("ScrollView_68/Button_guanzhu")->isTouchEnabled()) << "followed already";

    // The edition is switched last because it applies to the rest of the test. The answer below
    // has a foreign approver and isFans 0, which would otherwise show an active button, so the
    // edition alone explains the hidden one.
    useMingrenEdition();
    ASSERT_NE(openWith<ChuanDarijiDarenView>(ViewId::ChuanDarijiDarenView, {1, "RJ9", kOwner}),
              nullptr);
    ASSERT_TRUE(answer(Cmd::kStylistDiary, stylistEntry(1001, 0)));
    EXPECT_FALSE(widgetAt("ScrollView_68/Button_guanzhu")->isVisible());
}

// --- the own diary (79)

TEST_F(DiaryDetailViewsTest, TheOwnDiaryShowsItsWordsAndAFrameForEachGiver) {
    auto* own = openWith<ChuanDarijiExploreView>(ViewId::ChuanDarijiExploreView, {3, "RJ7", kUser});
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(requestMembers(Cmd::kFlowerGivers),
              (std::map<std::string, std::string>{
                  {"orderId", "RJ7"}, {"pageNo", "0"}, {"pageSize", "12"}}));
    EXPECT_FALSE(widgetAt("ScrollView_head/Panel_1")->isVisible());
    // An answer without an order id leaves the screen as it entered.
    ASSERT_TRUE(answer(Cmd::kDiaryDetail, R"({"responseCode":1})"));
    EXPECT_FALSE(widgetAt("ScrollView_head/Panel_1")->isVisible());
    ASSERT_TRUE(answer(Cmd::kDiaryDetail, diaryDetail({"RJ7"})));
    EXPECT_TRUE(widgetAt("ScrollView_head/Panel_1")->isVisible());
    EXPECT_EQ(textAt("ScrollView_head/Panel_1/Label_name"), "小雅赠言");
    EXPECT_EQ(textAt("ScrollView_head/Panel_1/Label_mingyan"), "text of RJ7");
    EXPECT_FALSE(widgetAt("ScrollView_head/Panel_1/Image_143")->isVisible());
    EXPECT_TRUE(widgetAt("ScrollView_head/Label_num")->isVisible());

    std::string givers;
    // Builds the list elements with a comma before every one but the first:
    // {"id":1,"nick_name":"g1",...},{"id":2,"nick_name":"g2",...} and so on up to g7.
    for (int i = 1; i <= 7; ++i)
        givers += std::string(i > 1 ? "," : "") + R"({"id":)" + std::to_string(i) +
                  R"(,"nick_name":"g)" + std::to_string(i) +
                  R"(","photo":"http://img.test/g.png"})";
    ASSERT_TRUE(answer(Cmd::kFlowerGivers, R"({"responseCode":1,"flowersList":[)" + givers + "]}"));
    EXPECT_EQ(own->giverCount(), 7);
    tv::Widget* seventh = nullptr;
    // The frame is found by its giver's name, so the check does not depend on the order of the
    // scroll view's children.
    for (tv::Node* child :
         dynamic_cast<tv::ScrollView*>(widgetAt("ScrollView_head"))->getChildren())
        if (textAt(child, "Label_name") == "g7") seventh = dynamic_cast<tv::Widget*>(child);
    ASSERT_NE(seventh, nullptr);
    // The seventh frame is far enough along to show that the position is computed from the index;
    // a change to the spacing or to the offset of the first frame must be matched here.
    EXPECT_EQ(seventh->getLayoutParameter()->margin(), tv::Margin(40, 986, 0, 0));
}

// Covers cancel, refusal and success in that order. The cancel check comes first because it relies
// on no delete request having been sent yet.
TEST_F(DiaryDetailViewsTest, TheOwnDiaryLeavesTheListOnlyOnceTheServerDeletedIt) {
    auto* own = openWith<ChuanDarijiExploreView>(ViewId::ChuanDarijiExploreView, {3, "RJ7", kUser});
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(tap("Panel_daohang/Label_shanchu"));
    ASSERT_TRUE(tap("Panel_main3/Label_quxiao"));
    EXPECT_EQ(lastRequest(Cmd::kDeleteDiary), nullptr);
    ASSERT_TRUE(tap("Panel_daohang/Label_shanchu"));
    ASSERT_TRUE(tap("Panel_main3/Label_shanchu"));
    EXPECT_EQ(requestMember(Cmd::kDeleteDiary, "orderId"), "RJ7");
    EXPECT_EQ(currentId(), ViewId::ChuanDarijiExploreView) << "waits for the server";

    ASSERT_TRUE(answer(Cmd::kDeleteDiary, R"({"responseCode":0,"responseMsg":"删除失败"})"));
    EXPECT_EQ(currentId(), ViewId::ChuanDarijiExploreView) << "refused: the diary stays";
    // The refusal does not block another attempt: the same two taps ask again and send a second
    // request.
    ASSERT_TRUE(tap("Panel_daohang/Label_shanchu"));
    ASSERT_TRUE(tap("Panel_main3/Label_shanchu"));
    ASSERT_TRUE(answer(Cmd::kDeleteDiary, R"({"responseCode":1,"isDele":1})"));
    EXPECT_EQ(currentId(), ViewId::ChuanDaRijiView);
    EXPECT_EQ(current()->value().asInt(), kUser);
    EXPECT_EQ(requestMember(Cmd::kDiaries, "startNum"), "0") << "the list asks again";
}

TEST_F(DiaryDetailViewsTest, StylistsAndCelebritiesDiariesCannotBeDeletedHere) {
    for (int userType : {1, 2}) {
        // No answer is given, so the delete label must already be hidden from the record's
        // userType. Kind 3, the one left out, is the deletable kind in the test above.
        ASSERT_NE(openWith<ChuanDarijiExploreView>(ViewId::ChuanDarijiExploreView,
                                                   {userType, "RJ7", kUser}),
                  nullptr);
        EXPECT_FALSE(widgetAt("Panel_daohang/Label_shanchu")->isVisible()) << userType;
    }
}

// --- the complaint form (73) and the share page (65)

TEST_F(DiaryDetailViewsTest, AComplaintIsSentAsADiaryComplaintAndEmptiedOnSuccess) {
    auto* form = openWith<ChuanDarijitoushuView>(ViewId::ChuanDarijitoushuView, {3, "RJ7", kOwner});
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(tap("Panel_center/TextField_neirong"));
    // Tapping the field hides the hint label that lies over it.
    EXPECT_FALSE(widgetAt("Panel_center/Label_neirong")->isVisible());
    auto* text = dynamic_cast<tv::TextField*>(widgetAt("Panel_center/TextField_neirong"));
    text->setString("抄袭");
    // The second round sends without typing again. Its advice is empty, which proves that the
    // first success cleared the field, and it shows that the form stays open and sends an empty
    // text as well.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(tap("Panel_daohang/Label_fasong"));
        EXPECT_EQ(requestMembers(Cmd::kFeedback),
                  (std::map<std::string, std::string>{{"userId", "57"},
                                                      {"advice", round == 0 ? "抄袭" : ""},
                                                      {"type", "1"},
                                                      {"target", "穿搭日记投诉"}}));
        ASSERT_TRUE(answer(Cmd::kFeedback, R"({"responseCode":1,"responseMsg":"ok"})"));
        EXPECT_EQ(text->getString(), "");
    }
    ASSERT_TRUE(tap("Panel_daohang/Btn_back"));
    auto* detail = ViewManger::getInstance()->getCurrViewAs<ChuanDarijiUserView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->record().orderId, "RJ7");
}

// The share page is opened directly, with no detail before it, so the order id RJ5 can only reach
// the detail through the share page's own record.
TEST_F(DiaryDetailViewsTest, TheSharePageGoesBackToTheDiary) {
    ASSERT_NE(openWith<ChuanDarijiShareView>(ViewId::ChuanDarijiShareView, {3, "RJ5", kOwner}),
              nullptr);
    pressBack();
    auto* detail = ViewManger::getInstance()->getCurrViewAs<ChuanDarijiUserView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->record().orderId, "RJ5");
}

// Another user's diary against the demo server: opened from the owner's list, complained about.
TEST_F(DiaryDetailViewsTest, OverLoopbackADiaryIsOpenedFromItsListAndComplainedAbout) {
    // Must come before the first screen is opened, so that its request already goes to the demo
    // server.
    useDemoServer();
    ASSERT_NE(open(ViewId::ChuanDaRijiView, tv::Value(kOwner)), nullptr);
    // Answers now arrive over a real connection, so each step that sends a request has to settle
    // before its result is read.
    settle();
    auto* list = ViewManger::getInstance()->getCurrViewAs<ChuanDaRijiView>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 2);
    list->onOpenDiary(1);
    settle();
    auto* detail = ViewManger::getInstance()->getCurrViewAs<ChuanDarijiUserView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->detail().orderId, "RJ201506020001");
    EXPECT_EQ(textAt("ScrollView_main/Panel_neirong/Label_neirong "),
              "给自己搭了一身通勤装，简洁又精神。");
    ASSERT_TRUE(tap("Panel_daohang/Button_tousu"));
    ASSERT_TRUE(tap("Panel_main4/Button_tousu"));
    auto* text = dynamic_cast<tv::TextField*>(widgetAt("Panel_center/TextField_neirong"));
    text->setString("不是本人");
    ASSERT_TRUE(tap("Panel_daohang/Label_fasong"));
    settle();
    EXPECT_EQ(text->getString(), "") << "sent: the form is ready for another";
    // The server's journal shows what really arrived. Exactly one entry is required before the
    // first is read, which also rules out a complaint sent twice.
    const auto complaints = demoServer().journal().entriesFor(Cmd::kFeedback);
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_EQ(complaints[0].member("advice"), "不是本人");
    EXPECT_EQ(complaints[0].member("target"), "穿搭日记投诉");
}

}  // namespace
