/*
 * Feeds canned server answers to a DarenSubAccountHandler and checks what comes out: the event and
 * its data, the message shown, the follow-up request and the changes in the shared DataCenter.
 * Simple answers are listed as table rows and played by runRows, while answers that change the
 * account or the order being paid go through offer one by one. SetUp registers the listeners and
 * resets the rights and pay order id first, because DataCenter is a singleton. Several offers in
 * one test build on the state left by the one before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ParserFixture.h"
#include "app/DataCenter.h"
#include "protocol/Cmd.h"
#include "protocol/DarenSubAccountHandler.h"
#include "protocol/ProtocolConfig.h"
#include "protocol/SubAccount.h"

namespace tvtest::orderparsers {
namespace {

using Accounts = std::vector<std::unique_ptr<SubAccount>>;
using Ints = std::vector<int>;

class DarenSubAccountHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({DarenSubAccountHandler::kLookupSubAccountSuccess,
                DarenSubAccountHandler::kCreateSubAccountSuccess,
                DarenSubAccountHandler::kAccountLookupPayinfo,
                DarenSubAccountHandler::kSubAccountQuanxianSuccess,
                DarenSubAccountHandler::kDelSubAccountSuccess,
                DarenSubAccountHandler::kAccountSubPaySuccess,
                DarenSubAccountHandler::kSubAccountInfoBack,
                DarenSubAccountHandler::kQuerySubAccountRes});
        // A list that no answer below produces, so both a replaced and an untouched list of rights
        // can be told apart.
        user().m_authority = {1, 2};
        // Differs from the order ids passed as tags, so a handler that recorded a payment under
        // this id would be noticed in APaymentIsRecordedForTheOrderItPaid.
        user().setPayOrderId("CHAIN-ORDER");
    }

    static DataCenter& user() { return *DataCenter::getInstance(); }
    static OrderPayVo& order() { return *DataCenter::getInstance()->getOrderPay(); }

    DarenSubAccountHandler m_handler;
};

// Builds a check for events whose data is a list of ints. The expected list is captured by value,
// so the check does not depend on how long the argument lives.
DataCheck intsAre(const Ints& expected) {
    return with<Ints>([expected](const Ints& values) { EXPECT_EQ(values, expected); });
}

TEST_F(DarenSubAccountHandlerTest, SubAccountAnswers) {
    const std::string ok = R"({"responseCode":1})";
    // A row gives its name, the command, the body, the expected event, a check of the event's data
    // and the expected message; an empty event name means none may be heard. Refusals show the
    // server's text and raise nothing. The code request is special: it shows the text on success
    // too and has no event. Rights arrive joined as text, 2, 7 and 8 becoming "2,7,8"; an id
    // written as text or an entry that is no object counts as 0 instead of being skipped, hence
    // "0,0".
    const std::vector<AnswerRow> rows = {
        {"list",
         Cmd::kSubAccounts,
         R"({"responseCode":1,"sublist":[{"id":3,"regDatetime":"r","mobile":"138"},7,{"id":4}]})",
         DarenSubAccountHandler::kLookupSubAccountSuccess,
         with<Accounts>([](const Accounts& a) {
             // The bare 7 between the two objects is skipped, so two accounts remain and the
             // second is id 4. The assertion leaves the check before a[1] could be read from a
             // shorter list.
             ASSERT_EQ(a.size(), 2u);
             EXPECT_EQ(a[0]->id, 3);
             EXPECT_EQ(a[0]->regDatetime, "r");
             EXPECT_EQ(a[0]->mobile, "138");
             EXPECT_EQ(a[1]->id, 4);
             EXPECT_EQ(a[1]->mobile, "");
         }),
         "",
         {}},
        {"list missing",
         Cmd::kSubAccounts,
         ok,
         DarenSubAccountHandler::kLookupSubAccountSuccess,
         with<Accounts>([](const Accounts& a) { EXPECT_TRUE(a.empty()); }),
         "",
         {}},
        {"list refused",
         Cmd::kSubAccounts,
         R"({"responseCode":0,"responseMsg":"l"})",
         "",
         {},
         "l",
         {}},
        {"code sent",
         Cmd::kSubAccountCode,
         R"({"responseCode":1,"responseMsg":"已发送"})",
         "",
         {},
         "已发送",
         {}},
        {"code refused",
         Cmd::kSubAccountCode,
         R"({"responseCode":0,"responseMsg":"c"})",
         "",
         {},
         "c",
         {}},
        {"created",
         Cmd::kCreateSubAccount,
         R"({"responseCode":1,"orderId":"SO-1"})",
         DarenSubAccountHandler::kCreateSubAccountSuccess,
         textIs("SO-1"),
         "",
         {}},
        {"creation refused",
         Cmd::kCreateSubAccount,
         R"({"responseCode":0,"responseMsg":"used"})",
         "",
         {},
         "used",
         {}},
        {"deleted",
         Cmd::kDeleteSubAccount,
         ok,
         DarenSubAccountHandler::kDelSubAccountSuccess,
         {},
         "",
         {}},
        {"deletion refused",
         Cmd::kDeleteSubAccount,
         R"({"responseCode":0,"responseMsg":"d"})",
         "",
         {},
         "d",
         {}},
        {"rights",
         Cmd::kSubAccountRights,
         R"({"responseCode":1,"authList":[{"authorityId":2},{"authorityId":7},{"authorityId":8}]})",
         DarenSubAccountHandler::kSubAccountInfoBack,
         textIs("2,7,8"),
         "",
         {}},
        {"rights missing",
         Cmd::kSubAccountRights,
         ok,
         DarenSubAccountHandler::kSubAccountInfoBack,
         textIs(""),
         "",
         {}},
        {"rights of other kinds",
         Cmd::kSubAccountRights,
         R"({"responseCode":1,"authList":[{"authorityId":"2"},5]})",
         DarenSubAccountHandler::kSubAccountInfoBack,
         textIs("0,0"),
         "",
         {}},
        {"rights refused",
         Cmd::kSubAccountRights,
         R"({"responseCode":0,"responseMsg":"q"})",
         "",
         {},
         "q",
         {}},
        {"celebrity sub-account",
         Cmd::kCelebritySubAccount,
         R"({"responseCode":1,"subId":41})",
         DarenSubAccountHandler::kCreateSubAccountSuccess,
         textIs("41"),
         "",
         {}},
        {"celebrity refused",
         Cmd::kCelebritySubAccount,
         R"({"responseCode":0,"responseMsg":"x"})",
         "",
         {},
         "x",
         {}},
        {"paid sub-account",
         Cmd::kPaidSubAccount,
         R"({"responseCode":1,"subId":42})",
         DarenSubAccountHandler::kQuerySubAccountRes,
         with<int>([](const int& id) { EXPECT_EQ(id, 42); }),
         "",
         {}},
        {"paid refused",
         Cmd::kPaidSubAccount,
         R"({"responseCode":0,"responseMsg":"p"})",
         "",
         {},
         "p",
         {}},
    };
    runRows(m_handler, rows);
}

// The answer to saving rights holds no list, so the new rights come from the tag sent along with
// the request. An empty tag stands for another account and must leave the user's own rights alone.
TEST_F(DarenSubAccountHandlerTest, OwnRightsFollowTheTag) {
    const std::string ok = R"({"responseCode":1})";
    const std::vector<AnswerRow> rows = {
        {"another account's rights",
         Cmd::kSaveSubAccountRights,
         ok,
         DarenSubAccountHandler::kSubAccountQuanxianSuccess,
         {},
         "",
         {},
         -1,
         ""},
        {"refused",
         Cmd::kSaveSubAccountRights,
         R"({"responseCode":0,"responseMsg":"r"})",
         "",
         {},
         "r",
         {},
         -1,
         "9"},
    };
    runRows(m_handler, rows);
    // Covers both rows at once: neither the success with an empty tag nor the refusal with tag "9"
    // may touch the list.
    EXPECT_EQ(user().m_authority, (Ints{1, 2}));

    // Only positive numbers survive: "word", 0 and -3 are dropped, and 2, 7 and 99 replace the old
    // list {1, 2} instead of being added to it.
    offer(m_handler, Cmd::kSaveSubAccountRights, ok, {}, -1, "2,7,word,0,-3,99");
    EXPECT_EQ(m_heard,
              std::vector<std::string>{DarenSubAccountHandler::kSubAccountQuanxianSuccess});
    EXPECT_EQ(user().m_authority, (Ints{2, 7, 99}));
}

TEST_F(DarenSubAccountHandlerTest, PayInformationFillsTheOrderBeingPaid) {
    // The event carries the balance first and the price second, both as whole numbers: 100.0 and
    // 12.5 give {100, 12}. The same values are written to the order in DataCenter.
    offer(m_handler, Cmd::kPayInfo,
          R"({"responseCode":1,"payMoney":12.5,"userMoney":100.0,"orderTime":"t"})",
          intsAre({100, 12}), -1, "");
    EXPECT_EQ(m_heard.size(), 1u);
    EXPECT_EQ(order().payMoney, 12);
    EXPECT_EQ(order().userMoney, 100);
    EXPECT_EQ(order().orderTime, "t");

    // A balance of 3e12 does not fit an int and is held at the largest one, 2147483647. The
    // missing orderTime overwrites the earlier "t" with an empty text.
    offer(m_handler, Cmd::kPayInfo, R"({"responseCode":1,"payMoney":40,"userMoney":3e12})",
          intsAre({2147483647, 40}), -1, "");
    EXPECT_EQ(order().payMoney, 40) << "a whole-number price";
    EXPECT_EQ(order().orderTime, "");

    // A refusal must not write to the order even when it carries a price, so payMoney stays at the
    // 40 of the previous answer.
    offer(m_handler, Cmd::kPayInfo, R"({"responseCode":0,"responseMsg":"f","payMoney":1.5})");
    EXPECT_TRUE(m_heard.empty());
    EXPECT_EQ(shownMessage(), "f");
    EXPECT_EQ(order().payMoney, 40);
}

TEST_F(DarenSubAccountHandlerTest, AccountPaymentCodes) {
    // This answer is judged by "code", not by "responseCode", and the "result":1 in each body must
    // not turn a failure into a success. Codes 0 to -8 have fixed texts; unlisted ones such as 2
    // and -9 fall back to the text of code 0.
    const std::vector<std::pair<int, const char*>> codes = {
        {0, "支付失败"},        {-1, "用户不存在"},     {-2, "用户已被删除"},   {-3, "用户未激活"},
        {-4, "支付密码未设置"}, {-5, "支付密码不正确"}, {-6, "交易类型不正确"}, {-7, "余额不足"},
        {-8, "订单号不存在"},   {2, "支付失败"},        {-9, "支付失败"},
    };
    for (const auto& [code, text] : codes) {
        SCOPED_TRACE(code);
        offer(m_handler, Cmd::kAccountPayment,
              R"({"code":)" + std::to_string(code) + R"(,"result":1})", {}, -1, "O-5");
        EXPECT_EQ(shownMessage(), text);
        // A failed payment must not be reported to the server as paid.
        EXPECT_TRUE(sentCommands().empty());
    }
    offer(m_handler, Cmd::kAccountPayment, R"({"code":"1","result":1})", {}, -1, "O-5");
    EXPECT_EQ(shownMessage(), "支付失败") << "a code written as text is no success";
    offer(m_handler, Cmd::kAccountPayment, R"({"result":1})", {}, -1, "O-5");
    EXPECT_EQ(shownMessage(), "支付失败");
}

// A payment takes two steps: the answer with code 1 makes the handler send a record request, and
// only the answer to that one raises the success event.
TEST_F(DarenSubAccountHandlerTest, APaymentIsRecordedForTheOrderItPaid) {
    PAY_PASSWORD_PLACEHOLDER = "112233";
    offer(m_handler, Cmd::kAccountPayment, R"({"code":1,"message":"ok"})", {}, -1, "PAID-7");
    EXPECT_EQ(shownMessage(), "");
    // Asserted, since the sentMember calls below read request 0 and need it to exist.
    ASSERT_EQ(sentCommands(), Ints{Cmd::kRecordAccountPayment});
    EXPECT_EQ(sentMember(0, "orderId"), "PAID-7") << "not the pay order id of another chain";
    EXPECT_EQ(sentMember(0, "userId"), std::to_string(kUser));
    EXPECT_EQ(sentMember(0, "paypassword"), "112233");
    EXPECT_EQ(sentMember(0, "payType"), "1");
    EXPECT_EQ(sentMember(0, "action"), "1");

    // The data is the new balance followed by the sub-account id. The fraction is dropped, 87.6
    // becoming 87, and the balance is also stored in the order.
    offer(m_handler, Cmd::kRecordAccountPayment,
          R"({"responseCode":1,"userMoney":87.6,"subId":31})", intsAre({87, 31}), -1, "");
    EXPECT_EQ(m_heard, std::vector<std::string>{DarenSubAccountHandler::kAccountSubPaySuccess});
    EXPECT_EQ(order().userMoney, 87);

    // Missing numbers count as 0 and still overwrite the balance of 87, which is why 0 is expected
    // at the end; the refusal that follows changes nothing.
    offer(m_handler, Cmd::kRecordAccountPayment, R"({"responseCode":1})", intsAre({0, 0}), -1, "");
    offer(m_handler, Cmd::kRecordAccountPayment,
          R"({"responseCode":0,"responseMsg":"支付未完成"})");
    EXPECT_TRUE(m_heard.empty());
    EXPECT_EQ(shownMessage(), "支付未完成");
    EXPECT_EQ(order().userMoney, 0);
}

TEST_F(DarenSubAccountHandlerTest, ClaimsOnlyItsCommandsAndBadBodiesQuietly) {
    // A return value of 0 means the handler did not claim the answer, so that another one may get
    // it.
    for (const int mainCMD : {0, Cmd::kStyles, 310, 311, Cmd::kBankCard, Cmd::kAccount, 3091})
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"responseCode":1})"), 0) << mainCMD;
    const std::vector<int> commands = {Cmd::kSubAccounts,          Cmd::kSubAccountCode,
                                       Cmd::kCreateSubAccount,     Cmd::kPayInfo,
                                       Cmd::kSaveSubAccountRights, Cmd::kDeleteSubAccount,
                                       Cmd::kAccountPayment,       Cmd::kRecordAccountPayment,
                                       Cmd::kSubAccountRights,     Cmd::kCelebritySubAccount,
                                       Cmd::kPaidSubAccount};
    // An answer that cannot be parsed, or whose root is no object, still belongs to this handler:
    // it is claimed, but has no visible effect.
    expectClaimedQuietly(m_handler, commands, unreadableBodies());
    expectClaimedQuietly(m_handler, commands, nonObjectRoots());
    EXPECT_EQ(user().m_authority, (Ints{1, 2}));
}

}  // namespace
}  // namespace tvtest::orderparsers
