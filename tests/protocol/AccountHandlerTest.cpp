/*
 * Checks how the account page is read from JSON into an AccountInfoRes. Most cases are rows in a
 * table: a command, a body, the event expected and a check on its data, all run through the same
 * handler. They cover a full page, fractions, amounts too large for an int and a refusal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/AccountHandler.h"
#include "protocol/AccountInfoRes.h"
#include "protocol/Cmd.h"

namespace tvtest::orderparsers {
namespace {

class AccountHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({AccountHandler::kAccountInfoBack});
    }

    AccountHandler m_handler;
};

// Fixes the payload type in one place, so the rows below need only a plain lambda.
DataCheck accountIs(std::function<void(const AccountInfoRes&)> check) {
    return with<AccountInfoRes>(std::move(check));
}

TEST_F(AccountHandlerTest, AccountPageWithItsTrades) {
    const std::string body = R"({"responseCode":1,"sortStyle":2,"balance":50.0,"cashpledge":20.0,
        "sortlist":[{"orderid":"O-1","id":4,"createtime":"t","fee":-12.9,"content":"c"},"x",
                    {"fee":7}]})";
    const std::vector<AnswerRow> rows = {
        {"page",
         Cmd::kAccount,
         body,
         AccountHandler::kAccountInfoBack,
         accountIs([](const AccountInfoRes& a) {
             // The stored value is one less than the one sent: 2 becomes 1.
             EXPECT_EQ(a.sortStyle, 1);
             EXPECT_EQ(a.balance, 50);
             // Not sent by the server but worked out as balance minus cashpledge, 50 - 20 = 30.
             EXPECT_EQ(a.available, 30);
             // Fatal on purpose, since the lines below index the list. The stray "x" counts too:
             // it becomes an empty trade instead of being dropped.
             ASSERT_EQ(a.trades.size(), 3u);
             EXPECT_EQ(a.trades[0].orderid, "O-1");
             EXPECT_EQ(a.trades[0].id, 4);
             EXPECT_EQ(a.trades[0].createtime, "t");
             // Fractions are cut toward zero, so -12.9 gives -12 and not -13.
             EXPECT_EQ(a.trades[0].fee, -12);
             EXPECT_EQ(a.trades[0].content, "c");
             EXPECT_EQ(a.trades[1].orderid, "");
             EXPECT_EQ(a.trades[2].fee, 7);
         }),
         "",
         {}},
        {"fractions",
         Cmd::kAccount,
         R"({"responseCode":1,"balance":50.9,"cashpledge":20.7})",
         AccountHandler::kAccountInfoBack,
         accountIs([](const AccountInfoRes& a) {
             // A missing sortStyle ends up as -1, the same as a sent 0 less one.
             EXPECT_EQ(a.sortStyle, -1);
             EXPECT_EQ(a.balance, 50);
             EXPECT_EQ(a.available, 30) << "whole amounts, then the difference";
             EXPECT_TRUE(a.trades.empty());
         }),
         "",
         {}},
        {"beyond int",
         Cmd::kAccount,
         R"({"responseCode":1,"sortStyle":-2147483648,"balance":3e10,"cashpledge":-3e10})",
         AccountHandler::kAccountInfoBack,
         accountIs([](const AccountInfoRes& a) {
             // The lowest int stays put instead of wrapping when one is taken off. It is written
             // as a subtraction because 2147483648 itself does not fit an int.
             EXPECT_EQ(a.sortStyle, -2147483647 - 1);
             EXPECT_EQ(a.balance, 2147483647);
             // Balance and cashpledge are each held to the int range first, and their difference,
             // far above it, is held to the maximum again.
             EXPECT_EQ(a.available, 2147483647);
         }),
         "",
         {}},
        {"refused", Cmd::kAccount, R"({"responseCode":0,"responseMsg":"a"})", "", {}, "a", {}},
    };
    runRows(m_handler, rows);
}

TEST_F(AccountHandlerTest, ClaimsOnlyItsCommandAndBadBodiesQuietly) {
    for (const int mainCMD : {Cmd::kOpenShop, 320, Cmd::kPublicProfile})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    // Two kinds of bad body are tried: text that is no JSON, and JSON whose root is not an object.
    expectClaimedQuietly(m_handler, {Cmd::kAccount}, unreadableBodies());
    expectClaimedQuietly(m_handler, {Cmd::kAccount}, nonObjectRoots());
}

}  // namespace
}  // namespace tvtest::orderparsers
