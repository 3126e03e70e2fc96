/*
 * Exercises login, registration and password recovery by typing into fields, tapping widgets and
 * checking messages, button pictures and the view reached. Some tests feed scripted answers to the
 * requests sent, and others run the whole exchange against the demo server on loopback. The
 * fixture catches the tab reported to the order desk and can replace the clock, and TearDown
 * removes both hooks. Typing appends to what a field holds, so tests empty a filled field before
 * typing a new value.
 */
#include <gtest/gtest.h>

#include <string>

#include "AccountScreenTest.h"
#include "account/ForgetView.h"
#include "account/LoginMingrenView.h"
#include "account/LoginView.h"
#include "account/ZhuCeView.h"
#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/InputCtrl.h"
#include "app/OrderDeskTab.h"
#include "app/StoreKeys.h"
#include "app/ViewManger.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Director.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "protocol/Cmd.h"
#include "protocol/LoginHandler.h"
#include "protocol/ResponseResult.h"
#include "tools/demo-server/DemoServer.h"

namespace tvtest {
namespace {

constexpr const char* kNewMobile = "13912345678";
constexpr const char* kNewPassword = "spring2015";
// Differs from the registered password, so the end of the recovery test can tell which of the two
// the server accepts.
constexpr const char* kResetPassword = "summer2015";

tv::KeyValueStore* store() { return tv::KeyValueStore::getInstance(); }

class LoginScreensTest : public AccountScreenTest {
protected:
    void SetUp() override {
        AccountScreenTest::SetUp();
        standIn({ViewId::FirstPageView, ViewId::OrderGMView});
        // The hook captures this fixture, so it has to be removed again before the fixture is
        // destroyed.
        OrderDeskTab::install([this](int tab) { m_deskTab = tab; });
    }
    void TearDown() override {
        // Both hooks may refer to members of this object, so they are replaced by empty functions
        // before the base class tears down.
        OrderDeskTab::install({});
        tv::Clock::setSource({});
        AccountScreenTest::TearDown();
    }
    // The user edition's own login screen, built only when opened with a value.
    LoginView* openUserLogin() {
        open(ViewId::FirstPageView);
        return openAs<LoginView>(ViewId::LoginView, tv::Value(0));
    }
    // The source reads m_now on each call, so a test moves time on by adding to m_now and need not
    // install the source again.
    void setClock(int64_t milliseconds) {
        m_now = milliseconds;
        tv::Clock::setSource([this] { return m_now; });
    }
    // Gives "(none)" when the path leads to no button, so a wrong path shows up as a failed
    // comparison and not as a null access.
    static std::string buttonPicture(ViewBase* view, const std::string& path) {
        auto* button = dynamic_cast<tv::Button*>(findWidget(view->rootWidget(), path));
        return button ? button->normalPicture().name() : "(none)";
    }

    // The last tab the order desk hook received, or -1 as long as it has not been called.
    int m_deskTab = -1;
    int64_t m_now = 0;
};

// --- the login screens

TEST_F(LoginScreensTest, TheStoredAccountFillsTheFieldAndEmptyFieldsSendNothing) {
    // Stored before the screen opens, because the field is filled from it on opening.
    store()->setString(StoreKeys::kAccount, "13800000001");
    LoginView* login = openUserLogin();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->account()->getString(), "13800000001");
    // The hint must be hidden, as it would otherwise lie over the stored number.
    EXPECT_FALSE(login->account()->tips()->isVisible());
    EXPECT_TRUE(login->password()->m_textField->isPasswordEnabled());
    type("Image_shouji/TextField_12", "9");
    EXPECT_EQ(login->account()->getString(), "138000000019");
    login->account()->m_textField->setString("");
    tap("Btn_login");
    EXPECT_EQ(messageText(), LoginView::kEmptyText);
    // The refused login leaves the store as it was: neither the emptied field nor the 138000000019
    // typed before has replaced the old account.
    EXPECT_EQ(store()->getString(StoreKeys::kAccount), "13800000001");
    close(currentId());

    // The celebrity login keeps what the field held, even nothing.
    useMingrenEdition();
    auto* celebrity = openAs<LoginMingrenView>(ViewId::LoginView);
    ASSERT_NE(celebrity, nullptr);
    celebrity->account()->m_textField->setString("");
    tap("Image_login");
    EXPECT_EQ(messageText(), LoginMingrenView::kEmptyText);
    // The default "x" tells a stored empty string from a missing key: a missing key would read
    // "x".
    EXPECT_EQ(store()->getString(StoreKeys::kAccount, "x"), "");
    // back() may not be called on an empty list, hence the test for empty() first.
    EXPECT_TRUE(commands().empty() || commands().back() != Cmd::kLogin);
}

TEST_F(LoginScreensTest, TheCelebrityLoginOpensTheOrderDeskOnItsFirstTab) {
    useMingrenEdition();
    useAccountDemoServer();
    open(ViewId::LoginView);
    type("TextField_zhanghao", "13800000001");
    // A wrong password first: the server's refusal is shown and the login view stays open for a
    // second try.
    type("TextField_mima", "wrong-one");
    tap("Image_login");
    settle();
    EXPECT_EQ(messageText(), "账号或密码错误");
    EXPECT_EQ(currentId(), ViewId::LoginView);
    auto* celebrity = dynamic_cast<LoginMingrenView*>(current());
    // Without this the second attempt would send "wrong-onedemo123", since typing adds to the
    // rejected text.
    celebrity->password()->m_textField->setString("");
    type("TextField_mima", "demo123");
    tap("Image_login");
    settle();
    EXPECT_EQ(currentId(), ViewId::OrderGMView);
    // The tab arrives through the hook installed in SetUp, so this also shows that the login
    // reported it.
    EXPECT_EQ(m_deskTab, OrderDeskTab::kFirstTab);
    EXPECT_EQ(DataCenter::getInstance()->m_userId, 59);
    EXPECT_EQ(store()->getString(StoreKeys::kAccount), "13800000001");
}

TEST_F(LoginScreensTest, TwoBackKeysWithinEightSecondsEndTheCelebrityApp) {
    useMingrenEdition();
    // The clock is fixed before the view opens, so the time between key presses is exactly what
    // the test adds.
    setClock(1000000);
    open(ViewId::LoginView);
    pressBack();
    EXPECT_EQ(messageText(), LoginMingrenView::kBackAgainText);
    EXPECT_FALSE(tv::Director::getInstance()->isEndRequested());
    // Nine seconds exceed the limit of eight, so the next press counts as a first one again.
    m_now += 9000;
    pressBack();
    EXPECT_FALSE(tv::Director::getInstance()->isEndRequested());
    // Three seconds after the second press is within the limit. The time runs from that press and
    // not from the very first, which lies twelve seconds back.
    m_now += 3000;
    pressBack();
    EXPECT_TRUE(tv::Director::getInstance()->isEndRequested());
}

// --- registration, a new login and the forgotten password, over loopback

TEST_F(LoginScreensTest, ANewAccountRegistersLogsInAgainAndRecoversItsPassword) {
    useAccountDemoServer();
    openUserLogin();
    tap("Image_daohang/Label_6");
    auto* registration = dynamic_cast<ZhuCeView*>(current());
    ASSERT_NE(registration, nullptr);
    type("Panel_main1/Image_youxiang/TextField_youxiang", kNewMobile);
    // The agreement is ticked from the start, so the complete number alone makes the button
    // active.
    EXPECT_EQ(buttonPicture(registration, "Panel_main1/Btn_xiayibu"), ZhuCeView::kNextActive);
    tap("Panel_main1/Btn_xiayibu");
    settle();
    ASSERT_TRUE(widgetAt("Panel_main2")->isVisible());
    EXPECT_EQ(textAt("Panel_main2/Panel_6/Panel_6_1/Label_num"), "(60)");
    // Slightly more than a second, so that one tick of the countdown surely falls within it.
    stepFor(1.05f);
    EXPECT_EQ(textAt("Panel_main2/Panel_6/Panel_6_1/Label_num"), "(59)");
    type("Panel_main2/Panel_6/Image_yanzhengma/TextField_yanzhengma", kSmsCode);
    type("Panel_main2/Image_mima/TextField_mima", kNewPassword);
    type("Panel_main2/Image_mima_0/TextField_mima", kNewPassword);
    tap("Panel_main2/Button_finish");
    settle();
    // The second settle lets whatever the first answers set off run out before the view is
    // checked.
    settle();
    ASSERT_EQ(currentId(), ViewId::FirstPageView);
    const int registered = DataCenter::getInstance()->m_userId;
    // An id from the range for registered accounts shows that the server created a new one and did
    // not log in an existing user.
    EXPECT_GE(registered, tv::demo::AccountBook::kFirstRegisteredId);
    // The finished registration must not be the last entry in the history, or Back would lead into
    // it again.
    EXPECT_TRUE(ViewManger::getInstance()->history().empty() ||
                ViewManger::getInstance()->history().back() != ViewId::ZhuCeView);

    // Logged out, the new account logs in with its password.
    DataCenter::getInstance()->logout();
    auto* login = openAs<LoginView>(ViewId::LoginView, tv::Value(0));
    // The field may come up filled with the stored account, and the number typed next would be
    // added to it.
    login->account()->m_textField->setString("");
    type("Image_shouji/TextField_12", kNewMobile);
    type("Image_mima/TextField_12", kNewPassword);
    tap("Btn_login");
    settle();
    // The same id as after the registration, so the password opened the same account.
    EXPECT_EQ(DataCenter::getInstance()->m_userId, registered);
    EXPECT_EQ(currentId(), ViewId::FirstPageView);

    // The forgotten password: a code to the number, a new password, logged in with it.
    DataCenter::getInstance()->logout();
    openAs<LoginView>(ViewId::LoginView, tv::Value(0));
    tap("Label_forget");
    ASSERT_EQ(currentId(), ViewId::ForgetView);
    type("Panel_main1/Image_shouji/TextField_12", kNewMobile);
    tap("Panel_main1/Button_huoqu");
    settle();
    ASSERT_TRUE(widgetAt("Panel_main2")->isVisible());
    // The code is known beforehand because useAccountDemoServer fixed it.
    type("Panel_main2/Panel_6/Image_mima/TextField_12", kSmsCode);
    type("Panel_main2/Image_mima/TextField_mima", kResetPassword);
    type("Panel_main2/Image_mima_0/TextField_mima", kResetPassword);
    tap("Panel_main2/Button_login");
    settle();
    settle();
    EXPECT_EQ(currentId(), ViewId::FirstPageView);
    EXPECT_EQ(DataCenter::getInstance()->m_userId, registered);
    // Neither page of the recovery may be left behind for Back to reach once the user is logged
    // in.
    for (int id : ViewManger::getInstance()->history()) {
        EXPECT_NE(id, ViewId::ForgetView);
        EXPECT_NE(id, ViewId::LoginView);
    }
    tv::demo::AccountBook& book = demoServer().state().account().book();
    // Asks the account book directly, past the screens: the new password must work and the old one
    // fail, which proves that the change reached the server.
    EXPECT_TRUE(book.login(kNewMobile, kResetPassword, tv::demo::AccountBook::Form::Typed));
    EXPECT_FALSE(book.login(kNewMobile, kNewPassword, tv::demo::AccountBook::Form::Typed));
}

TEST_F(LoginScreensTest, RegistrationStepsAskForWhatIsMissing) {
    openUserLogin();
    auto* registration = openAs<ZhuCeView>(ViewId::ZhuCeView);
    ASSERT_NE(registration, nullptr);
    EXPECT_TRUE(registration->isAgreed());
    type("Panel_main1/Image_youxiang/TextField_youxiang", "13900000001");
    EXPECT_EQ(buttonPicture(registration, "Panel_main1/Btn_xiayibu"), ZhuCeView::kNextActive);
    // Taking the tick away turns the button back to normal although the number is still complete,
    // so both conditions count.
    tap("Panel_main1/Panel_xieyi_1/Image_biaoqian");
    EXPECT_FALSE(registration->isAgreed());
    EXPECT_EQ(pictureAt("Panel_main1/Panel_xieyi_1/Image_biaoqian"), ZhuCeView::kUnticked);
    EXPECT_EQ(buttonPicture(registration, "Panel_main1/Btn_xiayibu"), ZhuCeView::kNextNormal);
    tap("Panel_main1/Btn_xiayibu");
    EXPECT_EQ(lastRequest(Cmd::kRegisterCode), nullptr);
    // The text beside the box toggles the tick as well. This restores the agreement, and the next
    // tap does send the request.
    tap("Panel_main1/Panel_xieyi_1/Label_29");
    tap("Panel_main1/Btn_xiayibu");
    ASSERT_NE(lastRequest(Cmd::kRegisterCode), nullptr);
    // A refusal stays on step 1 with the platform's text.
    ASSERT_TRUE(answer(Cmd::kRegisterCode,
                       R"({"result":0,"code":"20","message":"账号已被注册","data":{}})"));
    EXPECT_EQ(messageText(), "账号已被注册");
    EXPECT_FALSE(widgetAt("Panel_main2")->isVisible());
    // After the refusal the same button must be able to ask again.
    tap("Panel_main1/Btn_xiayibu");
    ASSERT_TRUE(answer(Cmd::kRegisterCode, R"({"result":1,"code":"10","message":"","data":{}})"));
    ASSERT_TRUE(widgetAt("Panel_main2")->isVisible());

    // An empty text means the field is left blank. The message is the one expected and also names
    // the row in a failure.
    struct Case {
        const char* code;
        const char* password;
        const char* confirmation;
        const char* message;
    };
    // The rows follow the order of the checks: the code, then the password, then the comparison.
    // In the last row the two passwords differ in the final letter alone.
    const Case cases[] = {
        {"", "abcdef", "abcdef", ZhuCeView::kNoCodeText},
        {"1234", "", "", ZhuCeView::kNoPasswordText},
        {"1234", "abcdef", "abcdeg", ZhuCeView::kMismatchText},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.message);
        // Gives the message of the row before time to go. Three rows use 9 of the 60 seconds, so
        // the countdown does not end during the loop.
        stepFor(3);
        for (const char* field : {"Panel_6/Image_yanzhengma/TextField_yanzhengma",
                                  "Image_mima/TextField_mima", "Image_mima_0/TextField_mima"}) {
            // Clears what the row before typed, because type() would add to it.
            dynamic_cast<tv::TextField*>(widgetAt(std::string("Panel_main2/") + field))
                ->setString("");
        }
        if (*row.code) type("Panel_main2/Panel_6/Image_yanzhengma/TextField_yanzhengma", row.code);
        if (*row.password) type("Panel_main2/Image_mima/TextField_mima", row.password);
        if (*row.confirmation) type("Panel_main2/Image_mima_0/TextField_mima", row.confirmation);
        tap("Panel_main2/Button_finish");
        EXPECT_EQ(messageText(), row.message);
        // None of the incomplete forms may reach the server.
        EXPECT_EQ(lastRequest(Cmd::kRegister), nullptr);
    }
}

TEST_F(LoginScreensTest, TheCountdownEndsInAResendThatStartsStepTwoAfresh) {
    openUserLogin();
    auto* registration = openAs<ZhuCeView>(ViewId::ZhuCeView);
    type("Panel_main1/Image_youxiang/TextField_youxiang", "13900000001");
    tap("Panel_main1/Btn_xiayibu");
    answer(Cmd::kRegisterCode, R"({"result":1,"code":"10","message":"","data":{}})");
    // A second code answer while the countdown runs changes nothing.
    type("Panel_main2/Image_mima/TextField_mima", "keepme");
    // 2.05 seconds cover two ticks, so 60 - 2 = 58 are left. Had the event below restarted the
    // countdown, 60 would be read instead.
    stepFor(2.05f);
    // Dispatched straight to the listeners, because no code request is waiting for an answer at
    // this point.
    EventCenter::getInstance()->dispatch(LoginHandler::kGetYanzhengSucc, ResponseResult(1, ""));
    EXPECT_EQ(registration->countdown().secondsLeft(), 58);
    EXPECT_EQ(dynamic_cast<tv::TextField*>(widgetAt("Panel_main2/Image_mima/TextField_mima"))
                  ->getString(),
              "keepme");
    EXPECT_FALSE(widgetAt("Panel_main2/Panel_6/Label_chongxin")->isVisible());
    // 2.05 + 58.2 = 60.25 seconds in all, just past the end, where the resend label takes the
    // place of the counter.
    stepFor(58.2f);
    EXPECT_FALSE(registration->countdown().isRunning());
    EXPECT_TRUE(widgetAt("Panel_main2/Panel_6/Label_chongxin")->isVisible());
    EXPECT_FALSE(widgetAt("Panel_main2/Panel_6/Panel_6_1")->isVisible());
    tap("Panel_main2/Panel_6/Label_chongxin");
    ASSERT_NE(lastRequest(Cmd::kRegisterCodeAgain), nullptr);
    // The resend has its own command, but its success begins step two again: the counter is back
    // at 60 and the password typed earlier is gone.
    ASSERT_TRUE(
        answer(Cmd::kRegisterCodeAgain, R"({"result":1,"code":"10","message":"","data":{}})"));
    EXPECT_EQ(textAt("Panel_main2/Panel_6/Panel_6_1/Label_num"), "(60)");
    EXPECT_EQ(dynamic_cast<tv::TextField*>(widgetAt("Panel_main2/Image_mima/TextField_mima"))
                  ->getString(),
              "");
}

TEST_F(LoginScreensTest, TheAgreementPanelClosesAndTheRegistrationKeepsItsState) {
    openUserLogin();
    auto* registration = openAs<ZhuCeView>(ViewId::ZhuCeView);
    type("Panel_main1/Image_youxiang/TextField_youxiang", "139");
    tap("Panel_main1/Panel_xieyi_1/Label_30");
    step();
    // The agreement is a panel above the page and not a page of its own, so it is looked up with
    // getPanel() while current() remains the registration.
    ViewBase* agreement = ViewManger::getInstance()->getPanel(ViewId::ZhuceXieyiView);
    ASSERT_NE(agreement, nullptr);
    // The page gives up the keys while the panel is open, so that one Back closes the panel and
    // not the registration with it.
    EXPECT_FALSE(registration->isKeyboardEnabled());
    pressBack();
    step();
    EXPECT_EQ(ViewManger::getInstance()->getPanel(ViewId::ZhuceXieyiView), nullptr);
    // Compares pointers: the page must be the same object, not one built anew.
    EXPECT_EQ(current(), registration);
    EXPECT_TRUE(registration->isKeyboardEnabled());
    EXPECT_EQ(
        dynamic_cast<tv::TextField*>(widgetAt("Panel_main1/Image_youxiang/TextField_youxiang"))
            ->getString(),
        "139");
}

TEST_F(LoginScreensTest, TheForgottenPasswordNeedsElevenDigitsFirst) {
    openUserLogin();
    auto* forget = openAs<ForgetView>(ViewId::ForgetView);
    ASSERT_NE(forget, nullptr);
    // Ten digits, one short: the button keeps its normal picture, and a tap gives the message
    // without sending a request.
    type("Panel_main1/Image_shouji/TextField_12", "1380000005");
    EXPECT_EQ(buttonPicture(forget, "Panel_main1/Button_huoqu"), ForgetView::kNextNormal);
    tap("Panel_main1/Button_huoqu");
    EXPECT_EQ(messageText(), ForgetView::kWrongMobileText);
    EXPECT_EQ(lastRequest(Cmd::kResetCode), nullptr);
    // The eleventh digit completes 13800000057 and switches the picture.
    type("Panel_main1/Image_shouji/TextField_12", "7");
    EXPECT_EQ(buttonPicture(forget, "Panel_main1/Button_huoqu"), ForgetView::kNextActive);
    deleteBackward();
    // The picture stays active although the field is back to ten digits.
    EXPECT_EQ(buttonPicture(forget, "Panel_main1/Button_huoqu"), ForgetView::kNextActive);
    type("Panel_main1/Image_shouji/TextField_12", "7");
    tap("Panel_main1/Button_huoqu");
    EXPECT_EQ(requestMember(Cmd::kResetCode, "mobile"), "13800000057");
    // Finishing with an empty number does nothing at all.
    dynamic_cast<tv::TextField*>(widgetAt("Panel_main1/Image_shouji/TextField_12"))->setString("");
    // The wait lets the earlier message disappear, so the empty text below shows that the tap
    // raised no new one.
    stepFor(3);
    tap("Panel_main2/Button_login");
    EXPECT_EQ(messageText(), "");
}

}  // namespace
}  // namespace tvtest
