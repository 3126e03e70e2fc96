/*
 * Checks how MyOrderListHandler turns the OrdersList array into a MyOrderListRes with one
 * MyOrderSingle per entry. Missing fields get placeholder texts or defaults, and even an entry
 * that is no object keeps its row. An empty array still sends the event, whereas a value of
 * another type in its place sends nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/MyOrderListHandler.h"
#include "protocol/MyOrderListRes.h"

namespace tvtest::orderparsers {
namespace {

class MyOrderListHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({MyOrderListHandler::kMyOrderListSuccess});
    }

    MyOrderListHandler m_handler;
};

// Wraps a check of the list for a row, so the rows need not repeat the payload type.
DataCheck listIs(std::function<void(const MyOrderListRes&)> check) {
    return with<MyOrderListRes>(std::move(check));
}

TEST_F(MyOrderListHandlerTest, RowsOfMyOrders) {
    // Each row tests one rule. The first is complete; the second has a whole-number price and a
    // comment; the next two differ in identification for user_role 2; the last is a bare string,
    // which must not shift or shorten the list.
    const std::string body = R"({"responseCode":1,"status":2,"OrdersList":[
        {"orderId":"O-1","NAME":"Lin","createDate":"2015-03-01","price":12.5,"photo":"p",
         "user_role":1,"status":3,"commentStatus":0,"orderType":9},
        {"user_role":1,"commentStatus":1,"price":30},
        {"user_role":2,"identification":1},
        {"user_role":2,"identification":0,"NAME":""},
        "not a row"]})";
    const std::vector<AnswerRow> rows = {
        {"list",
         Cmd::kMyOrders,
         body,
         MyOrderListHandler::kMyOrderListSuccess,
         listIs([](const MyOrderListRes& list) {
             EXPECT_EQ(list.status, 2);
             // Both sizes are asserted before any indexing. The count follows the number of
             // entries, including the string.
             ASSERT_EQ(list.count, 5);
             ASSERT_EQ(list.orders.size(), 5u);
             const MyOrderSingle& first = list.orders[0];
             EXPECT_EQ(first.orderId, "O-1");
             EXPECT_EQ(first.name, "Lin");
             EXPECT_EQ(first.createDate, "2015-03-01");
             EXPECT_DOUBLE_EQ(first.price, 12.5);
             EXPECT_EQ(first.photo, "p");
             EXPECT_EQ(first.userRole, 1);
             EXPECT_EQ(first.status, 3);
             EXPECT_EQ(first.commented, 0);
             // The first row has no identification, and with user_role 1 that does not mark it as
             // uncertified.
             EXPECT_EQ(first.uncertified, 0);
             EXPECT_EQ(first.orderType, MyOrderSingle::kStyling);
             EXPECT_EQ(list.orders[1].commented, 1);
             EXPECT_DOUBLE_EQ(list.orders[1].price, 30) << "a whole-number price";
             EXPECT_EQ(list.orders[2].uncertified, 0);
             // This row has no commentStatus, and the default is 1, not 0: an order counts as open
             // for a comment only if the server says so.
             EXPECT_EQ(list.orders[2].commented, 1);
             // With user_role 2, identification 0 turns into uncertified 1; the field holds the
             // opposite of the server's flag.
             EXPECT_EQ(list.orders[3].uncertified, 1);
             // An empty NAME is treated like a missing one.
             EXPECT_EQ(list.orders[3].name, "no name");
             const MyOrderSingle& stray = list.orders[4];
             EXPECT_EQ(stray.orderId, "no id in server");
             EXPECT_EQ(stray.createDate, "no createDate");
             EXPECT_EQ(stray.photo, "no photo in server");
             EXPECT_EQ(stray.commented, 1);
         }),
         "",
         {}},
        {"empty list",
         Cmd::kMyOrders,
         R"({"responseCode":1,"OrdersList":[]})",
         MyOrderListHandler::kMyOrderListSuccess,
         listIs([](const MyOrderListRes& list) {
             // A user without orders gets an event with no rows, so the screen can tell this from
             // silence. The missing status reads as 0.
             EXPECT_EQ(list.count, 0);
             EXPECT_EQ(list.status, 0);
         }),
         "",
         {}},
        {"list not an array",
         Cmd::kMyOrders,
         R"({"responseCode":1,"OrdersList":{}})",
         "",
         {},
         "",
         {}},
        {"refused",
         Cmd::kMyOrders,
         R"({"responseCode":0,"responseMsg":"later"})",
         "",
         {},
         "later",
         {}},
    };
    runRows(m_handler, rows);
}

TEST_F(MyOrderListHandlerTest, ClaimsOnlyItsCommandAndBadBodiesQuietly) {
    for (const int mainCMD : {0, Cmd::kOrderChange, Cmd::kFlowerGivers, 410})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kMyOrders}, unreadableBodies());
    expectClaimedQuietly(m_handler, {Cmd::kMyOrders}, nonObjectRoots());
    // The text "1" is not the number 1, so this is no success and its one-entry list is not
    // delivered. It does not count as a refusal with a text to show either.
    expectClaimedQuietly(m_handler, {Cmd::kMyOrders},
                         {R"({"responseCode":"1","OrdersList":[{}]})"});
}

}  // namespace
}  // namespace tvtest::orderparsers
