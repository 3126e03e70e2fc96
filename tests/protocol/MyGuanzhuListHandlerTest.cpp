/*
 * Passes followed-people answers to a MyGuanzhuListHandler and checks the page its success event
 * carries. The page helper returns a copy of that record for the field checks, while the table
 * test looks only at whether a page was announced and what the message box shows. An answer
 * becomes a page when its code is 1 and its type is an integer; the list itself may be missing or
 * malformed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/MyGuanzhuListHandler.h"
#include "protocol/MyGuanzhuListRes.h"

namespace tvtest {
namespace {

class MyGuanzhuListHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({MyGuanzhuListHandler::kMyGuanzhuListSuccess});
    }

    MyGuanzhuListRes page(const std::string& body) {
        MyGuanzhuListRes copy;
        // A count of -1 coming back means that no page was dispatched, which differs from a
        // dispatched empty page.
        copy.count = -1;
        offer(m_handler, Cmd::kFollows, body,
              with<MyGuanzhuListRes>([&copy](const MyGuanzhuListRes& p) { copy = p; }));
        return copy;
    }

    MyGuanzhuListHandler m_handler;
};

// Three entries must give a count of 3: an entry that is only a string is kept as a row of
// defaults instead of being dropped. A missing user_role reads as 1, and displayName takes the
// value of NAME.
TEST_F(MyGuanzhuListHandlerTest, ReadsEveryFollowedPerson) {
    const MyGuanzhuListRes p = page(R"({"responseCode":1,"type":2,"ordersIndexDataByDesc":[
        {"id":8,"price":88.5,"NAME":"阿梅","fansCount":120,"buyCount":30,"photo":"p8",
         "user_role":2,"slogan":"s","score":4.5,"majorStyle":"韩系"},
        {"price":100,"score":4},
        "x"]})");
    EXPECT_EQ(p.type, 2);
    // Stops the test if the count is off, because the lines below index the list up to 2.
    ASSERT_EQ(p.count, 3);
    const MyGuanzhuSingle& row = p.list[0];
    EXPECT_EQ(row.id, 8);
    EXPECT_FLOAT_EQ(row.price, 88.5f);
    EXPECT_EQ(row.NAME, "阿梅");
    EXPECT_EQ(row.displayName, "阿梅");
    EXPECT_EQ(row.fansCount, 120);
    EXPECT_EQ(row.buyCount, 30);
    EXPECT_EQ(row.photo, "p8");
    EXPECT_EQ(row.user_role, 2);
    EXPECT_EQ(row.slogan, "s");
    EXPECT_FLOAT_EQ(row.score, 4.5f);
    EXPECT_EQ(row.majorStyle, "韩系");
    EXPECT_FLOAT_EQ(p.list[1].price, 100.0f) << "whole numbers are numbers";
    EXPECT_FLOAT_EQ(p.list[1].score, 4.0f);
    EXPECT_EQ(p.list[1].user_role, 1);
    EXPECT_EQ(p.list[2].user_role, 1) << "an entry that is no object reads as defaults";
}

// A type of 0 is valid, but a missing type, text, 1.5, true or 1e20, which is too large for an
// integer, makes the handler drop the answer without event or message. It still returns 1, so no
// other handler is offered it. A list sent as an object doesn't block the page.
TEST_F(MyGuanzhuListHandlerTest, OnlyAnIntegerTypeMakesAPage) {
    struct Row {
        std::string body;
        bool announced;
        std::string message;
    };
    const std::vector<Row> rows = {
        {R"({"responseCode":1,"type":0})", true, ""},
        {R"({"responseCode":1,"type":1,"ordersIndexDataByDesc":{"id":1}})", true, ""},
        {R"({"responseCode":1})", false, ""},
        {R"({"responseCode":1,"type":"1"})", false, ""},
        {R"({"responseCode":1,"type":1.5})", false, ""},
        {R"({"responseCode":1,"type":true})", false, ""},
        {R"({"responseCode":1,"type":1e20})", false, ""},
        {R"({"responseCode":0,"type":1,"responseMsg":"未登录"})", false, "未登录"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        EXPECT_EQ(offer(m_handler, Cmd::kFollows, row.body), 1);
        EXPECT_EQ(events().size(), row.announced ? 1u : 0u);
        EXPECT_EQ(shownMessage(), row.message);
    }
    // The outer array has a single element, itself an array, so the deep nesting counts as one row
    // of defaults.
    EXPECT_EQ(page(R"({"responseCode":1,"type":1,"ordersIndexDataByDesc":[[[[[]]]]]})").count, 1);
}

// The three foreign commands must return 0, while malformed answers to the handler's own command
// are still claimed.
TEST_F(MyGuanzhuListHandlerTest, ClaimsOnlyItsCommand) {
    for (const int mainCMD : {Cmd::kSaveProfile, Cmd::kAddableFollows, Cmd::kFansManagement})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kFollows});
}

}  // namespace
}  // namespace tvtest
