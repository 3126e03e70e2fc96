#include <gtest/gtest.h>

#include <string>

#include "AccountScreenTest.h"
#include "account/MyHeadPicture.h"
#include "account/MyZvView.h"
#include "app/DataCenter.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "protocol/Cmd.h"
#include "protocol/MyZvHeadIcon.h"

namespace tvtest {
namespace {

constexpr const char* kShopTitle = "Panel_dianpu/Label_neirong";
constexpr const char* kShopNote = "Panel_dianpu/Label_neirong_0";
constexpr const char* kShopArrow = "Panel_dianpu/Btn_zhuan";
constexpr const char* kBadge = "Panel_daohang/Image_tishi";

// The raw string pieces are joined around the arguments. role and msgNum go in as bare JSON
// numbers, while code and lever stay quoted strings. The photo is inserted without escaping, so a
// quote or backslash in it would break the JSON.
std::string myPage(int role, int msgNum, const std::string& photo = "") {
    const std::string picture = photo.empty() ? "http://img.test/me.png" : photo;
    return R"({"result":1,"code":"10","message":"","data":{"photo":")" + picture +
           R"(","nickName":"小雅","sex":"女","lever":"3","fansNum":1,"orderNum":2,"role":)" +
           std::to_string(role) + R"(,"msgNum":)" + std::to_string(msgNum) +
           R"(,"mobile":"13800000057"}})";
}

// This answer has another envelope than myPage: responseCode and userBaseInfo instead of result
// and data. The two builders cannot be swapped between their commands.
std::string pageState(int state) {
    return R"({"responseCode":1,"userBaseInfo":{"state":)" + std::to_string(state) +
           R"(,"photo":"http://img.test/me-1020.png"}})";
}

class MyPageTest : public AccountScreenTest {
protected:
    void SetUp() override {
        AccountScreenTest::SetUp();
        standIn({ViewId::KaiSheDianPuView, ViewId::DarenShopGMView, ViewId::UserAccountView,
                 ViewId::DarenAccountView, ViewId::MyInfoView, ViewId::MessageView,
                 ViewId::MyOrderView, ViewId::ChuanDaRijiView, ViewId::SheziView,
                 ViewId::MyAttentionListView});
    }
    // The my page with the record of its first answers.
    MyZvView* openWith(int state, int role, int msgNum) {
        auto* page = openAs<MyZvView>(ViewId::MyZvView);
        if (!page) return nullptr;
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns a pointer.
        EXPECT_TRUE(answer(Cmd::kMyPageState, pageState(state)));
        EXPECT_TRUE(answer(Cmd::kPlatformProfile, myPage(role, msgNum)));
        return page;
    }
    // A path that matches no widget also gives false, so a mistyped path looks the same as a
    // hidden widget.
    bool visible(const std::string& path) const {
        const tv::Widget* widget = widgetAt(path);
        return widget && widget->isVisible();
    }
};

TEST_F(MyPageTest, TheShopEntryFollowsTheApplicationAndTheBadgeTheUnreadMessages) {
    struct Case {
        int state;
        int role;
        const char* title;
        const char* note;  // "" hidden
        bool arrow;
        int opens;  // 0: no screen
        const char* message;
    };
    // Each row pairs the state and role of the two answers with the shop entry they produce. With
    // state 2 and role 1 the note shows the refusal and the tap opens KaiSheDianPuView; with state
    // 0 the arrow goes and the tap gives a message. State 7 has no text of its own, so title and
    // note stay empty.
    const Case cases[] = {
        {3, 1, "我要成为达人", "", true, ViewId::KaiSheDianPuView, ""},
        {2, 1, "我要成为达人", "(审核未通过)", true, ViewId::KaiSheDianPuView, ""},
        // The ordinary user's role wins over an approved state.
        {1, 3, "我要成为达人", "(审核未通过)", true, ViewId::KaiSheDianPuView, ""},
        {0, 1, "我要成为达人", "(资料审核中)", false, 0, MyZvView::kReviewingTapText},
        {1, 2, "我的店铺", "", true, ViewId::DarenShopGMView, ""},
        {7, 1, "", "", false, 0, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::to_string(row.state) + "/" + std::to_string(row.role));
        // The state is passed a second time as the number of unread messages. That lets the same
        // rows check the badge: state 0 means nothing unread and a hidden badge, while 1, 2, 3 and
        // 7 must show it with that number.
        openWith(row.state, row.role, row.state);
        EXPECT_EQ(textAt(kShopTitle), row.title);
        EXPECT_EQ(visible(kShopNote), *row.note != 0);
        if (*row.note) {
            EXPECT_EQ(textAt(kShopNote), row.note);
        }
        EXPECT_EQ(visible(kShopArrow), row.arrow);
        EXPECT_EQ(textAt(std::string(kBadge) + "/Label_tishi"), std::to_string(row.state));
        EXPECT_EQ(visible(kBadge), row.state > 0);
        // Counted after both answers are in, so what is added later comes from the tap alone.
        const size_t before = sent().count();
        tap("Panel_dianpu");
        if (row.opens != 0) {
            EXPECT_EQ(currentId(), row.opens);
        } else {
            EXPECT_EQ(currentId(), ViewId::MyZvView);
            EXPECT_EQ(messageText(), row.message);
        }
        // An entry left unchanged asks the server again.
        EXPECT_EQ(sent().count() > before, row.state == 7);
        // Closes whatever the tap left on top, the opened screen or the page itself. Three seconds
        // then pass so that a message of this row is not read in a later one that expects an empty
        // text.
        close(currentId());
        stepFor(3);
        sent().clear();
    }
}

TEST_F(MyPageTest, ATapBeforeTheFirstRecordIsAnsweredByTheRecord) {
    openAs<MyZvView>(ViewId::MyZvView);
    tap("Panel_dianpu");
    // One request comes from opening the page and one from the tap. The profile is not in the list
    // yet, so the state has to be answered before the profile below.
    ASSERT_EQ(commands(), (std::vector<int>{Cmd::kMyPageState, Cmd::kMyPageState}));
    ASSERT_TRUE(answer(Cmd::kMyPageState, pageState(1)));
    ASSERT_TRUE(answer(Cmd::kPlatformProfile, myPage(2, 0)));
    // The waiting tap is settled by the record: an approved user with role 2 is told so and stays
    // on the page. The shop opens with the next tap.
    EXPECT_EQ(messageText(), MyZvView::kAlreadyStylistText);
    EXPECT_EQ(currentId(), ViewId::MyZvView);
    tap("Panel_dianpu");
    EXPECT_EQ(currentId(), ViewId::DarenShopGMView);
    close(currentId());

    openAs<MyZvView>(ViewId::MyZvView);
    tap("Panel_dianpu");
    // Here the record says refused with role 1, so the waiting tap goes on to the application
    // screen without a second one.
    answer(Cmd::kMyPageState, pageState(2));
    answer(Cmd::kPlatformProfile, myPage(1, 4));
    EXPECT_EQ(currentId(), ViewId::KaiSheDianPuView);
}

TEST_F(MyPageTest, TheAccountEntryFollowsRoleAndStateAndNeedsTheRight) {
    // No answer is given, so the page knows neither role nor state. The account entry then falls
    // back to UserAccountView and hands it the value 3.
    openAs<MyZvView>(ViewId::MyZvView);
    tap("Panel_zhanghu");
    EXPECT_EQ(currentId(), ViewId::UserAccountView);
    EXPECT_EQ(ViewManger::getInstance()->getValue(ViewId::UserAccountView).asInt(), 3);
    close(currentId());

    // State 1 is enough for DarenAccountView here, even though the role is 1 and not 2.
    openWith(1, 1, 0);
    tap("Panel_zhanghu");
    EXPECT_EQ(currentId(), ViewId::DarenAccountView);
    close(currentId());

    // The flag is cleared directly and before the page opens. The tap must then end in the
    // message, with no account screen opened.
    DataCenter::getInstance()->m_isLogin = false;
    openAs<MyZvView>(ViewId::MyZvView);
    tap("Panel_zhanghu");
    EXPECT_EQ(messageText(), MyZvView::kNoRightText);
    EXPECT_EQ(currentId(), ViewId::MyZvView);
}

TEST_F(MyPageTest, TheEntriesOpenTheirScreens) {
    struct Case {
        const char* path;
        int opens;
    };
    const Case cases[] = {
        {"Image_xiaoxi/Image_12", ViewId::MyInfoView},
        {"Panel_daohang/Label_xiaoxi", ViewId::MessageView},
        {"Panel_dingdan", ViewId::MyOrderView},
        {"Panel_riji", ViewId::ChuanDaRijiView},
        {"Panel_shezhi", ViewId::SheziView},
        {"Panel_guanzhu", ViewId::MyAttentionListView},
        {"Panel_fankui", ViewId::MyZvView},
        {"Panel_daohang/Label_renmo", ViewId::MyZvView},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.path);
        // No record is answered in this loop, which shows that these entries do not wait for one.
        openAs<MyZvView>(ViewId::MyZvView);
        tap(row.path);
        EXPECT_EQ(currentId(), row.opens);
        // The last two rows name the page itself as their target: such an entry leads nowhere and
        // shows the coming soon text.
        if (row.opens == ViewId::MyZvView) {
            EXPECT_EQ(messageText(), MyZvView::kComingSoonText);
        }
        close(currentId());
    }
    // The diary list is given the pointer form and remembers no value.
    EXPECT_FALSE(ViewManger::getInstance()->hasValue(ViewId::ChuanDaRijiView));
}

TEST_F(MyPageTest, TheHeadPictureBelongsToTheUserItWasWrittenFor) {
    MyZvHeadIcon::write("http://img.test/mine.png");
    EXPECT_EQ(MyHeadPicture::current(), "http://img.test/mine.png");
    auto* page = openAs<MyZvView>(ViewId::MyZvView);
    ASSERT_NE(page, nullptr);
    // No answer has been given, so the picture the page waits for can come from the stored value
    // alone.
    EXPECT_TRUE(page->isWaitingFor("http://img.test/mine.png"));
    close(ViewId::MyZvView);
    // After the page has gone the answers may still write; nothing of the page is touched.
    MyZvHeadIcon::write("http://img.test/later.png");
    // The stored picture was written under the earlier user. After the change of user it reads as
    // empty, so one account does not see the head of another.
    logIn(58);
    EXPECT_EQ(MyHeadPicture::current(), "");
    page = openAs<MyZvView>(ViewId::MyZvView);
    EXPECT_FALSE(page->isWaitingFor("http://img.test/later.png"));
}

TEST_F(MyPageTest, AnAnswerAfterThePageHasGoneChangesNothing) {
    openAs<MyZvView>(ViewId::MyZvView);
    open(ViewId::SheziView);
    // The answers carry an approved state, role 2 and nine unread messages, values that would
    // change a page still shown. The profile answer must still be accepted, and the settings
    // screen must stay in front.
    answer(Cmd::kMyPageState, pageState(1));
    EXPECT_TRUE(answer(Cmd::kPlatformProfile, myPage(2, 9)));
    EXPECT_EQ(currentId(), ViewId::SheziView);
}

}  // namespace
}  // namespace tvtest
