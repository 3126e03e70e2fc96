/*
 * Follows DinDanHandler through the payment commands, where one answer often triggers the next
 * request. The order id and the amounts live in the DataCenter singleton: one answer stores them,
 * and a later request, event or payment page reads them back. SetUp therefore seeds known values
 * before each test. The tables check single answers, while the tests after them walk whole chains
 * and check the stored values between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "protocol/Cmd.h"
#include "protocol/DapeiYaoQiu.h"
#include "protocol/DinDanHandler.h"
#include "protocol/ProtocolConfig.h"
#include "protocol/SubmitDapeiRes.h"
#include "support/LogCapture.h"

namespace tvtest::orderparsers {
namespace {

// Adds seeded payment state to the parser fixture. The tests change that state through the
// singleton, so each one relies on SetUp to put the starting values back.
class DinDanHandlerPayTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({DinDanHandler::kSubmitDapeiResult, DinDanHandler::kOrderPaySuccess});
        auto* requirement = new DapeiYaoQiu();
        requirement->starId = 8;
        requirement->demand = "a coat";
        user().setDapeiYaoqiu(requirement);
        // A recognisable old id and amount, so a test can tell a value the handler left alone from
        // one it replaced.
        user().setPayOrderId("OLD");
        user().setPayMoney(5);
        user().setRechargeMoney(50);
    }

    static DataCenter& user() { return *DataCenter::getInstance(); }

    // Shortens the base call for this handler and fixes its last two arguments. This overload
    // hides the base one, so the call inside has to name ParserFixture explicitly.
    int offer(int mainCMD, const std::string& body, DataCheck check = {}) {
        return ParserFixture::offer(m_handler, mainCMD, body, std::move(check), -1, "");
    }

    DinDanHandler m_handler;
};

// The expected id is captured by value because the check runs after this function has returned,
// when a reference to the argument could dangle.
DataCheck orderIdIs(const std::string& expected) {
    return with<std::string>([expected](const std::string& id) { EXPECT_EQ(id, expected); });
}

TEST_F(DinDanHandlerPayTest, AnswersOfThePaymentFamilies) {
    // Success is coded differently per command: 601 wants responseCode 0, 4020 and 402 want 1, and
    // 6060 goes ahead even with a result of 5 and refuses 0. A missing order id or orderInfo does
    // not stop a chain; the follow-up command is still sent.
    const std::vector<AnswerRow> rows = {
        {"601 done", Cmd::kHideGarment, R"({"responseCode":0})", "", {}, "", {}},
        {"601 refused",
         Cmd::kHideGarment,
         R"({"responseCode":2,"responseMsg":"hidden"})",
         "",
         {},
         "hidden",
         {}},
        {"4020 order",
         Cmd::kStylingOrder,
         R"({"responseCode":1,"orderId":"D-1"})",
         "",
         {},
         "",
         {Cmd::kSubmitRequirement}},
        {"4020 without id",
         Cmd::kStylingOrder,
         R"({"responseCode":1})",
         "",
         {},
         "",
         {Cmd::kSubmitRequirement}},
        {"4020 refused",
         Cmd::kStylingOrder,
         R"({"responseCode":0,"responseMsg":"busy"})",
         "",
         {},
         "busy",
         {}},
        {"402 order",
         Cmd::kSubmitRequirement,
         R"({"responseCode":1,"orderInfo":{"transactionAmount":12.5,"orderId":"P-9"}})",
         "",
         {},
         "",
         {Cmd::kSaveStylingOrder}},
        {"402 without info",
         Cmd::kSubmitRequirement,
         R"({"responseCode":1})",
         "",
         {},
         "",
         {Cmd::kSaveStylingOrder}},
        {"402 refused",
         Cmd::kSubmitRequirement,
         R"({"responseCode":0,"responseMsg":"full"})",
         "",
         {},
         "full",
         {}},
        {"402 other code",
         Cmd::kSubmitRequirement,
         R"({"responseCode":3,"responseMsg":"odd"})",
         "",
         {},
         "odd",
         {}},
        {"4021 saved",
         Cmd::kSaveStylingOrder,
         R"({"result":1,"code":"10","message":"m"})",
         DinDanHandler::kSubmitDapeiResult,
         with<SubmitDapeiRes>([](const SubmitDapeiRes& r) {
             // The code comes from "result", not from the "code" member holding "10", and the
             // answer's message "m" is not passed on.
             EXPECT_EQ(r.code, 1);
             EXPECT_EQ(r.message, "");
             // The answer carries neither order id nor amount, so both come from the stored state.
             // Comparing with that state instead of literals keeps the row independent of what
             // earlier rows stored.
             EXPECT_EQ(r.orderId, user().m_payOrderId);
             EXPECT_FLOAT_EQ(r.amount, user().m_payMoney);
         }),
         "",
         {}},
        {"4021 refused quietly",
         Cmd::kSaveStylingOrder,
         R"({"result":0,"message":"no"})",
         "",
         {},
         "",
         {}},
        {"6062 order",
         Cmd::kPayOrder,
         R"({"responseCode":1,"orderId":"Q-2"})",
         "",
         {},
         "",
         {Cmd::kSavePayOrder}},
        {"6062 refused",
         Cmd::kPayOrder,
         R"({"responseCode":0,"responseMsg":"x"})",
         "",
         {},
         "x",
         {}},
        {"6061 refused",
         Cmd::kSavePayOrder,
         R"({"result":0,"message":"x"})",
         "",
         {},
         "保存订单失败",
         {}},
        {"6060 order",
         Cmd::kRechargeOrder,
         R"({"result":1,"data":{"orderId":"R-1"}})",
         DinDanHandler::kOrderPaySuccess,
         orderIdIs("R-1"),
         "",
         {Cmd::kRecordRecharge}},
        {"6060 without data",
         Cmd::kRechargeOrder,
         R"({"result":5})",
         DinDanHandler::kOrderPaySuccess,
         orderIdIs(""),
         "",
         {Cmd::kRecordRecharge}},
        {"6060 refused",
         Cmd::kRechargeOrder,
         R"({"result":0,"message":"limit"})",
         "",
         {},
         "limit",
         {}},
        {"1610 order id", Cmd::kWardrobeOrder, "Y-77", "", {}, "", {Cmd::kWardrobePaid}},
        {"1611 saved",
         Cmd::kSaveWardrobeOrder,
         R"({"result":1})",
         DinDanHandler::kOrderPaySuccess,
         with<std::string>([](const std::string& id) {
             EXPECT_EQ(id, user().m_payOrderId);
             // Compares addresses, not text: the listener must get a string of its own, not a
             // pointer to the stored id, which a later order would change under it.
             EXPECT_NE(&id, &user().m_payOrderId) << "a copy";
         }),
         "",
         {}},
        {"1611 refused", Cmd::kSaveWardrobeOrder, R"({"result":0})", "", {}, "保存订单失败", {}},
        {"606 logged", Cmd::kRecordRecharge, "anything", "", {}, "", {}},
        {"161 logged", Cmd::kWardrobePaid, "", "", {}, "", {}},
    };
    runRows(m_handler, rows);
}

TEST_F(DinDanHandlerPayTest, OutfitRequestChainCarriesOrderAndAmount) {
    offer(Cmd::kStylingOrder, R"({"responseCode":1,"orderId":"D-1"})");
    EXPECT_EQ(user().m_payOrderId, "D-1");
    // The list holds just what the latest offer sent, so index 0 below refers to this request, and
    // the later steps start again at 0.
    ASSERT_EQ(sentCommands(), std::vector<int>{Cmd::kSubmitRequirement});
    EXPECT_EQ(sentMember(0, "orderId"), "D-1");
    // Star and demand come from the requirement seeded in SetUp; the answer supplied the order id
    // alone.
    EXPECT_EQ(sentMember(0, "starId"), "8");
    EXPECT_EQ(sentMember(0, "demand"), "a coat");

    // A whole-number amount is a price, not a free order.
    offer(Cmd::kSubmitRequirement,
          R"({"responseCode":1,"orderInfo":{"transactionAmount":30,"orderId":"P-9"}})");
    EXPECT_FLOAT_EQ(user().m_payMoney, 30);
    ASSERT_EQ(sentCommands(), std::vector<int>{Cmd::kSaveStylingOrder});
    // The id from orderInfo goes into the next request but does not replace the stored one. The
    // final event therefore reports D-1, from the first answer, together with the amount 30 from
    // the second.
    EXPECT_EQ(sentMember(0, "orderId"), "P-9");

    offer(Cmd::kSaveStylingOrder, R"({"result":1})",
          with<SubmitDapeiRes>([](const SubmitDapeiRes& r) {
              EXPECT_EQ(r.orderId, "D-1");
              EXPECT_FLOAT_EQ(r.amount, 30);
          }));
    EXPECT_EQ(m_heard.size(), 1u);
}

TEST_F(DinDanHandlerPayTest, FreeOrderAndMissingRequirement) {
    offer(Cmd::kSubmitRequirement, R"({"responseCode":1,"orderInfo":{"orderId":"P-0"}})");
    // A missing transactionAmount is stored as 0 and so overwrites the seeded 5; otherwise the
    // event below would report the previous amount.
    EXPECT_FLOAT_EQ(user().m_payMoney, 0);
    offer(Cmd::kSaveStylingOrder, R"({"result":1})",
          with<SubmitDapeiRes>([](const SubmitDapeiRes& r) { EXPECT_FLOAT_EQ(r.amount, 0); }));

    // Without a requirement there is nothing to build the next request from. The order id is
    // stored first, so it changes to D-3 even though the chain ends here.
    user().setDapeiYaoqiu(nullptr);
    expectLog("no outfit requirement");
    offer(Cmd::kStylingOrder, R"({"responseCode":1,"orderId":"D-3"})");
    EXPECT_EQ(user().m_payOrderId, "D-3");
    EXPECT_TRUE(sentCommands().empty());
}

TEST_F(DinDanHandlerPayTest, PayOrderOpensThePaymentPageForTheStoredOrder) {
    offer(Cmd::kPayOrder, R"({"responseCode":1,"orderId":"Q-2"})");
    EXPECT_EQ(user().m_payOrderId, "Q-2");
    ASSERT_EQ(sentCommands(), std::vector<int>{Cmd::kSavePayOrder});
    EXPECT_EQ(sentMember(0, "orderId"), "Q-2");

    offer(Cmd::kSavePayOrder, R"({"result":1})");
    // Must stop the test on failure, since the next line dereferences the last host call.
    ASSERT_EQ(host().count("pay"), 1);
    const std::string page = host().lastCall()->arguments.at(0);
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // starts-with test.
    EXPECT_EQ(page.rfind(PAY_FACE + "?", 0), 0u) << page;
    EXPECT_NE(page.find("orderId=Q-2"), std::string::npos) << page;
    EXPECT_EQ(shownMessage(), "");
}

TEST_F(DinDanHandlerPayTest, RechargeTellsTheScreenBeforeItRecordsTheRecharge) {
    // Expectations inside the callback count for nothing if it never runs; the flag proves that
    // the event arrived.
    bool checked = false;
    offer(Cmd::kRechargeOrder, R"({"result":1,"data":{"orderId":"R-1"}})", [&](void*) {
        // At the moment of the event nothing has been sent and the old id is still stored. A
        // listener therefore has to use the id it is given, because the stored one is out of date
        // until the event has been delivered.
        EXPECT_EQ(sent().count(), 0u);
        EXPECT_EQ(user().m_payOrderId, "OLD");
        checked = true;
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(user().m_payOrderId, "R-1");
    ASSERT_EQ(sentCommands(), std::vector<int>{Cmd::kRecordRecharge});
    EXPECT_EQ(sentMember(0, "orderId"), "R-1");
    // The amount is the seeded recharge money, not the separate pay money of 5.
    EXPECT_EQ(sentMember(0, "money"), "50");
    EXPECT_EQ(sentMember(0, "userId"), std::to_string(kUser));

    // A second recharge must replace the id left by the first.
    offer(Cmd::kRechargeOrder, R"({"result":1,"data":{"orderId":"R-2"}})");
    EXPECT_EQ(user().m_payOrderId, "R-2");
}

TEST_F(DinDanHandlerPayTest, WardrobeOrderIdIsTheBodyByteForByte) {
    // Built in pieces because a plain literal would end at the zero byte when converted. The
    // result is 8 bytes, with a zero, a byte that is not valid UTF-8 and the start of a JSON
    // object, so parsing the body or treating it as a C string would lose or alter some of it.
    const std::string id = std::string("Y-") + '\0' + "\xff{\"x\"";
    offer(Cmd::kWardrobeOrder, id);
    EXPECT_EQ(user().m_payOrderId, id);
    ASSERT_EQ(sentCommands(), std::vector<int>{Cmd::kWardrobePaid});
    EXPECT_EQ(sentMember(0, "type"), "2");
    EXPECT_EQ(sentMember(0, "orderId"), id);
}

TEST_F(DinDanHandlerPayTest, UnreadableAnswersAreClaimedQuietlyExceptTheOrderChains) {
    // These six show no message for any unreadable body. The other two order commands differ on
    // broken JSON, where they report that creating the order failed.
    const std::vector<int> quiet = {Cmd::kHideGarment, Cmd::kStylingOrder, Cmd::kSubmitRequirement,
                                    Cmd::kPayOrder,    Cmd::kSavePayOrder, Cmd::kSaveWardrobeOrder};
    expectClaimedQuietly(m_handler, quiet, unreadableBodies());
    expectClaimedQuietly(m_handler, {Cmd::kSaveStylingOrder, Cmd::kRechargeOrder}, brokenJson(),
                         "生成订单失败");
    // A body that parses but whose root is not an object is quiet for all eight, including the two
    // that complain about broken JSON.
    expectClaimedQuietly(
        m_handler,
        {Cmd::kHideGarment, Cmd::kStylingOrder, Cmd::kSubmitRequirement, Cmd::kPayOrder,
         Cmd::kSavePayOrder, Cmd::kSaveWardrobeOrder, Cmd::kSaveStylingOrder, Cmd::kRechargeOrder},
        nonObjectRoots());
}

TEST_F(DinDanHandlerPayTest, MembersOfTheWrongKindStopTheChains) {
    // A number given as text is not converted: "1" counts neither as success nor as a refusal
    // worth a message. An orderInfo or data of the wrong kind is treated like a missing one, so
    // those chains go on with an empty id. The boolean true passes as a result for 6060, while
    // null makes 6061 fail with its usual message.
    const std::vector<AnswerRow> rows = {
        {"4020 code as text",
         Cmd::kStylingOrder,
         R"({"responseCode":"1","orderId":"D"})",
         "",
         {},
         "",
         {}},
        {"402 info not an object",
         Cmd::kSubmitRequirement,
         R"({"responseCode":1,"orderInfo":[{"orderId":"P"}]})",
         "",
         {},
         "",
         {Cmd::kSaveStylingOrder}},
        {"4021 result as text", Cmd::kSaveStylingOrder, R"({"result":"1"})", "", {}, "", {}},
        {"6060 data as text",
         Cmd::kRechargeOrder,
         R"({"result":true,"data":"R"})",
         DinDanHandler::kOrderPaySuccess,
         orderIdIs(""),
         "",
         {Cmd::kRecordRecharge}},
        {"6061 result null", Cmd::kSavePayOrder, R"({"result":null})", "", {}, "保存订单失败", {}},
    };
    runRows(m_handler, rows);

    // Puts a non-zero amount back after the table, so that the 0 below can be credited to this
    // answer.
    user().setPayMoney(5);
    offer(Cmd::kSubmitRequirement,
          R"({"responseCode":1,"orderInfo":{"transactionAmount":1e300,"orderId":7}})");
    // 1e300 is a valid double but far above the largest float, about 3.4e38, so it is dropped and
    // not stored as infinity.
    EXPECT_FLOAT_EQ(user().m_payMoney, 0) << "an amount beyond any float is no amount";
    ASSERT_EQ(sentCommands(), std::vector<int>{Cmd::kSaveStylingOrder});
    // The numeric order id 7 is not turned into "7"; the request goes out with an empty id.
    EXPECT_EQ(sentMember(0, "orderId"), "");
}

}  // namespace
}  // namespace tvtest::orderparsers
