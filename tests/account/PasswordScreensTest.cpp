/*
 * Checks the screens that change the login password and set a pay password, including the texted
 * code between them. The settings screen is opened first in SetUp, so leaving one of these screens
 * has a place to land. Table tests type a faulty input and expect a message and no request;
 * scripted answers then cover the countdown and a refusal. Two tests run against the demo server
 * and look into its own account book and ledger to see that a new password really works there.
 */
#include <gtest/gtest.h>

#include <string>

#include "AccountScreenTest.h"
#include "account/PayPasswordBoxes.h"
#include "account/PayZelvorView.h"
#include "account/SheziLoginPwdView.h"
#include "account/SheziPayPwdView.h"
#include "account/SheziPayPwdView1.h"
#include "app/DataCenter.h"
#include "app/OrderPayVo.h"
#include "app/ViewManger.h"
#include "platform/ui/Button.h"
#include "protocol/Cmd.h"
#include "tools/demo-server/DemoServer.h"

namespace tvtest {
namespace {

// Both rows have the same inner path and differ in the outer panel, so a change of the layout has
// to be made in both constants.
constexpr const char* kRow1 = "Panel_1/Panel_mima/Image_1/TextField_num";
constexpr const char* kRow2 = "Panel_1_0/Panel_mima/Image_1/TextField_num";
constexpr const char* kCodeButton = "Panel_yanzhengma/Button_28";

class PasswordScreensTest : public AccountScreenTest {
protected:
    void SetUp() override {
        AccountScreenTest::SetUp();
        useMingrenEdition();
        standIn({ViewId::SheziView, ViewId::MyOrderView});
        open(ViewId::SheziView);
    }
    // The cast gives null both for a missing widget and for one that is no button. The text
    // "(none)" keeps that apart from a button whose title is empty.
    std::string buttonTitle(const std::string& path) const {
        auto* button = dynamic_cast<tv::Button*>(widgetAt(path));
        return button ? button->titleText() : "(none)";
    }
    // An empty text leaves its row untouched: the field is not even tapped, as for a user who
    // skipped it.
    void typeRows(const std::string& first, const std::string& second) {
        if (!first.empty()) type(kRow1, first);
        if (!second.empty()) type(kRow2, second);
    }
};

// --- the login password

TEST_F(PasswordScreensTest, TheLoginPasswordIsCheckedBeforeItGoesOut) {
    struct Case {
        const char* current;
        const char* fresh;
        const char* confirmation;
        const char* message;
    };
    // Each row breaks a single rule, so its message cannot come from another check. The first
    // lacks the current password, the second differs in its last letter, and the third has two
    // equal entries of five letters.
    const Case cases[] = {
        {"", "abcdef", "abcdef", SheziLoginPwdView::kNoCurrentText},
        {"demo123", "abcdef", "abcdeg", SheziLoginPwdView::kMismatchText},
        {"demo123", "abcde", "abcde", SheziLoginPwdView::kLengthText},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.message);
        open(ViewId::SheziLoginPwdView);
        if (*row.current) type("Panel_dangqianmima/TextField_mima", row.current);
        type("Panel_xinmima/TextField_mima", row.fresh);
        type("Panel_querenxinmima/TextField_mima", row.confirmation);
        tap("Panel_daohang/Label_fasong");
        EXPECT_EQ(messageText(), row.message);
        // The sent list is not cleared between the rows, so this also holds for the rows before.
        EXPECT_EQ(lastRequest(Cmd::kChangePassword), nullptr);
        pressBack();
        stepFor(3);
    }
}

TEST_F(PasswordScreensTest, ANewLoginPasswordIsTheOneTheServerTakes) {
    useAccountDemoServer();
    logIn(59);
    open(ViewId::SheziLoginPwdView);
    type("Panel_dangqianmima/TextField_mima", "demo123");
    type("Panel_xinmima/TextField_mima", "autumn2015");
    type("Panel_querenxinmima/TextField_mima", "autumn2015");
    tap("Panel_daohang/Label_fasong");
    // The answer comes over loopback, so the exchange has to finish before the message and the
    // screen are read.
    settle();
    EXPECT_EQ(messageText(), SheziLoginPwdView::kChangedText);
    EXPECT_EQ(currentId(), ViewId::SheziView);
    // Logging in at the server's own book covers the whole way, from the typed field to the stored
    // password. A success message alone would not show that.
    EXPECT_TRUE(demoServer().state().account().book().login("13800000001", "autumn2015",
                                                            tv::demo::AccountBook::Form::Typed));
}

// --- the mobile check

TEST_F(PasswordScreensTest, TheTitleFollowsTheValueAndTheCodeButtonCountsDown) {
    // The value 5 has no title of its own, and the text of the layout must then stay as it is.
    const char* layoutTitle = "设置支付密码";
    struct Case {
        int value;
        const char* title;
    };
    for (const Case& row :
         {Case{0, "修改支付密码"}, Case{1, "找回支付密码"}, Case{5, layoutTitle}}) {
        SCOPED_TRACE(row.value);
        open(ViewId::SheziPayPwdView1, tv::Value(row.value));
        EXPECT_EQ(textAt("Panel_daohang/Label_biaoti"), row.title);
        pressBack();
        step();
    }
    auto* check = openAs<SheziPayPwdView1>(ViewId::SheziPayPwdView1, tv::Value(2));
    EXPECT_EQ(requestMember(Cmd::kMobile, "userId"), std::to_string(kUser));
    // The number has not arrived yet, so there is nobody to send a code to. The button must send
    // no request, and the next step must show the missing number.
    tap(kCodeButton);
    EXPECT_EQ(lastRequest(Cmd::kPayPasswordCode), nullptr);
    tap("Panel_daohang/Label_fasong");
    EXPECT_EQ(messageText(), SheziPayPwdView1::kNoMobileText);
    ASSERT_TRUE(
        answer(Cmd::kMobile, R"({"responseCode":1,"responseMsg":"","mobile":"13800000057"})"));
    EXPECT_EQ(textAt("Panel_shoujihao/Label_zhanghuming"), "13800000057");
    tap(kCodeButton);
    EXPECT_EQ(requestMember(Cmd::kPayPasswordCode, "mobile"), "13800000057");
    ASSERT_TRUE(answer(Cmd::kPayPasswordCode, R"({"responseCode":1,"responseMsg":""})"));
    EXPECT_EQ(buttonTitle(kCodeButton), "60秒");
    EXPECT_FALSE(widgetAt(kCodeButton)->isTouchEnabled());
    // A little more than one second, so that the first tick has surely fallen and 60 has become
    // 59. The further 59.2 seconds bring the total to 60.25, just past the end of the countdown,
    // where the button gets its text and its touch back.
    stepFor(1.05f);
    EXPECT_EQ(buttonTitle(kCodeButton), "59秒");
    stepFor(59.2f);
    EXPECT_FALSE(check->countdown().isRunning());
    EXPECT_EQ(buttonTitle(kCodeButton), SheziPayPwdView1::kAskCodeText);
    EXPECT_TRUE(widgetAt(kCodeButton)->isTouchEnabled());
    stepFor(3);
    tap("Panel_daohang/Label_fasong");
    EXPECT_EQ(messageText(), SheziPayPwdView1::kNoCodeText);
}

// --- the new pay password

TEST_F(PasswordScreensTest, TheTwoRowsMustHoldTheSameSixDigits) {
    struct Case {
        const char* first;
        const char* second;
        const char* message;  // "" sends
    };
    // A single filled row is answered with the mismatch text. "12" twice is equal but too short,
    // and "12345a" has the length but ends in a letter, so both get the rule text.
    const Case cases[] = {
        {"", "", SheziPayPwdView::kEmptyText},
        {"123456", "", SheziPayPwdView::kMismatchText},
        {"12", "12", SheziPayPwdView::kRuleText},
        {"12345a", "12345a", SheziPayPwdView::kRuleText},
        {"135790", "135790", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.first) + "/" + row.second);
        open(ViewId::SheziPayPwdView);
        typeRows(row.first, row.second);
        tap("Panel_daohang/Label_xiayibu");
        EXPECT_EQ(messageText(), row.message);
        // The row that sends must stay the last one. Requests are not cleared in this loop, so a
        // refused row after it would still find the earlier request.
        EXPECT_EQ(lastRequest(Cmd::kSetPayPassword) != nullptr, *row.message == 0);
        pressBack();
        stepFor(3);
    }
    EXPECT_EQ(requestMember(Cmd::kSetPayPassword, "password"), "135790");
}

TEST_F(PasswordScreensTest, ARowKeepsSixDigitsAndARefusalStays) {
    auto* screen = openAs<SheziPayPwdView>(ViewId::SheziPayPwdView);
    type(kRow1, "1234567");
    EXPECT_EQ(screen->row(0)->text(), "123456");
    // Deleting takes the 6 away and leaves 12345, which shows that the seventh character was
    // dropped and not kept out of sight.
    deleteBackward();
    EXPECT_EQ(screen->row(0)->text(), "12345");
    // Typing adds to what is there: 12345 becomes 123456 again and matches the second row.
    type(kRow1, "6");
    type(kRow2, "123456");
    tap("Panel_daohang/Label_xiayibu");
    ASSERT_TRUE(answer(Cmd::kSetPayPassword, R"({"responseCode":0,"responseMsg":"失败"})"));
    EXPECT_EQ(messageText(), SheziPayPwdView::kFailedText);
    EXPECT_EQ(currentId(), ViewId::SheziPayPwdView);
}

// The road of a celebrity without a pay password: the settings entry, the texted code, the
// password twice, and then an account payment with it.
TEST_F(PasswordScreensTest, APayPasswordThatWasSetPays) {
    useAccountDemoServer();
    logIn(59);
    tv::demo::PaymentLedger& ledger = demoServer().state().account().ledger();
    tv::demo::PaymentLedger::Order free;
    // Id, user and content are set here, and the other members keep their defaults. The order has
    // to be in the ledger before the payment screen asks about it.
    free.orderId = "DP201506090009";
    free.userId = 59;
    free.content = "名人搭配";
    ledger.addOrder(free);

    open(ViewId::SheziPayPwdView1, tv::Value(2));
    // The mobile number must have arrived before the code button is tapped, since the button sends
    // nothing without it.
    settle();
    tap(kCodeButton);
    settle();
    type("Panel_yanzhengma/TextField_27", kSmsCode);
    tap("Panel_daohang/Label_fasong");
    settle();
    ASSERT_EQ(currentId(), ViewId::SheziPayPwdView);
    typeRows("246802", "246802");
    tap("Panel_daohang/Label_xiayibu");
    settle();
    EXPECT_EQ(currentId(), ViewId::SheziView);
    // The screen of the code must have left the history, or the back key would lead the user into
    // a check already passed.
    for (int id : ViewManger::getInstance()->history()) EXPECT_NE(id, ViewId::SheziPayPwdView1);
    EXPECT_TRUE(demoServer().state().account().book().hasPayPassword(59));

    open(ViewId::MyOrderView);
    // The record is shared through DataCenter, and the payment method takes its order from there.
    // It has to be filled before that screen opens.
    OrderPayVo* order = DataCenter::getInstance()->getOrderPay();
    order->orderId = free.orderId;
    order->orderType = OrderPayVo::StylingOrder;
    open(ViewId::PayMethodView);
    settle();
    tap("Image_43/Button_tijiao");
    settle();
    ASSERT_EQ(currentId(), ViewId::PayZelvorView);
    // The same six digits as set above. The ledger then decides whether the password was stored,
    // as an order marked paid needs it accepted.
    type("Panel_1/Panel_mima/Image_1/TextField_num", "246802");
    tap("Button_xiayibu");
    settle();
    EXPECT_EQ(currentId(), ViewId::PayZelvorResView);
    EXPECT_TRUE(ledger.isPaid(free.orderId));
}

}  // namespace
}  // namespace tvtest
