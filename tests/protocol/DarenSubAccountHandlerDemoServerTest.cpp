/*
 * Runs sub-account requests through NetHttp against the demo server and checks the events that the
 * answers lead to. Each Road names a request, the commands it should cause, the event that should
 * follow and a check of the event's data. The roads of the first test share one server state and
 * build on each other: the payment lowers the balance and brings in sub-account 303, which later
 * roads list, give rights to and delete. Moving or dropping a road therefore changes what the
 * following ones find.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OrderDemoServerFixture.h"
#include "app/DataCenter.h"
#include "protocol/AccountHandler.h"
#include "protocol/AccountInfoRes.h"
#include "protocol/Cmd.h"
#include "protocol/DarenSubAccountHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/SubAccount.h"

namespace tvtest::orderparsers {
namespace {

using Ints = std::vector<int>;

// Also listens to AccountHandler's event, because the last road of the first test reads the
// account page to see what the payment did to the balance.
class DarenSubAccountHandlerDemoServerTest : public OrderDemoServerFixture {
protected:
    void SetUp() override {
        OrderDemoServerFixture::SetUp();
        listen({DarenSubAccountHandler::kLookupSubAccountSuccess,
                DarenSubAccountHandler::kCreateSubAccountSuccess,
                DarenSubAccountHandler::kAccountLookupPayinfo,
                DarenSubAccountHandler::kSubAccountQuanxianSuccess,
                DarenSubAccountHandler::kDelSubAccountSuccess,
                DarenSubAccountHandler::kAccountSubPaySuccess,
                DarenSubAccountHandler::kSubAccountInfoBack,
                DarenSubAccountHandler::kQuerySubAccountRes, AccountHandler::kAccountInfoBack});
    }
};

TEST_F(DarenSubAccountHandlerDemoServerTest, AccountPaymentAndSubAccounts) {
    // An empty event text stands for a road that dispatches nothing, as when a code is requested,
    // and an empty check leaves the data unread. The account payment lists two commands because
    // one call leads to both the payment and the request that records it.
    const std::vector<Road> roads = {
        {"pay information",
         [](NetHttp& net) { net.getPayInfo(57, "ZH201506010001", 4); },
         {Cmd::kPayInfo},
         DarenSubAccountHandler::kAccountLookupPayinfo,
         with<Ints>([](const Ints& pair) {
             // The balance of 57 and the price of its sub-account order.
             EXPECT_EQ(pair, (Ints{268, 30}));
         })},
        {"account payment",
         [](NetHttp& net) { net.paySubAccount(57, "ZH201506010001", "123456", 4, 1); },
         {Cmd::kAccountPayment, Cmd::kRecordAccountPayment},
         DarenSubAccountHandler::kAccountSubPaySuccess,
         with<Ints>([](const Ints& list) {
             // 268.50 less 30, and the sub-account the order pays for.
             EXPECT_EQ(list, (Ints{238, 303}));
         })},
        {"list",
         [](NetHttp& net) { net.lookupSubAccount(57); },
         {Cmd::kSubAccounts},
         DarenSubAccountHandler::kLookupSubAccountSuccess,
         with<std::vector<std::unique_ptr<SubAccount>>>(
             [](const std::vector<std::unique_ptr<SubAccount>>& list) {
                 // The sub-account the payment bought.
                 ASSERT_EQ(list.size(), 1u);
                 // The same id that came second in the payment's data, so the list confirms what
                 // the payment announced.
                 EXPECT_EQ(list[0]->id, 303);
                 EXPECT_FALSE(list[0]->regDatetime.empty());
                 EXPECT_FALSE(list[0]->mobile.empty());
             })},
        {"code",
         [](NetHttp& net) { net.getYanzhenSubAccount(57, "13900000304"); },
         {Cmd::kSubAccountCode},
         "",
         {}},
        {"create",
         [](NetHttp& net) { net.createSubAccount(57, "13900000304", "pw", kSmsCode); },
         {Cmd::kCreateSubAccount},
         DarenSubAccountHandler::kCreateSubAccountSuccess,
         with<std::string>(
             [](const std::string& orderId) { EXPECT_EQ(orderId.rfind("ZH", 0), 0u) << orderId; })},
        {"celebrity code",
         [](NetHttp& net) { net.getYanzhenSubAccount(57, "13900000305"); },
         {Cmd::kSubAccountCode},
         "",
         {}},
        {"celebrity create",
         [](NetHttp& net) {
             // Uses the code requested by the road before it. The event is the one plain creation
             // uses, but its text differs: here it is the new sub-account's id, which has to be
             // above the existing 303, while plain creation gives an order id starting with "ZH".
             net.queryChildAccountRigster(57, "13900000305", "pw", kSmsCode, 0, "", "");
         },
         {Cmd::kCelebritySubAccount},
         DarenSubAccountHandler::kCreateSubAccountSuccess,
         with<std::string>([](const std::string& subId) { EXPECT_GT(std::stoi(subId), 303); })},
        {"rights saved",
         [](NetHttp& net) { net.setSubAccountAuth(57, "303", "1,2"); },
         {Cmd::kSaveSubAccountRights},
         DarenSubAccountHandler::kSubAccountQuanxianSuccess,
         {}},
        {"rights",
         [](NetHttp& net) { net.querySubAccount(57, "303"); },
         {Cmd::kSubAccountRights},
         DarenSubAccountHandler::kSubAccountInfoBack,
         textIs("1,2")},
        {"paid sub-account",
         [](NetHttp& net) { net.queryPaySubAccountRes(57, "ZH201506010001"); },
         {Cmd::kPaidSubAccount},
         DarenSubAccountHandler::kQuerySubAccountRes,
         with<int>([](const int& id) { EXPECT_EQ(id, 303); })},
        {"delete",
         [](NetHttp& net) { net.delSubAccount(57, "303"); },
         {Cmd::kDeleteSubAccount},
         DarenSubAccountHandler::kDelSubAccountSuccess,
         {}},
        {"account page",
         [](NetHttp& net) { net.queryUserAccount(0, 0, 10, 1); },
         {Cmd::kAccount},
         AccountHandler::kAccountInfoBack,
         with<AccountInfoRes>([](const AccountInfoRes& a) {
             EXPECT_EQ(a.sortStyle, 0);
             // 268.50 less 30 is 238.50, and the account shows it without the fraction. The
             // payment's own data gave 238 as well.
             EXPECT_EQ(a.balance, 238);
             EXPECT_EQ(a.available, 238);
             // The payment, newest first, above the fixture's opening recharge.
             ASSERT_EQ(a.trades.size(), 2u);
             // Money going out is negative: the 30 of the sub-account order appears as -30, while
             // the recharge below it is positive.
             EXPECT_EQ(a.trades[0].fee, -30);
             EXPECT_EQ(a.trades[0].orderid, "ZH201506010001");
             EXPECT_EQ(a.trades[1].fee, 268);
             EXPECT_FALSE(a.trades[1].content.empty());
         })},
    };
    runRoads(roads);
    // The balance is also kept in the DataCenter's pay order, and it has to agree with the 238 on
    // the account page.
    EXPECT_EQ(DataCenter::getInstance()->getOrderPay()->userMoney, 238);
}

// One call to paySubAccount leads to two requests, and this test looks at what the second one sent
// by reading the demo server's journal.
TEST_F(DarenSubAccountHandlerDemoServerTest, TheRecordOfAPaymentNamesThePaidOrder) {
    // Puts a different order id into the shared DataCenter. If the record took its id from there
    // instead of from the payment, the check on orderId below would fail.
    DataCenter::getInstance()->setPayOrderId("SOME-OTHER-CHAIN");
    runRoads({{"account payment",
               [](NetHttp& net) { net.paySubAccount(57, "ZH201506010001", "123456", 4, 1); },
               {Cmd::kAccountPayment, Cmd::kRecordAccountPayment},
               DarenSubAccountHandler::kAccountSubPaySuccess,
               {}}});
    const auto saves = m_server.journal().entriesFor(Cmd::kRecordAccountPayment);
    // The payment has to be recorded exactly once, and the lines below need an entry to read.
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].member("orderId"), "ZH201506010001");
    EXPECT_EQ(saves[0].member("paypassword"), "730592");
}

}  // namespace
}  // namespace tvtest::orderparsers
