/*
 * Follows a payment from the choice of method through the pay password to its result, on full
 * screens and on the panels of a sub-account payment. The order travels in the record that
 * DataCenter holds: startPayment fills it and then opens PayMethodView, which asks for price and
 * balance. Most tests script that answer and count the requests; two use the demo server and
 * compare its ledger, its journal or the panels with the outcome. The helpers for the six boxes
 * serve both the screen and the panel, as each has an entry with boxes.
 */
#include <gtest/gtest.h>

#include <string>

#include "AccountScreenTest.h"
#include "account/AccountPayment.h"
#include "account/PayMethodView.h"
#include "account/PayPasswordBoxes.h"
#include "account/PayPasswordEntry.h"
#include "account/PayZelvorView.h"
#include "account/QuerenZhifuView.h"
#include "account/SubAccountPayTarget.h"
#include "account/ZelvorAccountPayView.h"
#include "app/ApiDelegate.h"
#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/OrderPayVo.h"
#include "app/ViewManger.h"
#include "platform/host/NativeEntry.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/TextField.h"
#include "protocol/Cmd.h"
#include "protocol/MD5.h"
#include "tools/demo-server/DemoServer.h"

namespace tvtest {
namespace {

// The scripted tests treat this id as plain text. The loopback tests need an order of this id in
// the demo server's ledger, with a price of 30.
constexpr const char* kOrder = "ZH201506010001";
constexpr const char* kBalanceLabel = "Panel_2/Panel_zelvor/Label_jiage1";
constexpr const char* kPriceLabel = "Image_43/Label_jiage_0";
constexpr const char* kPayButton = "Image_43/Button_tijiao";
constexpr const char* kFirstBox = "Panel_1/Panel_mima/Image_1/TextField_num";

// Price and balance are texts placed in the JSON without quotes. This lets a test choose the form
// of the number, such as 100 or 100.0, which a numeric parameter would lose.
std::string payInfo(const std::string& price, const std::string& balance) {
    return R"({"responseCode":1,"responseMsg":"","payMoney":)" + price + R"(,"userMoney":)" +
           balance + R"(,"orderTime":"2015-06-01 09:12:00"})";
}

// The screen that started a payment: the sub-account wizard, which pays over itself.
class PayingScreen : public StandInView, public SubAccountPayTarget {
public:
    explicit PayingScreen(int viewId) : StandInView(viewId) {}
    // Keeps the id so that a test can see whether the success was handed over, and with which
    // sub-account. The starting value 0 means that nothing was reported.
    void onPaySuccess(int subId) override { paidSubId = subId; }
    int paidSubId = 0;
};

class PaymentScreensTest : public AccountScreenTest {
protected:
    void SetUp() override {
        AccountScreenTest::SetUp();
        standIn({ViewId::MyOrderView, ViewId::SheziPayPwdView1});
        ViewManger::getInstance()->registerStandIn<PayingScreen>(ViewId::SubAccountTableView);
        // By default the host reports that a pay password exists, so a covered payment goes on to
        // the password screen. The test without one sets the flag back to 0.
        host().setPayPwdFlag(1);
    }

    // The order screen that fills the record and opens the payment method.
    PayMethodView* startPayment(const std::string& orderId = kOrder) {
        // This screen lies under the payment and is where the back key and a web payment must
        // return to. The record is filled after it and before the method screen, which reads the
        // order when it opens.
        open(ViewId::MyOrderView);
        OrderPayVo* order = DataCenter::getInstance()->getOrderPay();
        order->orderId = orderId;
        order->payFlag = 1;
        order->orderType = OrderPayVo::StylingOrder;
        return openAs<PayMethodView>(ViewId::PayMethodView);
    }
    static PayPasswordBoxes* boxesOf(ViewBase* view) {
        // The full screen and the panel are different classes without a common way to their boxes
        // here, so both are tried. Any other view gives null. The pointer leads into the view and
        // must not be used after that view has closed.
        if (auto* screen = dynamic_cast<PayZelvorView*>(view)) return &screen->entry()->boxes();
        if (auto* panel = dynamic_cast<ZelvorAccountPayView*>(view))
            return &panel->entry()->boxes();
        return nullptr;
    }
    // An empty box is written as an underscore, so gaps and their places can be compared: five
    // digits give "12345_". The view must be one that boxesOf knows, as its result is used at
    // once.
    static std::string boxTexts(ViewBase* view) {
        std::string shown;
        for (const auto& box : boxesOf(view)->boxes())
            shown += box->getString().empty() ? "_" : box->getString();
        return shown;
    }
    // Counts over the whole sent list, so a test that clears the list starts again from zero.
    int count(int mainCMD) const {
        int sentCount = 0;
        for (int command : commands()) sentCount += command == mainCMD ? 1 : 0;
        return sentCount;
    }
};

// --- the payment method

TEST_F(PaymentScreensTest, ShowsThePriceAndBalanceOfThisOrderAndPaysOnlyWhatTheBalanceCovers) {
    // The three rows stand for a balance below, equal to and above the price. 80 against 100 gets
    // the words for too little behind the amount and is refused at the tap, while 100 against 100
    // is enough.
    struct Case {
        const char* price;
        const char* balance;
        const char* balanceShown;
        bool paysFromBalance;
    };
    // Whole numbers are amounts too.
    const Case cases[] = {
        {"100", "80", "80余额不足", false},
        {"100", "100", "100", true},
        {"12.5", "100.0", "100", true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.price) + " of " + row.balance);
        PayMethodView* method = startPayment();
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(requestMember(Cmd::kPayInfo, "orderId"), kOrder);
        EXPECT_EQ(requestMember(Cmd::kPayInfo, "payType"), "4");
        ASSERT_TRUE(answer(Cmd::kPayInfo, payInfo(row.price, row.balance)));
        EXPECT_EQ(textAt(kBalanceLabel), row.balanceShown);
        // The price is cut to whole units and not rounded: 12.5 becomes 12 and shows as ￥12. The
        // balance of 100.0 likewise shows as 100.
        EXPECT_EQ(textAt(kPriceLabel),
                  "￥" + std::to_string(static_cast<int>(std::stof(row.price))));
        tap(kPayButton);
        if (row.paysFromBalance) {
            EXPECT_EQ(currentId(), ViewId::PayZelvorView);
        } else {
            EXPECT_EQ(messageText(), PayMethodView::kNotEnoughText);
            EXPECT_EQ(currentId(), ViewId::PayMethodView);
        }
        // The next row opens a new payment and reads its request, so neither this screen nor its
        // requests may be left over.
        close(currentId());
        sent().clear();
    }
}

TEST_F(PaymentScreensTest, NothingOfThePreviousOrderShowsOrPaysBeforeThisOrdersInformation) {
    OrderPayVo* previous = DataCenter::getInstance()->getOrderPay();
    // With these old amounts a payment would be covered, 5 out of 900. If the new payment kept
    // them, the tap below would open the password screen for an order whose price is not known
    // yet.
    previous->payMoney = 5;
    previous->userMoney = 900;
    startPayment("DP201506010001");
    EXPECT_EQ(textAt(kBalanceLabel), "0");
    EXPECT_EQ(textAt(kPriceLabel), "￥0");
    tap(kPayButton);
    EXPECT_EQ(currentId(), ViewId::PayMethodView);
    EXPECT_EQ(messageText(), PayMethodView::kInfoPendingText);
    // One request was sent on opening and one by the tap, which asks again while the information
    // is missing.
    EXPECT_EQ(count(Cmd::kPayInfo), 2);
    ASSERT_TRUE(answer(Cmd::kPayInfo, payInfo("30", "20")));
    EXPECT_EQ(textAt(kBalanceLabel), "20余额不足");
}

TEST_F(PaymentScreensTest, TheTwoMethodsSwapTheirTicks) {
    PayMethodView* method = startPayment();
    EXPECT_EQ(pictureAt("Panel_2/Panel_zelvor/Image_tu"), PayMethodView::kSelected);
    EXPECT_EQ(pictureAt("Panel_2/Panel_qita/Image_tu2"), PayMethodView::kUnselected);
    // The two pictures have to change together: one tick goes as the other comes, and index
    // follows. The tap on the first panel afterwards shows that the choice can be taken back.
    tap("Panel_2/Panel_qita");
    EXPECT_EQ(method->index(), PayMethodView::kOtherPayment);
    EXPECT_EQ(pictureAt("Panel_2/Panel_zelvor/Image_tu"), PayMethodView::kUnselected);
    EXPECT_EQ(pictureAt("Panel_2/Panel_qita/Image_tu2"), PayMethodView::kSelected);
    tap("Panel_2/Panel_zelvor");
    EXPECT_EQ(method->index(), PayMethodView::kBalance);
}

TEST_F(PaymentScreensTest, AWebPaymentGoesBackWhateverTheHostReports) {
    // The host may report success or failure, and both must end on the order screen with the
    // callback slot empty.
    for (int code : {1, 0}) {
        SCOPED_TRACE(code);
        startPayment();
        // The payment information is left unanswered here, since paying by the web does not depend
        // on the balance.
        tap("Panel_2/Panel_qita");
        tap(kPayButton);
        ASSERT_NE(host().lastCall(), nullptr);
        ASSERT_EQ(host().lastCall()->operation, "pay");
        const std::string& url = host().lastCall()->arguments.at(0);
        EXPECT_NE(url.find("orderId=" + std::string(kOrder)), std::string::npos) << url;
        EXPECT_NE(url.find("dpcallback"), std::string::npos) << url;
        tv::native::payResult(code);
        // The return is looked for after a little more than a second. By then the slot must be
        // free too, or a later report of the host could reach a screen that has gone.
        stepFor(1.1f);
        EXPECT_EQ(currentId(), ViewId::MyOrderView);
        EXPECT_FALSE(ApiDelegate::getInstance()->hasPayCallback());
        close(currentId());
    }
}

TEST_F(PaymentScreensTest, WithoutAPayPasswordTheHostOrTheSetUpScreenTakesOver) {
    // In this edition the host is the one that knows whether a pay password exists. With the flag
    // at 0 it is asked to set one up, and the method screen stays where it is.
    host().setPayPwdFlag(0);
    startPayment();
    answer(Cmd::kPayInfo, payInfo("10", "50"));
    tap(kPayButton);
    EXPECT_EQ(host().count("doSetPayPwdInstance"), 1);
    EXPECT_EQ(currentId(), ViewId::PayMethodView);
    close(currentId());

    // The other edition asks the server instead. The answer with responseCode 0 leads to the app's
    // own screen, opened with the value for setting a password.
    useMingrenEdition();
    startPayment();
    answer(Cmd::kPayInfo, payInfo("10", "50"));
    tap(kPayButton);
    ASSERT_TRUE(answer(Cmd::kHasPayPassword, R"({"responseCode":0,"responseMsg":"未设置"})"));
    EXPECT_EQ(currentId(), ViewId::SheziPayPwdView1);
    EXPECT_EQ(ViewManger::getInstance()->getValue(ViewId::SheziPayPwdView1).asInt(),
              PayMethodView::kSetPayPassword);
}

// --- the pay password

TEST_F(PaymentScreensTest, SixBoxesMirrorTheHiddenFieldOfAtMostSixCharacters) {
    startPayment();
    answer(Cmd::kPayInfo, payInfo("30", "100"));
    tap(kPayButton);
    ViewBase* screen = current();
    ASSERT_NE(boxesOf(screen), nullptr);
    EXPECT_EQ(textAt("Panel_jine/Label_jiage1"), "￥30");
    // The tap goes to the first box, but the text lands in the hidden field, which cuts it to six
    // characters. The boxes are then filled from that field, one character each.
    type(kFirstBox, "1234567");
    EXPECT_EQ(boxesOf(screen)->hiddenField()->getString(), "123456");
    EXPECT_EQ(boxTexts(screen), "123456");
    EXPECT_EQ(host().count("setIMEInputType"), 1);
    for (const auto& box : boxesOf(screen)->boxes()) {
        // A box holds the real digit, which getString returns, and draws a star in its place. That
        // is why boxTexts can compare digits while the user sees none.
        EXPECT_TRUE(box->isPasswordEnabled());
        EXPECT_EQ(box->displayedText(), "*");
    }
    deleteBackward();
    EXPECT_EQ(boxTexts(screen), "12345_");
}

TEST_F(PaymentScreensTest, OnlySixDigitsPayAndASecondTapWhilePayingSendsNothing) {
    startPayment();
    answer(Cmd::kPayInfo, payInfo("30", "100"));
    tap(kPayButton);
    // The first text is too short. The second has six characters but a letter among them, so a
    // check of the length alone would let it pass.
    for (const char* typed : {"12345", "12a456"}) {
        SCOPED_TRACE(typed);
        // Typing adds to the text already there, so the boxes are emptied before each new attempt.
        boxesOf(current())->clear();
        type(kFirstBox, typed);
        tap("Button_xiayibu");
        EXPECT_EQ(messageText(), PayPasswordEntry::kWrongText);
        EXPECT_EQ(count(Cmd::kAccountPayment), 0);
    }
    boxesOf(current())->clear();
    type(kFirstBox, kPayPassword);
    tap("Button_xiayibu");
    // The first payment has no answer yet. The second tap must be swallowed, or the order would be
    // asked for payment twice.
    tap("Button_xiayibu");
    EXPECT_EQ(count(Cmd::kAccountPayment), 1);
    // The password travels as the MD5 text of the six digits, so the expected value is computed in
    // the same way.
    EXPECT_EQ(requestMember(Cmd::kAccountPayment, "payPassword"), MD5(kPayPassword).toString());
    EXPECT_EQ(requestMember(Cmd::kAccountPayment, "orderId"), kOrder);
    // A refusal ends the payment on its way: the user may try again.
    ASSERT_TRUE(answer(Cmd::kAccountPayment, R"({"result":0,"code":-5,"message":"","data":null})"));
    // The message in the answer is empty, so this text is chosen by the code -5.
    EXPECT_EQ(messageText(), "支付密码不正确");
    // Nothing is typed again before this tap: the digits stay in the boxes after a refusal, and
    // the same tap sends a second request.
    tap("Button_xiayibu");
    EXPECT_EQ(count(Cmd::kAccountPayment), 2);
}

// --- over loopback: the balance, the trade record and the order

TEST_F(PaymentScreensTest, PaysAnOrderFromTheBalanceWithTheRightPayPasswordOnly) {
    useAccountDemoServer();
    tv::demo::PaymentLedger& ledger = demoServer().state().account().ledger();
    // The ledger counts in hundredths, as the price of 30 is booked as 3000. Keeping the balance
    // from before allows the test to check the difference without repeating the opening amount.
    const long long before = ledger.balance(kUser);
    startPayment();
    settle();
    EXPECT_EQ(textAt(kBalanceLabel), "268");
    EXPECT_EQ(textAt(kPriceLabel), "￥30");
    tap(kPayButton);
    ASSERT_EQ(currentId(), ViewId::PayZelvorView);

    type(kFirstBox, "654321");
    tap("Button_xiayibu");
    settle();
    EXPECT_EQ(messageText(), "支付密码不正确");
    EXPECT_EQ(currentId(), ViewId::PayZelvorView);
    // A wrong password must leave no trace: the balance is the same and the order still unpaid.
    EXPECT_EQ(ledger.balance(kUser), before);
    EXPECT_FALSE(ledger.isPaid(kOrder));

    // The refused digits are still in the boxes, and without this the right ones would be added
    // behind them and cut off.
    boxesOf(current())->clear();
    type(kFirstBox, kPayPassword);
    tap("Button_xiayibu");
    settle();
    ASSERT_EQ(currentId(), ViewId::PayZelvorResView);
    // The result shows what is left, 268 less 30, and not the price paid.
    EXPECT_EQ(textAt("Panel_jine/Label_jiage1"), "238");
    EXPECT_EQ(ledger.balance(kUser), before - 3000);
    EXPECT_TRUE(ledger.isPaid(kOrder));
    const auto trades = ledger.trades(kUser, tv::demo::PaymentLedger::Sort::Spending, 0, 10);
    // A single entry also proves that the refused attempt was not booked.
    ASSERT_EQ(trades.size(), 1u);
    EXPECT_EQ(trades[0].orderId, kOrder);
    EXPECT_EQ(trades[0].fee, -3000);
    // The record of the payment names the order paid, never the password typed.
    const auto saves = demoServer().journal().entriesFor(Cmd::kRecordAccountPayment);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].member("orderId"), kOrder);

    // Back lands on the screen that started the payment, not on the payment screens.
    pressBack();
    step();
    EXPECT_EQ(currentId(), ViewId::MyOrderView);
}

// --- the panels of a sub-account payment

TEST_F(PaymentScreensTest, ThePanelsPayOverTheWizardAndHandItTheNewSubAccount) {
    useAccountDemoServer();
    // The wizard stays the current screen during the whole payment. The panels lie over it and
    // have to be fetched with getPanel.
    auto* wizard = openAs<PayingScreen>(ViewId::SubAccountTableView);
    ASSERT_NE(wizard, nullptr);
    // The amount and the order are handed over directly, so this way does not pass through the
    // method screen or its request for the price.
    ASSERT_TRUE(AccountPayment::openSubAccountPanel(30, kOrder));
    step();
    auto* panel = dynamic_cast<ZelvorAccountPayView*>(
        ViewManger::getInstance()->getPanel(ViewId::ZelvorAccountPayView));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(textAt(panel->rootWidget(), "Panel_jine/Label_jiage1"), "￥30");
    // While a panel is open the screen under it takes no keys, so one press of back cannot close
    // both.
    EXPECT_FALSE(wizard->isKeyboardEnabled());

    // The paths are looked up under the panel's own root widget, since the panel is not part of
    // the wizard's layout.
    typeIn(panel->rootWidget(), kFirstBox, kPayPassword);
    tapIn(panel->rootWidget(), "Button_xiayibu");
    settle();
    EXPECT_EQ(ViewManger::getInstance()->getPanel(ViewId::ZelvorAccountPayView), nullptr);
    auto* success = dynamic_cast<QuerenZhifuView*>(
        ViewManger::getInstance()->getPanel(ViewId::QuerenZhifuView));
    ASSERT_NE(success, nullptr);
    // The id of the new sub-account comes from the answer to the payment. The success panel keeps
    // it until the user confirms, and the wizard receives it at that tap.
    EXPECT_EQ(success->subId(), 303);
    EXPECT_EQ(textAt(success->rootWidget(), "Panel_jine/Label_jiage1"), "238");
    EXPECT_EQ(messageText(), QuerenZhifuView::kSuccessText);
    // The first panel closed before the second opened, so the wizard's keys stay off under it.
    EXPECT_FALSE(wizard->isKeyboardEnabled());

    tapIn(success->rootWidget(), "Button_xiayibu");
    step();
    EXPECT_EQ(wizard->paidSubId, 303);
    EXPECT_EQ(ViewManger::getInstance()->getPanel(ViewId::QuerenZhifuView), nullptr);
    EXPECT_TRUE(wizard->isKeyboardEnabled());
}

TEST_F(PaymentScreensTest, BackOnTheAccountPanelClosesOnlyThePanel) {
    auto* wizard = openAs<PayingScreen>(ViewId::SubAccountTableView);
    ASSERT_TRUE(AccountPayment::openSubAccountPanel(30, kOrder));
    step();
    tapIn(ViewManger::getInstance()->getPanel(ViewId::ZelvorAccountPayView)->rootWidget(),
          "Panel_1/Panel_mima/Image_1/TextField_num");
    // Two digits are typed first, so the back key is pressed in the middle of an entry.
    tv::ImeDispatcher::getInstance()->insertText("12");
    pressBack();
    step();
    EXPECT_EQ(ViewManger::getInstance()->getPanel(ViewId::ZelvorAccountPayView), nullptr);
    EXPECT_EQ(current(), wizard);
    EXPECT_TRUE(wizard->isKeyboardEnabled());
    // Closing the panel is not a payment, so the wizard must have been told nothing.
    EXPECT_EQ(wizard->paidSubId, 0);
}

}  // namespace
}  // namespace tvtest
