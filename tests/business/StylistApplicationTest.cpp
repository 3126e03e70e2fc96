/*
 * Walks through the application to become a stylist: a wizard with the profile, security code and
 * pay-password and bank-card steps, plus the two panels its last step opens. Input gathers in the
 * ShenQingDarenVo held by DataCenter, which wizard and panels share and which the final request is
 * built from. wizardOnLastStep() passes the first two steps for tests that concern the third.
 * Tests also play the host, which supplies pictures and the pay-password flag, and the server,
 * whose reply is needed to leave the security step.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "business/BusinessFixture.h"
#include "business/SheZhifuPassView.h"
#include "business/SubmitRenzhenView.h"
#include "business/TianJiaBankCardView.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "protocol/Cmd.h"
#include "protocol/ShopHandler.h"

namespace tvtest {
namespace {

// The last character is a check on the first seventeen digits. Their weighted sum is 165, which
// leaves 0 modulo 11 and calls for a 1. In the second number the sum is 167, the remainder is 2,
// and 2 calls for an X.
constexpr const char* kValidId = "110101199203080011";
// A valid number whose check character is X, typed in lower case.
constexpr const char* kValidIdWithX = "11010119920308002x";
constexpr const char* kOk = R"({"responseCode":1,"responseMsg":""})";
// The order matters: fillBankCard() taps the second entry, so tests expect 招商银行 in the record.
constexpr const char* kBanks =
    R"({"responseCode":1,"responseMsg":"","bankList":["中国工商银行","招商银行","中国银行"]})";

// Returns a reference into the shared DataCenter, so a test can plant values in the record or read
// what the wizard stored. It is the live record, not a copy.
ShenQingDarenVo& application() { return DataCenter::getInstance()->m_shenQingDaren; }

class StylistApplicationTest : public BusinessFixture {
protected:
    void SetUp() override {
        BusinessFixture::SetUp();
        standIn({ViewId::KaiSheDianPuView, ViewId::MyZvView});
        logIn(57);
        // With the mobile known, the security step can fill it in without asking the server. A
        // test for the other case has to empty it before opening the wizard.
        DataCenter::getInstance()->setUserMobile("13800000057");
    }

    // The wizard as the my page and the open-a-shop entry open it.
    SubmitRenzhenView* openWizard() {
        ViewManger* views = ViewManger::getInstance();
        // The history must hold all three views in this order: the success popup is expected to go
        // back past the open-a-shop entry, to the page beneath it.
        views->clearHistory();
        views->showView(ViewId::MyZvView);
        views->showView(ViewId::KaiSheDianPuView);
        views->showView(ViewId::SubmitRenzhenView);
        step();
        return views->getCurrViewAs<SubmitRenzhenView>();
    }
    // Hides the waiting state in case the step sent a request, so that the test can go on tapping.
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    void next() {
        ASSERT_TRUE(tap("Button_xiayibu"));
        TipsManager::getInstance()->hideWaiting();
    }
    // Through the profile and the SMS code to the pay-password and bank-card step.
    SubmitRenzhenView* wizardOnLastStep(int hostPayPassword) {
        // The flag is set before the wizard opens, so the wizard finds it whenever it asks the
        // host.
        host().setPayPwdFlag(hostPayPassword);
        SubmitRenzhenView* wizard = openWizard();
        if (!wizard) return nullptr;
        typeInto("Panel_ziliao/Panel_xingming/TextField_1", "王小雅");
        typeInto("Panel_ziliao/Panel_shenfenzheng/TextField_1", kValidId);
        next();
        typeInto("Panel_anquan1_2/Panel_yanzhengma/TextField_1", "246810");
        next();
        // The reply is what moves the wizard on to the last step; the tap on the button only sends
        // the code for checking.
        EXPECT_TRUE(answer(Cmd::kCheckPayPasswordCode, kOk));
        return wizard;
    }
    std::string nextTitle() {
        auto* button = dynamic_cast<tv::Button*>(widgetAt("Button_xiayibu"));
        return button ? button->titleText() : "(none)";
    }
    // A missing widget counts as hidden, so a false result says nothing about whether the path
    // exists.
    bool shown(const std::string& path) {
        tv::Widget* widget = widgetAt(path);
        return widget && widget->isVisible();
    }
    void typePassword(const std::string& row, const std::string& digits) {
        typePayPassword(panel(ViewId::SheZhifuPassView), row, digits);
    }
    // Expects the bank-card panel to be open and, if a bank is to be chosen, the bank list to be
    // answered already, since the row tapped here is built from that answer. The holder goes into
    // Panel_shoujihao and the card number into Panel_yanzhengma, whose names match other fields in
    // the wizard.
    void fillBankCard(const std::string& holder, const std::string& number, bool chooseBank,
                      bool agree) {
        ViewBase* card = panel(ViewId::TianJiaBankCardView);
        ASSERT_NE(card, nullptr);
        typeInto(card->rootWidget(), "Panel_leixing/Panel_shoujihao/TextField_1", holder);
        typeInto(card->rootWidget(), "Panel_leixing/Panel_yanzhengma/TextField_1", number);
        if (chooseBank) {
            ASSERT_TRUE(tapIn(card->rootWidget(), "Panel_leixing/Panel_kaleixing"));
            auto* list = findWidget(card->rootWidget(), "ScrollView_73");
            ASSERT_TRUE(tap(dynamic_cast<tv::Widget*>(
                dynamic_cast<tv::ScrollView*>(list)->getChildren().at(1))));
        }
        if (agree) {
            ASSERT_TRUE(tapIn(card->rootWidget(), "Panel_leixing/Label_xieyi"));
        }
    }
};

TEST_F(StylistApplicationTest, OpensOnTheProfileStep) {
    SubmitRenzhenView* wizard = openWizard();
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->currentStep(), 0);
    EXPECT_TRUE(shown("Panel_ziliao"));
    EXPECT_FALSE(shown("Panel_anquan1_2"));
    EXPECT_FALSE(shown("Panel_anquan1"));
    EXPECT_EQ(nextTitle(), "下一步");
    EXPECT_FALSE(shown("Panel_caidan/Image_line"));
    EXPECT_EQ(dynamic_cast<tv::Text*>(widgetAt("Panel_caidan/Label_ziliao"))->textColor(),
              tv::Color3B(175, 100, 204));
    // The popups are, in order, the choice of picture source, the notice before the bank card and
    // the success message.
    for (const char* popup : {"Panel_ziliao/Panel_main4", "Panel_main2", "Panel_main3"})
        EXPECT_FALSE(shown(popup)) << popup;
    EXPECT_EQ(textAt("Panel_main3/Panel_tanchukuang/Label_liyou"), "温馨提醒");
}

// The ID number takes the normal keyboard, so its check character can be typed: a lower-case
// x is read as the X it stands for.
TEST_F(StylistApplicationTest, ProfileStepNeedsAValidIdNumber) {
    // `stored` is compared only for accepted numbers, so refused rows leave it empty.
    struct Row {
        const char* id;
        bool accepted;
        const char* stored;
    };
    // The first number differs from the valid one only in its check character, 2 instead of 1. The
    // second has sixteen characters and fails on its length.
    const Row rows[] = {{"110101199203080012", false, ""},
                        {"1101011992030800", false, ""},
                        {kValidId, true, kValidId},
                        {kValidIdWithX, true, "11010119920308002X"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // Without this the name and number stored by an accepted row would still be in the record
        // for the next one.
        application().clear();
        SubmitRenzhenView* wizard = openWizard();
        ASSERT_NE(wizard, nullptr);
        typeInto("Panel_ziliao/Panel_xingming/TextField_1", "王小雅");
        typeInto("Panel_ziliao/Panel_shenfenzheng/TextField_1", row.id);
        host().clear();
        next();
        EXPECT_EQ(host().count("setIMEInputType"), 0);
        if (!row.accepted) {
            EXPECT_EQ(messageText(), SubmitRenzhenView::kBadIdText);
            EXPECT_EQ(wizard->currentStep(), 0);
            continue;
        }
        EXPECT_EQ(wizard->currentStep(), 1);
        EXPECT_EQ(application().name, "王小雅");
        EXPECT_EQ(application().identity, row.stored);
        auto* mobile =
            dynamic_cast<tv::TextField*>(widgetAt("Panel_anquan1_2/Panel_shoujihao/TextField_1"));
        ASSERT_NE(mobile, nullptr);
        EXPECT_EQ(mobile->getString(), "13800000057");
    }
}

TEST_F(StylistApplicationTest, UnknownMobileIsAskedOfTheServer) {
    // This has to precede the opening, or the wizard would have the number from SetUp and no
    // reason to ask.
    DataCenter::getInstance()->setUserMobile("");
    SubmitRenzhenView* wizard = openWizard();
    ASSERT_NE(wizard, nullptr);
    typeInto("Panel_ziliao/Panel_shenfenzheng/TextField_1", kValidId);
    next();
    EXPECT_EQ(requestMember(Cmd::kMobile, "userId"), "57");
    ASSERT_TRUE(
        answer(Cmd::kMobile, R"({"responseCode":1,"responseMsg":"","mobile":"13800000057"})"));
    // The reply arrives when the security step is already on screen, so the field must be filled
    // late as well as on entry.
    auto* mobile =
        dynamic_cast<tv::TextField*>(widgetAt("Panel_anquan1_2/Panel_shoujihao/TextField_1"));
    EXPECT_EQ(mobile->getString(), "13800000057");
}

TEST_F(StylistApplicationTest, SecurityStepCountsDownAndMovesOnOnlyForAVerifiedCode) {
    SubmitRenzhenView* wizard = openWizard();
    ASSERT_NE(wizard, nullptr);
    typeInto("Panel_ziliao/Panel_shenfenzheng/TextField_1", kValidId);
    next();
    auto* code = dynamic_cast<tv::Button*>(widgetAt("Panel_anquan1_2/Panel_yanzhengma/Button_158"));
    ASSERT_NE(code, nullptr);
    ASSERT_TRUE(tap(code));
    TipsManager::getInstance()->hideWaiting();
    // The button itself shows the countdown and refuses touches while it runs, which prevents a
    // second request for a code within the minute.
    EXPECT_EQ(code->titleText(), "60秒");
    EXPECT_FALSE(code->isTouchEnabled());
    EXPECT_EQ(requestMembers(Cmd::kPayPasswordCode),
              (std::map<std::string, std::string>{{"userId", "57"}, {"mobile", "13800000057"}}));
    stepFor(1.0f);
    EXPECT_EQ(code->titleText(), "59秒");
    // One second and then fifty-nine make the full sixty, after which the caption and the touch
    // come back.
    stepFor(59.0f);
    EXPECT_EQ(code->titleText(), "获取验证码");
    EXPECT_TRUE(code->isTouchEnabled());

    // Seven digits are typed but the field keeps six, so the request carries 135791.
    typeInto("Panel_anquan1_2/Panel_yanzhengma/TextField_1", "1357910");
    next();
    EXPECT_EQ(requestMembers(Cmd::kCheckPayPasswordCode),
              (std::map<std::string, std::string>{
                  {"userId", "57"}, {"mobile", "13800000057"}, {"code", "135791"}}));
    ASSERT_TRUE(
        answer(Cmd::kCheckPayPasswordCode, R"({"responseCode":0,"responseMsg":"验证码错误"})"));
    // A refused code leaves the wizard on the security step with the typed code in place, which is
    // why next() can simply be called again.
    EXPECT_EQ(wizard->currentStep(), 1);
    next();
    ASSERT_TRUE(answer(Cmd::kCheckPayPasswordCode, kOk));
    EXPECT_EQ(wizard->currentStep(), 2);
    EXPECT_EQ(nextTitle(), "完成");
    EXPECT_TRUE(shown("Panel_anquan1"));
}

TEST_F(StylistApplicationTest, PhotosAreUploadedOnceASecondAfterTheLastPick) {
    SubmitRenzhenView* wizard = openWizard();
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(tap("Panel_ziliao/Image_zhengjian"));
    EXPECT_TRUE(shown("Panel_ziliao/Panel_main4"));
    // The wizard's button is hidden while the picture source is being chosen and returns once the
    // popup closes.
    EXPECT_FALSE(shown("Button_xiayibu"));
    ASSERT_TRUE(tap("Panel_ziliao/Panel_main4/Button_xiangce"));
    EXPECT_FALSE(shown("Panel_ziliao/Panel_main4"));
    EXPECT_TRUE(shown("Button_xiayibu"));
    EXPECT_EQ(host().count("liuCarema"), 1);
    const std::string first = samplePicture("first.png");
    const std::string second = samplePicture("second.png");
    // Plays the host handing back a picture. Every pick restarts a wait of one second, and only
    // the last picture is uploaded when it runs out.
    ApiDelegate::getInstance()->onSelectImgComplete(first);
    stepFor(0.5f);
    ApiDelegate::getInstance()->onSelectImgComplete(second);
    // By now 1.4 seconds have passed since the first pick but only 0.9 since the second, so
    // nothing may have been sent. Another 0.2 brings the second pick to 1.1 and releases the
    // upload.
    stepFor(0.9f);
    EXPECT_EQ(lastRequest(Cmd::kUploadCardFront), nullptr);
    stepFor(0.2f);
    ASSERT_NE(lastRequest(Cmd::kUploadCardFront), nullptr);
    EXPECT_EQ(requestMember(Cmd::kUploadCardFront, "typeId"), "1");
    EXPECT_EQ(pictureAt("Panel_ziliao/Image_zhengjian"), second);
    // lastRequest() would not reveal an earlier upload of the first picture, so the commands are
    // counted.
    int uploads = 0;
    for (const int command : commands()) uploads += command == Cmd::kUploadCardFront ? 1 : 0;
    EXPECT_EQ(uploads, 1);

    TipsManager::getInstance()->hideWaiting();
    // The second picture uses the same popup but its own command and typeId 3, so the wizard must
    // remember which image was tapped.
    ASSERT_TRUE(tap("Panel_ziliao/Image_banshen"));
    ASSERT_TRUE(tap("Panel_ziliao/Panel_main4/Button_paizhao"));
    EXPECT_EQ(host().count("paiZhao"), 1);
    pickPicture(first);
    EXPECT_EQ(requestMember(Cmd::kUploadCardBack, "typeId"), "3");
    EXPECT_EQ(pictureAt("Panel_ziliao/Image_banshen"), first);
}

TEST_F(StylistApplicationTest, FinishNeedsAPayPasswordTypedNowAndABankCard) {
    SubmitRenzhenView* wizard = wizardOnLastStep(0);
    ASSERT_NE(wizard, nullptr);
    EXPECT_FALSE(wizard->hasPayPassword());
    // The pay password is checked before the bank card: with both missing, only the first is
    // named.
    next();
    EXPECT_EQ(messageText(), SubmitRenzhenView::kNoPayPasswordText);

    // The pay-password row opens the panel; two equal rows of six digits set it.
    ASSERT_TRUE(tap("Panel_anquan1/Panel_zhifumima"));
    ASSERT_NE(panel(ViewId::SheZhifuPassView), nullptr);
    typePassword("Panel_1", "135790");
    typePassword("Panel_1_0", "135790");
    ASSERT_TRUE(
        tapIn(panel(ViewId::SheZhifuPassView)->rootWidget(), "Panel_daohang/Label_xiayibu"));
    step();
    EXPECT_EQ(panel(ViewId::SheZhifuPassView), nullptr);
    EXPECT_TRUE(wizard->hasPayPassword());
    EXPECT_EQ(textAt("Panel_anquan1/Panel_zhifumima/Label_neirong"), "已设支付密码");
    EXPECT_EQ(pictureAt("Panel_anquan1/Panel_zhifumima/Image_62"), "wancheng.png");
    EXPECT_FALSE(shown("Panel_anquan1/Panel_zhifumima/Btn_zhuan"));
    next();
    EXPECT_EQ(messageText(), SubmitRenzhenView::kNoBankCardText);

    // The bank-card row shows its notice first, then the panel.
    ASSERT_TRUE(tap("Panel_anquan1/Panel_yinhangka"));
    EXPECT_TRUE(shown("Panel_main2"));
    EXPECT_EQ(panel(ViewId::TianJiaBankCardView), nullptr);
    ASSERT_TRUE(tap("Panel_main2/Panel_tanchukuang/Image_2"));
    EXPECT_FALSE(shown("Panel_main2"));
    ASSERT_TRUE(tap("Panel_anquan1/Panel_yinhangka"));
    ASSERT_NE(panel(ViewId::TianJiaBankCardView), nullptr);
    // The bank list must be answered before the form is filled, otherwise there is no row to tap.
    ASSERT_TRUE(answer(Cmd::kBanks, kBanks));
    fillBankCard("王小雅", "6222020200112233445", true, true);
    ASSERT_TRUE(
        tapIn(panel(ViewId::TianJiaBankCardView)->rootWidget(), "Panel_daohang/Label_xiayibu"));
    step();
    EXPECT_EQ(panel(ViewId::TianJiaBankCardView), nullptr);
    EXPECT_TRUE(wizard->hasBankCard());
    EXPECT_EQ(pictureAt("Panel_anquan1/Panel_yinhangka/Image_62"), "wancheng.png");

    next();
    // The request joins the input of all the steps: name and number from the profile, the password
    // from one panel, and the three card fields from the other.
    EXPECT_EQ(requestMembers(Cmd::kStylistApplication),
              (std::map<std::string, std::string>{{"userId", "57"},
                                                  {"name", "王小雅"},
                                                  {"identity", kValidId},
                                                  {"password", "135790"},
                                                  {"cardOwner", "王小雅"},
                                                  {"bankCard", "6222020200112233445"},
                                                  {"bankName", "招商银行"}}));
    // Sent once: the password is not kept for a second application.
    EXPECT_EQ(application().password, "");
    // Drops the application just sent, so that the check below can only find a new one. The row
    // still counts as done, yet the missing password stops the second attempt and opens the panel.
    sent().clear();
    next();
    EXPECT_EQ(lastRequest(Cmd::kStylistApplication), nullptr);
    EXPECT_EQ(messageText(), SubmitRenzhenView::kTypePayPasswordText);
    EXPECT_NE(panel(ViewId::SheZhifuPassView), nullptr);
}

// A pay password the host already has marks the row, but the application still needs it typed:
// the record never sends an empty or an earlier one.
TEST_F(StylistApplicationTest, HostPayPasswordIsAskedForBeforeTheApplicationGoesOut) {
    // Plants a password from before the wizard was opened. It must not be used: the finish below
    // asks for typing instead of sending 999999.
    application().password = "999999";
    SubmitRenzhenView* wizard = wizardOnLastStep(1);
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(wizard->hasPayPassword());
    EXPECT_EQ(textAt("Panel_anquan1/Panel_zhifumima/Label_neirong"), "已设支付密码");
    // Marks the card as bound directly, without the panel, so that the pay password is the only
    // thing left to stop the application.
    wizard->onBankSuccess();
    EXPECT_EQ(textAt("Panel_anquan1/Panel_yinhangka/Label_neirong"), "已绑定银行卡");
    next();
    EXPECT_EQ(lastRequest(Cmd::kStylistApplication), nullptr);
    EXPECT_EQ(messageText(), SubmitRenzhenView::kTypePayPasswordText);
    ASSERT_NE(panel(ViewId::SheZhifuPassView), nullptr);
}

TEST_F(StylistApplicationTest, SuccessPopupLeadsBackPastTheEntry) {
    SubmitRenzhenView* wizard = wizardOnLastStep(0);
    ASSERT_NE(wizard, nullptr);
    // The event is dispatched by hand, so the popup is tested without filling in and sending an
    // application.
    EventCenter::getInstance()->dispatch(ShopHandler::kShenqingDarenSuccess);
    EXPECT_TRUE(shown("Panel_main3"));
    ASSERT_TRUE(tap("Panel_main3/Panel_tanchukuang/Image_2"));
    step();
    // Going back one view would end on KaiSheDianPuView. The wizard skips it, since the
    // application it offers has been made.
    EXPECT_EQ(currentId(), ViewId::MyZvView);
}

// The record sits in a singleton that outlives the login, so logout has to empty it or the next
// account would find another person's number and card.
TEST_F(StylistApplicationTest, LogoutForgetsTheApplication) {
    application().name = "王小雅";
    application().identity = kValidId;
    application().password = "135790";
    application().bankCard = "6222020200112233445";
    DataCenter::getInstance()->logout();
    EXPECT_EQ(application().name, "");
    EXPECT_EQ(application().identity, "");
    EXPECT_EQ(application().password, "");
    EXPECT_EQ(application().bankCard, "");
}

// --- the pay-password panel

TEST_F(StylistApplicationTest, PayPasswordBoxesShowWhatTheHiddenFieldHolds) {
    ASSERT_NE(wizardOnLastStep(0), nullptr);
    ASSERT_TRUE(tap("Panel_anquan1/Panel_zhifumima"));
    auto* passPanel = dynamic_cast<SheZhifuPassView*>(panel(ViewId::SheZhifuPassView));
    ASSERT_NE(passPanel, nullptr);
    // Calls made while the wizard and panel were opening are dropped, so the count covers only the
    // typing that follows.
    host().clear();
    typePassword("Panel_1", "1234");
    EXPECT_EQ(host().count("setIMEInputType"), 1);
    // row(0) is Panel_1. Its six boxes only display digits; the text itself is in one hidden
    // field, and boxes beyond its length stay empty.
    const auto& boxes = passPanel->row(0)->boxes();
    ASSERT_EQ(boxes.size(), 6u);
    std::string shownDigits;
    for (const auto& box : boxes) shownDigits += box->getString().empty() ? "_" : box->getString();
    EXPECT_EQ(shownDigits, "1234__");
    EXPECT_TRUE(boxes[0]->isPasswordEnabled());
    // Tapping the third box gives focus to the hidden field but does not place the cursor there.
    // The deletion takes the last digit, so 1234 becomes 123, and 567 then completes 123567.
    ASSERT_TRUE(tap(boxes[2].get()));
    tv::ImeDispatcher::getInstance()->deleteBackward();
    tv::ImeDispatcher::getInstance()->insertText("567");
    tv::ImeDispatcher::getInstance()->detach();
    EXPECT_EQ(passPanel->row(0)->text(), "123567");
    EXPECT_EQ(passPanel->row(0)->hiddenField()->getString(), "123567");
}

TEST_F(StylistApplicationTest, PayPasswordPanelRefusesEmptyUnequalAndShortPasswords) {
    struct Row {
        const char* first;
        const char* second;
        const char* refusal;  // null: accepted
    };
    // The rows fix the order of the checks: empty first, then unequal, then the form. 123 against
    // 1234 breaks two rules and is reported as unequal, while 123 twice passes that check and
    // fails for its length.
    const Row rows[] = {{"", "", SheZhifuPassView::kEmptyText},
                        {"135790", "135791", SheZhifuPassView::kMismatchText},
                        {"123", "1234", SheZhifuPassView::kMismatchText},
                        {"123", "123", SheZhifuPassView::kFormText},
                        {"135790", "135790", nullptr}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.first) + "/" + row.second);
        // Each row opens a new wizard, so an accepted password cannot mark the next one as done.
        SubmitRenzhenView* wizard = wizardOnLastStep(0);
        ASSERT_NE(wizard, nullptr);
        ASSERT_TRUE(tap("Panel_anquan1/Panel_zhifumima"));
        // The test is on the first character: for an empty string nothing is typed and the row is
        // never touched.
        if (*row.first) typePassword("Panel_1", row.first);
        if (*row.second) typePassword("Panel_1_0", row.second);
        ASSERT_TRUE(
            tapIn(panel(ViewId::SheZhifuPassView)->rootWidget(), "Panel_daohang/Label_xiayibu"));
        step();
        // Panel and wizard must agree: the panel closes and the row is marked only when the
        // password was accepted.
        EXPECT_EQ(panel(ViewId::SheZhifuPassView) == nullptr, row.refusal == nullptr);
        EXPECT_EQ(wizard->hasPayPassword(), row.refusal == nullptr);
        if (row.refusal) {
            EXPECT_EQ(messageText(), row.refusal);
            // A refused panel stays open, so it is removed here before the next row opens its own.
            ViewManger::getInstance()->hidePanel(ViewId::SheZhifuPassView);
        }
    }
}

TEST_F(StylistApplicationTest, PanelsKeepTheBackKeyToThemselves) {
    SubmitRenzhenView* wizard = wizardOnLastStep(0);
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(tap("Panel_anquan1/Panel_zhifumima"));
    // The wizard stops listening while a panel is open. Otherwise a single press would close the
    // panel and leave the wizard as well.
    EXPECT_FALSE(wizard->isKeyboardEnabled());
    pressBack();
    step();
    EXPECT_EQ(panel(ViewId::SheZhifuPassView), nullptr);
    EXPECT_EQ(currentId(), ViewId::SubmitRenzhenView);
    // Closing the panel has to give the key back, or the wizard could no longer be left with it.
    EXPECT_TRUE(wizard->isKeyboardEnabled());
}

// --- the bank-card panel

TEST_F(StylistApplicationTest, BankListComesFromTheServerAndMarksTheChosenBank) {
    ASSERT_NE(wizardOnLastStep(0), nullptr);
    // No bank may be chosen beforehand, as the marks checked below should come from the taps
    // alone.
    DataCenter::getInstance()->m_shenQingDaren.bankName.clear();
    // Opened directly through ViewManger, which passes by the notice that the wizard's row shows
    // first.
    auto* card = dynamic_cast<TianJiaBankCardView*>(
        ViewManger::getInstance()->showPanel(ViewId::TianJiaBankCardView));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(requestMember(Cmd::kBanks, "userId"), "12");
    ASSERT_TRUE(answer(Cmd::kBanks, kBanks));
    tv::ScrollView* list = card->bankList();
    ASSERT_EQ(list->getChildrenCount(), 3u);
    EXPECT_FALSE(list->isVisible());
    // Rows are 61 apart below an offset of 20, giving 20, 81 and 142. Each carries its bank's name
    // as widget name, which ties the row to the entry in bankNames().
    for (size_t i = 0; i < 3; ++i) {
        auto* row = dynamic_cast<tv::Widget*>(list->getChildren()[i]);
        EXPECT_EQ(row->getLayoutParameter()->margin().top, 61.0f * static_cast<float>(i) + 20);
        EXPECT_EQ(row->name(), card->bankNames()[i]);
    }
    auto mark = [&](size_t i) {
        return findWidget(dynamic_cast<tv::Widget*>(list->getChildren()[i]), "Btn_zhuan")
            ->isVisible();
    };
    ASSERT_TRUE(tapIn(card->rootWidget(), "Panel_leixing/Panel_kaleixing"));
    EXPECT_TRUE(list->isVisible());
    ASSERT_TRUE(tap(dynamic_cast<tv::Widget*>(list->getChildren()[0])));
    // A choice closes the list, so it has to be opened again before another bank can be tapped.
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(mark(0));
    ASSERT_TRUE(tapIn(card->rootWidget(), "Panel_leixing/Panel_kaleixing"));
    ASSERT_TRUE(tap(dynamic_cast<tv::Widget*>(list->getChildren()[2])));
    // Only one bank is marked at a time: choosing the third must clear the mark on the first.
    EXPECT_FALSE(mark(0));
    EXPECT_TRUE(mark(2));
    auto* bank = dynamic_cast<tv::TextField*>(
        findWidget(card->rootWidget(), "Panel_leixing/Panel_kaleixing/TextField_1"));
    EXPECT_EQ(bank->getString(), "中国银行");
}

TEST_F(StylistApplicationTest, BankCardPanelChecksItsFieldsInOrder) {
    struct Row {
        const char* holder;
        const char* number;
        bool bank;
        bool agreed;
        const char* refusal;  // "" nothing at all, null accepted
    };
    // Each refused row breaks a single rule, so the message shows which check stopped it. Without
    // the agreement the button does nothing and gives no message. A number needs at least fifteen
    // characters, digits only: fourteen digits are refused, and so are fourteen followed by a
    // letter.
    const Row rows[] = {
        {"王小雅", "622202020011223", true, false, ""},
        {"", "622202020011223", true, true, TianJiaBankCardView::kNoHolderText},
        {"王小雅", "62220202001122", true, true, TianJiaBankCardView::kBadNumberText},
        {"王小雅", "62220202001122a", true, true, TianJiaBankCardView::kBadNumberText},
        {"王小雅", "622202020011223", false, true, TianJiaBankCardView::kNoBankText},
        {"王小雅", "622202020011223", true, true, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.holder) + "/" + row.number);
        SubmitRenzhenView* wizard = wizardOnLastStep(0);
        ASSERT_NE(wizard, nullptr);
        ViewManger::getInstance()->showPanel(ViewId::TianJiaBankCardView);
        ASSERT_TRUE(answer(Cmd::kBanks, kBanks));
        // The second bank is taken where one is wanted, hence the bank name expected for the
        // accepted row.
        fillBankCard(row.holder, row.number, row.bank, row.agreed);
        ViewBase* card = panel(ViewId::TianJiaBankCardView);
        ASSERT_TRUE(tapIn(card->rootWidget(), "Panel_daohang/Label_xiayibu"));
        step();
        EXPECT_EQ(wizard->hasBankCard(), row.refusal == nullptr);
        if (!row.refusal) {
            // On success the panel writes straight into the shared record, from which the wizard
            // later sends it.
            EXPECT_EQ(application().bankCard, row.number);
            EXPECT_EQ(application().bankName, "招商银行");
            continue;
        }
        EXPECT_EQ(messageText(), row.refusal);
        ViewManger::getInstance()->hidePanel(ViewId::TianJiaBankCardView);
    }
}

TEST_F(StylistApplicationTest, CardNumbersStopAtNineteenDigits) {
    ASSERT_NE(wizardOnLastStep(0), nullptr);
    ViewBase* card = ViewManger::getInstance()->showPanel(ViewId::TianJiaBankCardView);
    step();
    // The bank list is not answered in this test, so the waiting state is ended by hand before
    // typing.
    TipsManager::getInstance()->hideWaiting();
    // Twenty digits are typed and the field drops the last, a 5, to stay at nineteen.
    typeInto(card->rootWidget(), "Panel_leixing/Panel_yanzhengma/TextField_1",
             "62220202001122334455");
    auto* number = dynamic_cast<tv::TextField*>(
        findWidget(card->rootWidget(), "Panel_leixing/Panel_yanzhengma/TextField_1"));
    EXPECT_EQ(number->getString(), "6222020200112233445");
}

}  // namespace
}  // namespace tvtest
