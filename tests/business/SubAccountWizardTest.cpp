/*
 * Walks through both wizards for creating a sub-account by typing, tapping and answering the
 * requests they send. In the user edition the form yields an order, the order is paid from the
 * balance or on the host's page, and the payment yields the sub-account id under which the rights
 * are saved. The celebrity edition gets that id straight from registration, with no payment
 * between. Answers have to follow the order of the requests, and wizardOnPayment gives the first
 * ones for the tests that begin at the payment step.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/ApiDelegate.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "business/BusinessFixture.h"
#include "business/MingrenSubAccountView.h"
#include "business/PermissionSwitches.h"
#include "business/SubAccountTableView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "protocol/Cmd.h"

namespace tvtest {
namespace {

// Paths to the input fields of the account form. Both wizards are driven through these same paths,
// so a layout change in either one can break them.
constexpr const char* kMobile = "Panel_1/Image_zhanghao/TextField_1";
constexpr const char* kPassword = "Panel_1/Image_mima/TextField_1";
constexpr const char* kRepeat = "Panel_1/Image_chongfumima/TextField_1";
constexpr const char* kSmsCode = "Panel_1/Image_yanzhengma/TextField_1";
constexpr const char* kOk = R"({"responseCode":1,"responseMsg":""})";

struct Account {
    const char* mobile;
    const char* password;
    const char* repeat;
    const char* code;
};

class SubAccountWizardTest : public BusinessFixture {
protected:
    void SetUp() override {
        BusinessFixture::SetUp();
        standIn({ViewId::SubAccountGMView, ViewId::SubAccountRuKouView});
        logIn(kStylist);
        setClock(2'000'000);
    }

    // The wizard as the notice opens it, above the list and the notice.
    ViewBase* openWizard() {
        ViewManger* views = ViewManger::getInstance();
        // Empties the history so that each opening starts from the same pages, also when a test
        // opens the wizard in a loop. The list shown next is where a finished wizard ends up.
        views->clearHistory();
        views->showView(ViewId::SubAccountGMView, tv::Value(1));
        views->showView(ViewId::SubAccountRuKouView);
        views->showView(ViewId::SubAccountTableView);
        step();
        TipsManager::getInstance()->hideWaiting();
        // Returned as the base class, because the edition decides which wizard class stands behind
        // this id. The tests cast it and treat null as a failure.
        return views->getCurrView();
    }
    // Relies on empty fields, as typing adds to the text already there. The loop over the refusals
    // therefore opens the wizard again for each row.
    void fill(const Account& account) {
        typeInto(kMobile, account.mobile);
        typeInto(kPassword, account.password);
        typeInto(kRepeat, account.repeat);
        typeInto(kSmsCode, account.code);
    }
    // The user-edition wizard on its payment step for order ZH1 (price 50, balance `balance`).
    SubAccountTableView* wizardOnPayment(int balance) {
        auto* wizard = dynamic_cast<SubAccountTableView*>(openWizard());
        if (!wizard) return nullptr;
        fill({"13900000303", "abc123", "abc123", "654321"});
        // This tap creates the order. Its answer carries ZH1, which the request for the price then
        // names, so the two answers cannot be swapped.
        EXPECT_TRUE(tap("Button_xiayibu"));
        EXPECT_TRUE(answer(Cmd::kCreateSubAccount,
                           R"({"responseCode":1,"responseMsg":"","orderId":"ZH1"})"));
        EXPECT_TRUE(answer(Cmd::kPayInfo, R"({"responseCode":1,"responseMsg":"","payMoney":50,)"
                                          R"("userMoney":)" +
                                              std::to_string(balance) + "}"));
        return wizard;
    }
    static bool shown(tv::Widget* widget) { return widget && widget->isVisible(); }
};

TEST_F(SubAccountWizardTest, AccountStepRefusesWhatCannotBeAnAccount) {
    struct Row {
        Account account;
        const char* refusal;  // null: the account goes to the server
    };
    // Each row but the last breaks one thing: no password, a different repeat, ten digits, a
    // letter as the eleventh character, a code of five digits. Two empty passwords are equal and
    // still get the message for unequal ones.
    const Row rows[] = {
        {{"13900000303", "", "", "123456"}, "两次密码不一致"},
        {{"13900000303", "abc123", "abc124", "123456"}, "两次密码不一致"},
        {{"1390000030", "abc123", "abc123", "123456"}, "账号错误，须为手机号码"},
        {{"1390000030x", "abc123", "abc123", "123456"}, "账号错误，须为手机号码"},
        {{"13900000303", "abc123", "abc123", "12345"}, "验证码错误"},
        {{"13900000303", "abc123", "abc123", "123456"}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.account.mobile + std::string(" / ") + row.account.code);
        sent().clear();
        ASSERT_NE(dynamic_cast<SubAccountTableView*>(openWizard()), nullptr);
        fill(row.account);
        ASSERT_TRUE(tap("Button_xiayibu"));
        if (row.refusal) {
            EXPECT_EQ(messageText(), row.refusal);
            EXPECT_EQ(lastRequest(Cmd::kCreateSubAccount), nullptr);
            continue;
        }
        EXPECT_EQ(requestMembers(Cmd::kCreateSubAccount),
                  (std::map<std::string, std::string>{{"userId", "58"},
                                                      {"mobile", "13900000303"},
                                                      {"password", "abc123"},
                                                      {"code", "123456"}}));
    }
}

TEST_F(SubAccountWizardTest, CodeButtonWaitsSixtySeconds) {
    auto* wizard = dynamic_cast<SubAccountTableView*>(openWizard());
    ASSERT_NE(wizard, nullptr);
    // With no mobile number the button gives a message and sends nothing. The wait does not start
    // either, or the next tap could not send its request.
    ASSERT_TRUE(tap("Panel_1/Button_yanzhengma"));
    EXPECT_EQ(messageText(), "账号不能为空");
    EXPECT_EQ(lastRequest(Cmd::kSubAccountCode), nullptr);

    typeInto(kMobile, "13900000303");
    ASSERT_TRUE(tap("Panel_1/Button_yanzhengma"));
    EXPECT_EQ(requestMembers(Cmd::kSubAccountCode),
              (std::map<std::string, std::string>{{"userId", "58"}, {"mobile", "13900000303"}}));
    tv::Widget* button = widgetAt("Panel_1/Button_yanzhengma");
    EXPECT_FALSE(button->isTouchEnabled());
    // The wait runs for 60 seconds: after 1 the label reads 59, after 59 it reads 1, and at 60 the
    // old text and the touch come back together.
    stepFor(1.0f);
    EXPECT_EQ(textAt("Panel_1/Button_yanzhengma/Label_yanzhengma"), "59秒");
    ASSERT_TRUE(tap("Panel_1/Button_yanzhengma"));
    stepFor(58.0f);
    EXPECT_EQ(textAt("Panel_1/Button_yanzhengma/Label_yanzhengma"), "1秒");
    EXPECT_FALSE(button->isTouchEnabled());
    stepFor(1.0f);
    EXPECT_EQ(textAt("Panel_1/Button_yanzhengma/Label_yanzhengma"), "获取验证码");
    EXPECT_TRUE(button->isTouchEnabled());
    // Counts over the whole log, because lastRequest would look the same after a second request.
    // The tap during the wait must not have sent one.
    int codes = 0;
    for (const int command : commands()) codes += command == Cmd::kSubAccountCode ? 1 : 0;
    EXPECT_EQ(codes, 1);
}

TEST_F(SubAccountWizardTest, TheOrderLeadsToItsPriceAndTheBalance) {
    SubAccountTableView* wizard = wizardOnPayment(30);
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(requestMembers(Cmd::kPayInfo),
              (std::map<std::string, std::string>{
                  {"userId", "58"}, {"orderId", "ZH1"}, {"payType", "4"}}));
    EXPECT_EQ(wizard->step(), SubAccountTableView::kPaymentStep);
    EXPECT_TRUE(shown(widgetAt("Panel_3")));
    EXPECT_FALSE(shown(widgetAt("Panel_1")));
    EXPECT_EQ(textAt("Panel_3/Panel_1/Label_jiage1"), "50");
    // The balance of 30 is below the price of 50, so the number and the shortage text share this
    // label and Label_yue is hidden.
    EXPECT_EQ(textAt("Panel_3/Panel_2/Panel_zelvor/Label_jiage1"), "30余额不足");
    EXPECT_FALSE(shown(widgetAt("Panel_3/Panel_2/Panel_zelvor/Label_yue")));
    EXPECT_EQ(pictureAt("Panel_3/Panel_2/Panel_zelvor/Image_tu"), "selected60x60.png");
    EXPECT_EQ(pictureAt("Panel_3/Panel_2/Panel_qita/Image_tu2"), "select60x60.png");
    // The balance is chosen at first, even where it cannot cover the price. Choosing the other
    // method has to change both pictures, as the choice is drawn by two separate images.
    ASSERT_TRUE(tap("Panel_3/Panel_2/Panel_qita"));
    EXPECT_EQ(wizard->payMethod(), SubAccountTableView::kHostPage);
    EXPECT_EQ(pictureAt("Panel_3/Panel_2/Panel_zelvor/Image_tu"), "select60x60.png");
    EXPECT_EQ(pictureAt("Panel_3/Panel_2/Panel_qita/Image_tu2"), "selected60x60.png");
}

// After the host's payment page the server says whether the order is paid; until it has, no
// second payment goes out.
TEST_F(SubAccountWizardTest, HostPaymentIsConfirmedByTheServerBeforeAnythingElse) {
    SubAccountTableView* wizard = wizardOnPayment(80);
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(tap("Panel_3/Panel_2/Panel_qita"));
    ASSERT_TRUE(tap("Button_xiayibu"));
    EXPECT_EQ(host().count("pay"), 1);
    EXPECT_TRUE(wizard->isAwaitingHostPayment());
    // The host's page has been opened and its outcome is unknown. Changing to the balance and
    // tapping again must open neither that page nor the account panel, or one order could be paid
    // twice.
    ASSERT_TRUE(tap("Panel_3/Panel_2/Panel_zelvor"));
    ASSERT_TRUE(tap("Button_xiayibu"));
    EXPECT_EQ(host().count("pay"), 1);
    EXPECT_EQ(panel(ViewId::ZelvorAccountPayView), nullptr);
    EXPECT_EQ(requestMember(Cmd::kPaidSubAccount, "orderId"), "ZH1");

    ApiDelegate::getInstance()->payResult(0);
    stepFor(1.1f);
    // The subId in the server's answer decides. Here 0 means that no sub-account came of the
    // order, which ends the waiting and leaves the wizard on payment for another try; 303 further
    // down opens the rights step.
    ASSERT_TRUE(answer(Cmd::kPaidSubAccount, R"({"responseCode":1,"responseMsg":"","subId":0})"));
    EXPECT_FALSE(wizard->isAwaitingHostPayment());
    EXPECT_EQ(wizard->step(), SubAccountTableView::kPaymentStep);

    ASSERT_TRUE(tap("Panel_3/Panel_2/Panel_qita"));
    ASSERT_TRUE(tap("Button_xiayibu"));
    EXPECT_EQ(host().count("pay"), 2);
    ApiDelegate::getInstance()->payResult(1);
    stepFor(1.1f);
    ASSERT_TRUE(answer(Cmd::kPaidSubAccount, R"({"responseCode":1,"responseMsg":"","subId":303})"));
    EXPECT_EQ(wizard->step(), SubAccountTableView::kRightsStep);
    EXPECT_EQ(wizard->subId(), 303);
}

// The balance pays through the account panels over the wizard; their success hands the new
// sub-account back and the wizard moves on to its rights.
TEST_F(SubAccountWizardTest, BalancePaymentRunsThroughTheAccountPanels) {
    SubAccountTableView* wizard = wizardOnPayment(80);
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(tap("Button_xiayibu"));
    ViewBase* pay = panel(ViewId::ZelvorAccountPayView);
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(textAt(pay->rootWidget(), "Panel_jine/Label_jiage1"), "￥50");
    // The panel lies over the wizard and both have a Button_xiayibu, so typing and tapping start
    // from the panel's own root.
    typeInto(pay->rootWidget(), "Panel_1/Panel_mima/Image_1/TextField_num", "123456");
    ASSERT_TRUE(tapIn(pay->rootWidget(), "Button_xiayibu"));
    EXPECT_EQ(requestMember(Cmd::kAccountPayment, "orderId"), "ZH1");
    // Two requests follow each other: the payment, whose answer has a shape of its own, and then
    // its record, which returns the new id and the balance left, 80 - 50 = 30.
    ASSERT_TRUE(answer(Cmd::kAccountPayment, R"({"result":1,"code":1,"message":"","data":null})"));
    ASSERT_TRUE(answer(Cmd::kRecordAccountPayment,
                       R"({"responseCode":1,"responseMsg":"","userMoney":30,"subId":303})"));
    step();
    EXPECT_EQ(panel(ViewId::ZelvorAccountPayView), nullptr);
    ViewBase* success = panel(ViewId::QuerenZhifuView);
    ASSERT_NE(success, nullptr);
    ASSERT_TRUE(tapIn(success->rootWidget(), "Button_xiayibu"));
    step();
    EXPECT_EQ(wizard->step(), SubAccountTableView::kRightsStep);
    EXPECT_EQ(wizard->subId(), 303);
}

TEST_F(SubAccountWizardTest, RightsOfThePaidSubAccountAreSavedAndTheWizardGoesBackToTheList) {
    SubAccountTableView* wizard = wizardOnPayment(80);
    ASSERT_NE(wizard, nullptr);
    wizard->onPaySuccess(303);
    EXPECT_TRUE(shown(widgetAt("Panel_2")));
    EXPECT_FALSE(shown(widgetAt("Panel_3")));
    for (const char* panel :
         {"Panel_bianji", "Panel_jieshou", "Panel_dapei", "Panel_fensixiuguanli"})
        EXPECT_EQ(pictureAt(std::string("Panel_2/") + panel + "/Image_tubiao"),
                  PermissionSwitches::kOff);
    // A new sub-account starts with its switches off, so saving none is allowed here and sends an
    // empty list. The page for an existing sub-account has to read the rights first.
    ASSERT_TRUE(tap("Button_xiayibu"));
    EXPECT_EQ(requestMember(Cmd::kSaveSubAccountRights, "authoritys"), "");
    ASSERT_TRUE(
        answer(Cmd::kSaveSubAccountRights, R"({"responseCode":0,"responseMsg":"保存失败"})"));
    EXPECT_EQ(wizard->step(), SubAccountTableView::kRightsStep);
    ASSERT_TRUE(tap("Panel_2/Panel_fensixiuguanli/Image_tubiao"));
    ASSERT_TRUE(tap("Panel_2/Panel_bianji/Image_tubiao"));
    // Two taps cancel each other, so 8 stays out of the list. The switch for 7 was tapped before
    // the one for 1 and is still sent after it: the order of taps does not matter.
    ASSERT_TRUE(tap("Panel_2/Panel_dapei/Image_tubiao"));
    ASSERT_TRUE(tap("Panel_2/Panel_dapei/Image_tubiao"));
    ASSERT_TRUE(tap("Button_xiayibu"));
    EXPECT_EQ(requestMembers(Cmd::kSaveSubAccountRights),
              (std::map<std::string, std::string>{
                  {"userId", "58"}, {"subId", "303"}, {"authoritys", "1,7"}, {"projectId", "1"}}));
    ASSERT_TRUE(answer(Cmd::kSaveSubAccountRights, kOk));
    step();
    EXPECT_EQ(currentId(), ViewId::SubAccountGMView);
    // The list is the bottom page again, with nothing left to go back to. The payment callback is
    // gone too, so a late result from the host has no finished wizard to call.
    EXPECT_TRUE(ViewManger::getInstance()->history().empty());
    EXPECT_FALSE(ApiDelegate::getInstance()->hasPayCallback());
}

TEST_F(SubAccountWizardTest, CelebrityWizardRegistersAtOnceAndSavesFiveRights) {
    useMingrenEdition();
    auto* wizard = dynamic_cast<MingrenSubAccountView*>(openWizard());
    ASSERT_NE(wizard, nullptr);
    EXPECT_FALSE(wizard->isOnRights());
    typeInto(kMobile, "13900000304");
    // This edition does not lock the code button, so two taps send two requests with no time
    // passing between them.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(tap("Panel_1/Button_yanzhengma"));
        TipsManager::getInstance()->hideWaiting();
    }
    int codes = 0;
    for (const int command : commands()) codes += command == Cmd::kSubAccountCode ? 1 : 0;
    EXPECT_EQ(codes, 2);

    // No code is typed, and the request carries it as an empty string instead of being refused
    // here as in the user edition.
    typeInto(kPassword, "pw");
    typeInto(kRepeat, "pw");
    ASSERT_TRUE(tap("Panel_1/Button_xiayibu"));
    EXPECT_EQ(
        requestMembers(Cmd::kCelebritySubAccount),
        (std::map<std::string, std::string>{
            {"userId", "58"}, {"username", "13900000304"}, {"password", "pw"}, {"code", ""}}));
    ASSERT_TRUE(
        answer(Cmd::kCelebritySubAccount, R"({"responseCode":1,"responseMsg":"","subId":304})"));
    // The answer to the registration already brings the id, so the rights step follows at once.
    // The id is kept as text here, and the save below sends it as subId.
    EXPECT_TRUE(wizard->isOnRights());
    EXPECT_EQ(wizard->subId(), "304");
    ASSERT_TRUE(tap("Panel_2/Panel_renzheng/Image_tubiao"));
    ASSERT_TRUE(tap("Panel_2/Panel_jieshou/Image_tubiao"));
    ASSERT_TRUE(tap("Panel_2/Button_xiayibu"));
    EXPECT_EQ(requestMember(Cmd::kSaveSubAccountRights, "subId"), "304");
    EXPECT_EQ(requestMember(Cmd::kSaveSubAccountRights, "authoritys"), "2,9");
    ASSERT_TRUE(answer(Cmd::kSaveSubAccountRights, kOk));
    step();
    EXPECT_EQ(currentId(), ViewId::SubAccountGMView);
}

TEST_F(SubAccountWizardTest, CelebrityWizardStaysOnItsStepAfterARefusal) {
    useMingrenEdition();
    auto* wizard = dynamic_cast<MingrenSubAccountView*>(openWizard());
    ASSERT_NE(wizard, nullptr);
    typeInto(kMobile, "13900000304");
    typeInto(kPassword, "pw");
    typeInto(kRepeat, "p");
    ASSERT_TRUE(tap("Panel_1/Button_xiayibu"));
    EXPECT_EQ(messageText(), "两次密码不一致");
    EXPECT_EQ(lastRequest(Cmd::kCelebritySubAccount), nullptr);
    // Typing adds to the field, so "p" and then "w" make "pw". That matches the password, and the
    // registration goes out to be refused by the server this time.
    typeInto(kRepeat, "w");
    ASSERT_TRUE(tap("Panel_1/Button_xiayibu"));
    ASSERT_TRUE(
        answer(Cmd::kCelebritySubAccount, R"({"responseCode":0,"responseMsg":"号码已注册"})"));
    EXPECT_FALSE(wizard->isOnRights());
    EXPECT_EQ(messageText(), "号码已注册");
}

}  // namespace
}  // namespace tvtest
