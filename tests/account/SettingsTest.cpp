/*
 * Tests the settings, privacy and feedback screens without a server: a test opens a screen, taps
 * or types, reads the outgoing request with requestMember, and feeds a handwritten reply through
 * answer. What the screen then shows, or which screen is current, is the result. Order matters,
 * since a reply belongs to a request the screen has already sent. Several tests run the same steps
 * again after useMingrenEdition, because the edition decides which rows are shown and where they
 * lead.
 */
#include <gtest/gtest.h>

#include <string>

#include "AccountScreenTest.h"
#include "account/MyAdviceInfo.h"
#include "account/SettingSwitches.h"
#include "account/SheziPrivateView.h"
#include "account/SheziView.h"
#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/ViewManger.h"
#include "platform/ui/TextField.h"
#include "protocol/Cmd.h"

namespace tvtest {
namespace {

// Builds a settings reply; the status holds one flag per switch, separated by bars. switches(2,
// "1|0") gives type 2 with the first switch on and the second off. The status is pasted in
// unescaped, so it must not contain quotes.
std::string switches(int type, const std::string& status) {
    return R"({"responseCode":1,"responseMsg":"","type":)" + std::to_string(type) +
           R"(,"status":")" + status + R"("})";
}

class SettingsTest : public AccountScreenTest {
protected:
    void SetUp() override {
        AccountScreenTest::SetUp();
        standIn({ViewId::MyZvView, ViewId::SheziLoginPwdView, ViewId::SheziPayPwdView1,
                 ViewId::FirstPageView, ViewId::LoginView});
        // Gives the screens under test a screen that was open before them.
        open(ViewId::MyZvView);
    }
};

// --- switches

TEST_F(SettingsTest, ASwitchSendsTheToggledSettingAndShowsOnlyWhatTheServerSays) {
    // The tap sends "1|0" at once, but the picture stays off until the reply arrives. The second
    // tap starts from the answered state: "1|0" with its second flag flipped is "1|1".
    open(ViewId::SheziView);
    EXPECT_EQ(requestMember(Cmd::kSettings, "type"), "2");
    EXPECT_EQ(pictureAt("Panel_xitongxiaoxi/Image_tubiao"), SettingSwitches::kOff);
    tap("Panel_xitongxiaoxi/Image_tubiao");
    EXPECT_EQ(requestMember(Cmd::kSettings, "status"), "1|0");
    EXPECT_EQ(pictureAt("Panel_xitongxiaoxi/Image_tubiao"), SettingSwitches::kOff);
    ASSERT_TRUE(answer(Cmd::kSettings, switches(2, "1|0")));
    EXPECT_EQ(pictureAt("Panel_xitongxiaoxi/Image_tubiao"), SettingSwitches::kOn);
    EXPECT_EQ(pictureAt("Panel_tuisongxiaoxi/Image_tubiao"), SettingSwitches::kOff);
    tap("Panel_tuisongxiaoxi/Image_tubiao");
    EXPECT_EQ(requestMember(Cmd::kSettings, "status"), "1|1");
}

TEST_F(SettingsTest, ThePrivacySwitchesAndTheCelebrityEditionsTwoRows) {
    open(ViewId::SheziPrivateView);
    // The reply carries five flags and the request sends four: "1|0|0|1|1" with the second flag
    // flipped goes out as "1|1|0|1", without the fifth.
    ASSERT_TRUE(answer(Cmd::kSettings, switches(1, "1|0|0|1|1")));
    EXPECT_EQ(pictureAt("Panel_yigui/Image_tubiao"), SettingSwitches::kOn);
    EXPECT_EQ(pictureAt("Panel_chuandariji/Image_tubiao"), SettingSwitches::kOff);
    tap("Panel_chuandariji/Image_tubiao");
    EXPECT_EQ(requestMember(Cmd::kSettings, "status"), "1|1|0|1");
    // The edition changes while the screen is closed, so the rows are laid out afresh when it
    // opens again.
    close(ViewId::SheziPrivateView);

    useMingrenEdition();
    open(ViewId::MyZvView);
    open(ViewId::SheziPrivateView);
    EXPECT_FALSE(widgetAt("Panel_yigui")->isVisible());
    EXPECT_FALSE(widgetAt("Panel_chuandariji")->isVisible());
    // The profile row takes the wardrobe row's place.
    step();
    // The hidden row still has a position and serves as the reference. For example, a row at y 600
    // with height 80 puts the profile row at 600 - 2 * 80 = 440.
    tv::Widget* wardrobe = widgetAt("Panel_yigui");
    EXPECT_FLOAT_EQ(widgetAt("Panel_ziliao")->position().y,
                    wardrobe->position().y - 2 * wardrobe->contentSize().height);
    EXPECT_TRUE(tap("Panel_ziliao/Image_tubiao"));
}

// --- cache and logout

TEST_F(SettingsTest, TheCacheFigureIsClearedOnce) {
    auto* settings = openAs<SheziView>(ViewId::SheziView);
    // The figure may be anything from 1 to 100, so it is read once and the expected texts are
    // built from it: 37 gives "37K". Clearing sets it to 0K, after which a tap brings a message in
    // place of the confirmation panel.
    const int size = settings->cacheSize();
    EXPECT_GE(size, 1);
    EXPECT_LE(size, 100);
    EXPECT_EQ(textAt("Panel_qingkonghuancun/Label_huancun"), std::to_string(size) + "K");
    tap("Panel_qingkonghuancun");
    EXPECT_TRUE(widgetAt("Panel_main3")->isVisible());
    EXPECT_EQ(textAt("Panel_main3/Label_neirong"),
              "当前缓存" + std::to_string(size) + "K，确定清除吗？");
    tap("Panel_main3/Label_qingchu");
    EXPECT_FALSE(widgetAt("Panel_main3")->isVisible());
    EXPECT_EQ(textAt("Panel_qingkonghuancun/Label_huancun"), "0K");
    tap("Panel_qingkonghuancun");
    EXPECT_EQ(messageText(), SheziView::kNoCacheText);
    EXPECT_FALSE(widgetAt("Panel_main3")->isVisible());
}

TEST_F(SettingsTest, LogoutLandsOnTheEditionsFirstScreenWithAnEmptyHistory) {
    // The celebrity edition comes second, since the first pass needs the edition the fixture
    // starts with. The host is not cleared between passes, so its logout count reads 1 and then 2.
    for (bool mingren : {false, true}) {
        SCOPED_TRACE(mingren);
        if (mingren) useMingrenEdition();
        logIn(kUser);
        open(ViewId::MyZvView);
        open(ViewId::SheziView);
        tap("Panel_yinsishezhi_1");
        EXPECT_EQ(currentId(), mingren ? ViewId::LoginView : ViewId::FirstPageView);
        EXPECT_TRUE(ViewManger::getInstance()->history().empty());
        EXPECT_EQ(DataCenter::getInstance()->m_userId, 0);
        EXPECT_EQ(host().count("doLogout"), mingren ? 2 : 1);
        close(currentId());
    }
}

// --- passwords

TEST_F(SettingsTest, ThePasswordEntriesGoToTheHostOrToTheScreensOfTheCelebrityEdition) {
    // In this edition the host handles the passwords and the settings screen stays current. Two of
    // the three rows lead to the same host call, hence the count of 2.
    open(ViewId::SheziView);
    tap("Panel_denglu");
    tap("Panel_zhifu");
    tap("Panel_zhaohuizhifu");
    EXPECT_EQ(host().count("doModifyLoginPwd"), 1);
    EXPECT_EQ(host().count("doSetPayPwdInstance"), 2);
    EXPECT_EQ(currentId(), ViewId::SheziView);
    close(ViewId::SheziView);

    useMingrenEdition();
    struct Case {
        const char* entry;
        int code;
        int title;
    };
    // Here the server is asked first whether a pay password exists. With code 1 the tapped row
    // decides between change and recover; with code 0 both rows lead to setting one.
    const Case cases[] = {
        {"Panel_zhifu", 1, SheziView::kChange},
        {"Panel_zhaohuizhifu", 1, SheziView::kRecover},
        {"Panel_zhifu", 0, SheziView::kSet},
        {"Panel_zhaohuizhifu", 0, SheziView::kSet},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.entry) + " " + std::to_string(row.code));
        open(ViewId::MyZvView);
        open(ViewId::SheziView);
        tap(row.entry);
        ASSERT_TRUE(answer(Cmd::kHasPayPassword, R"({"responseCode":)" + std::to_string(row.code) +
                                                     R"(,"responseMsg":""})"));
        EXPECT_EQ(currentId(), ViewId::SheziPayPwdView1);
        // The title travels as the value passed to the opened screen, so it is read back from
        // ViewManger before that screen is closed.
        EXPECT_EQ(ViewManger::getInstance()->getValue(ViewId::SheziPayPwdView1).asInt(), row.title);
        close(currentId());
    }
    open(ViewId::SheziView);
    tap("Panel_denglu");
    EXPECT_EQ(currentId(), ViewId::SheziLoginPwdView);
}

// --- feedback

TEST_F(SettingsTest, ASuggestionCountsToFourHundredAndGoesBackOnSuccess) {
    open(ViewId::AboutYiJiangView);
    tap("Panel_tousu");
    ASSERT_EQ(currentId(), ViewId::MyAdviceInfo);
    // One character over the limit. The deletion shows that the text itself was cut to 400: had
    // 401 been kept behind a capped counter, it would still read 400/400 rather than 399/400.
    type("Panel_center/TextField_neirong", std::string(401, 'a'));
    EXPECT_FALSE(widgetAt("Panel_center/Label_neirong")->isVisible());
    EXPECT_EQ(textAt("Panel_center/Label_38"), "400/400");
    deleteBackward();
    EXPECT_EQ(textAt("Panel_center/Label_38"), "399/400");
    // The second tap comes before any reply and must not send the suggestion again; the loop below
    // counts the feedback requests among the commands sent.
    tap("Panel_daohang/Label_fasong");
    tap("Panel_daohang/Label_fasong");
    EXPECT_EQ(requestMember(Cmd::kFeedback, "type"), "0");
    EXPECT_EQ(requestMember(Cmd::kFeedback, "target"), MyAdviceInfo::kTarget);
    EXPECT_EQ(requestMember(Cmd::kFeedback, "advice").size(), 399u);
    int feedbacks = 0;
    for (int command : commands()) feedbacks += command == Cmd::kFeedback ? 1 : 0;
    EXPECT_EQ(feedbacks, 1);
    ASSERT_TRUE(answer(Cmd::kFeedback, R"({"responseCode":1,"responseMsg":"提交成功"})"));
    EXPECT_EQ(currentId(), ViewId::AboutYiJiangView);
    EXPECT_EQ(messageText(), "提交成功");
}

// Differs from a suggestion in type and target, and in what success does: the screen stays current
// with an empty field. Code 0 leaves the text in place, so the user can send it again.
TEST_F(SettingsTest, AComplaintStaysOpenAndEmptyAfterSuccess) {
    open(ViewId::MyTousuInfo);
    type("Panel_center/TextField_neirong", "日记图片不合适");
    tap("Panel_daohang/Label_fasong");
    EXPECT_EQ(requestMember(Cmd::kFeedback, "type"), "1");
    EXPECT_EQ(requestMember(Cmd::kFeedback, "target"), "穿搭日记投诉");
    ASSERT_TRUE(answer(Cmd::kFeedback, R"({"responseCode":1,"responseMsg":"提交成功"})"));
    EXPECT_EQ(currentId(), ViewId::MyTousuInfo);
    EXPECT_EQ(dynamic_cast<tv::TextField*>(widgetAt("Panel_center/TextField_neirong"))->getString(),
              "");
    // A refusal keeps the text.
    type("Panel_center/TextField_neirong", "再说一次");
    tap("Panel_daohang/Label_fasong");
    ASSERT_TRUE(answer(Cmd::kFeedback, R"({"responseCode":0,"responseMsg":"稍后再试"})"));
    EXPECT_EQ(dynamic_cast<tv::TextField*>(widgetAt("Panel_center/TextField_neirong"))->getString(),
              "再说一次");
}

TEST_F(SettingsTest, TheFeedbackMenuLeadsToTheAboutPage) {
    open(ViewId::AboutYiJiangView);
    tap("Panel_guanyuzelvor");
    EXPECT_EQ(currentId(), ViewId::AboutZelvorInfo);
    tap("Panel_daohang/Btn_back");
    EXPECT_EQ(currentId(), ViewId::AboutYiJiangView);
}

}  // namespace
}  // namespace tvtest
