#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OrderDemoServerFixture.h"
#include "app/DataCenter.h"
#include "protocol/AccountHandler.h"
#include "protocol/AccountInfoRes.h"
#include "protocol/DarenSubAccountHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/SubAccount.h"

namespace tvtest::orderparsers {
namespace {

using Ints = std::vector<int>;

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
    const std::vector<Road> roads = {
        {"pay information",
         [](NetHttp& net) { net.getPayInfo(57, "ZH201506010001", 4); },
         {308},
         DarenSubAccountHandler::kAccountLookupPayinfo,
         with<Ints>([](const Ints& pair) {
             EXPECT_EQ(pair, (Ints{120, 30}));
         })},
        {"account payment",
         [](NetHttp& net) { net.paySubAccount(57, "ZH201506010001", "135790", 4, 1); },
         {3090, 309},
         DarenSubAccountHandler::kAccountSubPaySuccess,
         with<Ints>([](const Ints& list) {
             EXPECT_EQ(list, (Ints{90, 303}));
         })},
        {"list",
         [](NetHttp& net) { net.lookupSubAccount(57); },
         {305},
         DarenSubAccountHandler::kLookupSubAccountSuccess,
         with<std::vector<std::unique_ptr<SubAccount>>>(
             [](const std::vector<std::unique_ptr<SubAccount>>& list) {
                 ASSERT_EQ(list.size(), 2u);
                 EXPECT_EQ(list[0]->id, 301);
                 EXPECT_FALSE(list[0]->regDatetime.empty());
                 EXPECT_FALSE(list[0]->mobile.empty());
             })},
        {"code", [](NetHttp& net) { net.getYanzhenSubAccount(57, "13900000303"); }, {306}, "", {}},
        {"create",
         [](NetHttp& net) { net.createSubAccount(57, "13900000303", "pw", "123456"); },
         {307},
         DarenSubAccountHandler::kCreateSubAccountSuccess,
         textIs("ZH201506010001")},
        {"celebrity create",
         [](NetHttp& net) { net.queryChildAccountRigster(57, "u", "pw", "1", 0, "", ""); },
         {123},
         DarenSubAccountHandler::kCreateSubAccountSuccess,
         textIs("304")},
        {"rights",
         [](NetHttp& net) { net.querySubAccount(57, "301"); },
         {312},
         DarenSubAccountHandler::kSubAccountInfoBack,
         textIs("1,2,7")},
        {"rights saved",
         [](NetHttp& net) { net.setSubAccountAuth(57, "301", "1,2"); },
         {314},
         DarenSubAccountHandler::kSubAccountQuanxianSuccess,
         {}},
        {"delete",
         [](NetHttp& net) { net.delSubAccount(57, "302"); },
         {313},
         DarenSubAccountHandler::kDelSubAccountSuccess,
         {}},
        {"paid sub-account",
         [](NetHttp& net) { net.queryPaySubAccountRes(57, "ZH201506010001"); },
         {322},
         DarenSubAccountHandler::kQuerySubAccountRes,
         with<int>([](const int& id) { EXPECT_EQ(id, 303); })},
        {"account page",
         [](NetHttp& net) { net.queryUserAccount(0, 0, 10, 1); },
         {319},
         AccountHandler::kAccountInfoBack,
         with<AccountInfoRes>([](const AccountInfoRes& a) {
             EXPECT_EQ(a.sortStyle, 0);
             EXPECT_EQ(a.balance, 120);
             EXPECT_EQ(a.available, 100);
             ASSERT_EQ(a.trades.size(), 3u);
             EXPECT_EQ(a.trades[1].fee, -30);
             EXPECT_FALSE(a.trades[1].content.empty());
         })},
    };
    runRoads(roads);
    EXPECT_EQ(DataCenter::getInstance()->getOrderPay()->userMoney, 90);
}

TEST_F(DarenSubAccountHandlerDemoServerTest, TheRecordOfAPaymentNamesThePaidOrder) {
    DataCenter::getInstance()->setPayOrderId("SOME-OTHER-CHAIN");
    runRoads({{"account payment",
               [](NetHttp& net) { net.paySubAccount(57, "ZH201506010001", "135790", 4, 1); },
               {3090, 309},
               DarenSubAccountHandler::kAccountSubPaySuccess,
               {}}});
    const auto saves = m_server.journal().entriesFor(309);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].member("orderId"), "ZH201506010001");
    EXPECT_EQ(saves[0].member("paypassword"), "730592");
}

}  // namespace
}  // namespace tvtest::orderparsers
