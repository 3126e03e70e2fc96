/*
 * Checks the history of an order in two parts: the static describe(), which words a single step,
 * and the handler, which reads the order's head and its log. The handler first settles the name of
 * each step and then passes it to the wording, so a wrong name also spoils the description.
 * Entries that are no object still become steps with default values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/MyOrderTrackHandler.h"
#include "protocol/MyOrderTrackRes.h"

namespace tvtest::orderparsers {
namespace {

class MyOrderTrackHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({MyOrderTrackHandler::kMyOrderTrackBack});
    }

    MyOrderTrackHandler m_handler;
};

TEST_F(MyOrderTrackHandlerTest, StepTexts) {
    // The inputs of describe() and the wording expected for the name Lin.
    struct Row {
        int dynamic;
        int identity;
        const char* text;
    };
    // The first number picks the sentence, and in this table the second varies only under 3 and 6.
    // For example, 3 with 5 gives "等待Lin认证", while 3 with 0 gives "Lin穿搭完成", the same text as 6
    // with 2. Numbers outside 0 to 11, here 12 and -1, give an empty text.
    const Row rows[] = {
        {0, 0, "用户下单"},
        {1, 0, "用户已付款"},
        {2, 0, "Lin接单，正在为用户穿搭"},
        {3, 0, "Lin穿搭完成"},
        {3, 1, "Lin已上传真人秀"},
        {3, 2, "认证不通过"},
        {3, 5, "等待Lin认证"},
        {4, 0, "被Lin拒绝"},
        {5, 0, "已过期"},
        {6, 0, "Lin已完成穿搭"},
        {6, 1, "用户已完成评论"},
        {6, 2, "Lin穿搭完成"},
        {7, 0, "已完成"},
        {8, 0, "用户自己穿搭的"},
        {9, 0, "已退款"},
        {10, 0, "用户取消订单"},
        {11, 0, "用户删除订单"},
        {12, 0, ""},
        {-1, 0, ""},
    };
    for (const Row& row : rows) {
        // Needs no handler object. Both numbers are printed on failure, because different pairs
        // can share a text.
        EXPECT_EQ(MyOrderTrackHandler::describe(row.dynamic, row.identity, "Lin"), row.text)
            << row.dynamic << "/" << row.identity;
    }
}

TEST_F(MyOrderTrackHandlerTest, TrackLogOfAnOrder) {
    // The entries test the choice of name. Type 1 takes nick_name although name is set; type 2 has
    // an empty name and falls back to nick_name; type 3 has an empty nick_name and uses name. The
    // fourth has no userType, the fifth an unlisted one with only a name, and the last is a bare
    // number.
    const std::string body = R"({"responseCode":1,
        "ordermsg":{"userType":2,"id":9,"nick_name":"Star","createDate":"d","photo":"p","price":19.9},
        "logList":[
            {"id":"1","userType":1,"nick_name":"Nick","name":"Name","arisesDate":"t1","photo":"a",
             "dynamic":2},
            {"id":"2","userType":2,"nick_name":"Nick","name":"","dynamic":3,"identity":5},
            {"userType":3,"nick_name":"","name":"Only","dynamic":4},
            {"nick_name":"Default","dynamic":0},
            {"userType":7,"name":"Seven","dynamic":1},
            5]})";
    const std::vector<AnswerRow> rows = {
        {"log",
         Cmd::kOrderTrack,
         body,
         MyOrderTrackHandler::kMyOrderTrackBack,
         with<MyOrderTrackRes>([](const MyOrderTrackRes& track) {
             EXPECT_EQ(track.userType, 2);
             EXPECT_EQ(track.id, 9);
             // The order's own name comes from nick_name inside ordermsg.
             EXPECT_EQ(track.name, "Star");
             EXPECT_EQ(track.createDate, "d");
             EXPECT_EQ(track.photo, "p");
             EXPECT_FLOAT_EQ(track.price, 19.9f);
             ASSERT_EQ(track.count, 6);
             ASSERT_EQ(track.steps.size(), 6u);
             // Step ids are texts, while the order's id above is a number.
             EXPECT_EQ(track.steps[0].id, "1");
             EXPECT_EQ(track.steps[0].name, "Nick");
             EXPECT_EQ(track.steps[0].date, "t1");
             EXPECT_EQ(track.steps[0].photo, "a");
             // Step kind 2 worded with the name just settled, "Nick" and not "Name".
             EXPECT_EQ(track.steps[0].description, "Nick接单，正在为用户穿搭");
             EXPECT_EQ(track.steps[1].name, "Nick") << "a stylist without a name";
             EXPECT_EQ(track.steps[1].description, "等待Nick认证");
             EXPECT_EQ(track.steps[2].name, "Only");
             // A missing userType counts as 1.
             EXPECT_EQ(track.steps[3].userType, 1);
             EXPECT_EQ(track.steps[3].name, "Default");
             EXPECT_EQ(track.steps[4].name, "Seven");
             EXPECT_EQ(track.steps[5].userType, 1);
             // The bare 5 has no step kind, so it reads as 0 and gets the wording of a placed
             // order.
             EXPECT_EQ(track.steps[5].description, "用户下单");
         }),
         "",
         {}},
        {"without log",
         Cmd::kOrderTrack,
         R"({"responseCode":1})",
         MyOrderTrackHandler::kMyOrderTrackBack,
         with<MyOrderTrackRes>([](const MyOrderTrackRes& track) {
             // An answer with neither head nor log still sends the event, with a placeholder name
             // and no steps.
             EXPECT_EQ(track.count, 0);
             EXPECT_TRUE(track.steps.empty());
             EXPECT_EQ(track.name, "no name");
             EXPECT_FLOAT_EQ(track.price, 0);
         }),
         "",
         {}},
        {"refused",
         Cmd::kOrderTrack,
         R"({"responseCode":3,"responseMsg":"none"})",
         "",
         {},
         "none",
         {}},
    };
    runRows(m_handler, rows);
}

TEST_F(MyOrderTrackHandlerTest, ClaimsOnlyItsCommandAndBadBodiesQuietly) {
    for (const int mainCMD : {Cmd::kOrderChange, Cmd::kMyOrderDetail})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kOrderTrack}, unreadableBodies());
    // Unlike an object without a log, a root that is no object sends no event.
    expectClaimedQuietly(m_handler, {Cmd::kOrderTrack}, nonObjectRoots());
}

}  // namespace
}  // namespace tvtest::orderparsers
