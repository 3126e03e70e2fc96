/*
 * Checks how recharge and withdrawal treat the amount typed, how many requests they send and where
 * they lead afterwards. Scripted answers cover the client's side, while the demo server's ledger
 * shows what really happened to the balance. The ledger counts in hundredths of the unit typed
 * into the field. A recharge additionally passes through the host, either the fixture's recording
 * one or a DesktopHost that fetches the payment page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccountScreenTest.h"
#include "account/AmountField.h"
#include "account/ChongZiView.h"
#include "account/TiXianView.h"
#include "app/DataCenter.h"
#include "app/InputCtrl.h"
#include "app/ViewManger.h"
#include "desktop/PaymentPage.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/NativeEntry.h"
#include "platform/ui/TextField.h"
#include "protocol/Cmd.h"
#include "tools/demo-server/DemoServer.h"

namespace tvtest {
namespace {

// Both money screens use the same two paths, so recharge and withdrawal tests share them.
constexpr const char* kField = "Panel_jin_e/TextField_jin_e";
constexpr const char* kNext = "Button_xiayibu";

// Opens UserAccountView beneath the money screen, so that Back and a finished transaction have a
// known view to return to.
class MoneyScreensTest : public AccountScreenTest {
protected:
    void SetUp() override {
        AccountScreenTest::SetUp();
        standIn({ViewId::UserAccountView});
        open(ViewId::UserAccountView);
    }
    void TearDown() override {
        // A test may have made m_desktop the current host. It is destroyed with this object, so
        // the fixture's host is put back first and no dangling pointer stays behind.
        tv::HostActivity::setCurrent(&host());
        AccountScreenTest::TearDown();
    }
    int count(int mainCMD) const {
        int sentCount = 0;
        for (int command : commands()) sentCount += command == mainCMD ? 1 : 0;
        return sentCount;
    }
    // The desktop program's own host, whose payment page is fetched from the server.
    void useDesktopHost() {
        tv::DesktopHostConfig config;
        config.payResult = 1;
        config.paymentPage = &PaymentPage::open;
        // The current host is set as a plain pointer, so the member has to keep the object alive
        // for the rest of the test.
        m_desktop = std::make_unique<tv::DesktopHost>(config);
        tv::HostActivity::setCurrent(m_desktop.get());
    }

    std::unique_ptr<tv::DesktopHost> m_desktop;
};

// --- recharge

TEST_F(MoneyScreensTest, OnlyAWholeAmountInRangeStartsARecharge) {
    struct Case {
        const char* typed;
        bool sends;
        const char* message;
    };
    // "12a" is refused as a whole and not read as 12. An empty, zero or malformed amount is
    // dropped silently, while one that is too large gets a message.
    const Case cases[] = {
        {"", false, ""},
        {"0", false, ""},
        {"12a", false, ""},
        // Ten digits fit the field but not an amount.
        {"9999999999", false, AmountField::kTooLargeText},
        {"50", true, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.typed);
        auto* recharge = openAs<ChongZiView>(ViewId::ChongZiView);
        ASSERT_NE(recharge, nullptr);
        if (*row.typed) type(kField, row.typed);
        tap(kNext);
        EXPECT_EQ(count(Cmd::kRechargeOrder), row.sends ? 1 : 0);
        EXPECT_EQ(messageText(), row.message);
        if (row.sends) {
            EXPECT_EQ(requestMember(Cmd::kRechargeOrder, "payMoney"), row.typed);
        }
        pressBack();
        // The pause lets the message go, and clearing the requests makes the next row count from
        // zero.
        stepFor(3);
        sent().clear();
    }
}

TEST_F(MoneyScreensTest, TheFieldTakesTenDigitsAndTheNumericKeyboard) {
    auto* recharge = openAs<ChongZiView>(ViewId::ChongZiView);
    // Twelve digits are typed and the last two are dropped.
    type(kField, "123456789012");
    EXPECT_EQ(recharge->amountField()->text(), "1234567890");
    EXPECT_EQ(host().lastCall()->operation, "setIMEInputType");
    EXPECT_EQ(host().lastCall()->arguments.at(0), "1");
}

TEST_F(MoneyScreensTest, ARechargeOnTheDesktopPaymentPageRaisesTheBalanceAndGoesBack) {
    useAccountDemoServer();
    useDesktopHost();
    tv::demo::PaymentLedger& ledger = demoServer().state().account().ledger();
    const long long before = ledger.balance(kUser);
    open(ViewId::ChongZiView);
    type(kField, "100");
    tap(kNext);
    // The second tap comes before the order is answered, and the journal below must still hold a
    // single order.
    tap(kNext);
    settle();
    // The return to the account page comes after a short delay, which 1.1 seconds cover.
    stepFor(1.1f);
    settle();
    EXPECT_EQ(demoServer().journal().entriesFor(Cmd::kRechargeOrder).size(), 1u);
    // 100 typed is 10000 in the ledger.
    EXPECT_EQ(ledger.balance(kUser), before + 10000);
    const auto income = ledger.trades(kUser, tv::demo::PaymentLedger::Sort::Income, 0, 1);
    ASSERT_EQ(income.size(), 1u);
    EXPECT_EQ(income[0].fee, 10000);
    // The ledger's entry must carry the order id the client kept, which ties the income to this
    // very order.
    EXPECT_EQ(income[0].orderId, DataCenter::getInstance()->m_payOrderId);
    EXPECT_EQ(currentId(), ViewId::UserAccountView);
}

TEST_F(MoneyScreensTest, ACancelledPaymentPageStillGoesBack) {
    open(ViewId::ChongZiView);
    type(kField, "20");
    tap(kNext);
    ASSERT_TRUE(answer(Cmd::kRechargeOrder,
                       R"({"result":1,"code":"10","message":"","data":{"orderId":"CZ7"}})"));
    // The order id from the answer goes both into the host's payment call and into the record
    // request, and that before any payment result is known.
    ASSERT_EQ(host().lastCall()->operation, "pay");
    EXPECT_NE(host().lastCall()->arguments.at(0).find("orderId=CZ7"), std::string::npos);
    EXPECT_EQ(requestMember(Cmd::kRecordRecharge, "orderId"), "CZ7");
    // Reports the cancelled payment, which leads back after the same delay as a paid one.
    tv::native::payResult(0);
    stepFor(1.1f);
    EXPECT_EQ(currentId(), ViewId::UserAccountView);
}

// --- withdrawal

TEST_F(MoneyScreensTest, AWithdrawalOfAtLeastOneGoesOutOnceAndBackOnSuccess) {
    for (const char* typed : {"", "0"}) {
        SCOPED_TRACE(typed);
        open(ViewId::TiXianView);
        if (*typed) type(kField, typed);
        tap(kNext);
        EXPECT_EQ(count(Cmd::kWithdraw), 0);
        pressBack();
        step();
    }
    open(ViewId::TiXianView);
    type(kField, "1");
    tap(kNext);
    // Tapped twice before the answer, yet just one withdrawal may go out.
    tap(kNext);
    EXPECT_EQ(count(Cmd::kWithdraw), 1);
    EXPECT_EQ(requestMember(Cmd::kWithdraw, "price"), "1");
    ASSERT_TRUE(answer(Cmd::kWithdraw, R"({"responseCode":1,"responseMsg":"提现申请已提交"})"));
    EXPECT_EQ(currentId(), ViewId::UserAccountView);
    // Success closes the page at once, and the text in the answer is not shown.
    EXPECT_EQ(messageText(), "");
}

TEST_F(MoneyScreensTest, TheServerRefusesAWithdrawalAboveTheBalance) {
    useAccountDemoServer();
    tv::demo::PaymentLedger& ledger = demoServer().state().account().ledger();
    const long long before = ledger.balance(kUser);
    open(ViewId::TiXianView);
    type(kField, "5000");
    tap(kNext);
    settle();
    EXPECT_EQ(messageText(), "余额不足");
    EXPECT_EQ(currentId(), ViewId::TiXianView);
    // A refused withdrawal must leave the ledger untouched.
    EXPECT_EQ(ledger.balance(kUser), before);

    auto* withdrawal = dynamic_cast<TiXianView*>(current());
    // The refused 5000 is still in the field, and typing 50 after it would ask for 500050.
    withdrawal->amountField()->input()->m_textField->setString("");
    type(kField, "50");
    tap(kNext);
    settle();
    EXPECT_EQ(currentId(), ViewId::UserAccountView);
    // 50 typed takes 5000 hundredths from the balance.
    EXPECT_EQ(ledger.balance(kUser), before - 5000);
}

}  // namespace
}  // namespace tvtest
