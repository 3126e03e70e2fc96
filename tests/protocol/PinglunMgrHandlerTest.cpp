/*
 * Checks how PinglunMgrHandler turns a comment answer into a list event, shows a refusal and
 * leaves foreign commands unclaimed. SetUp registers the listener, and comments offers one body
 * and copies the list out of the dispatch, so the tests can examine it afterwards. Since each
 * offer starts a new event record, events() has to be read before the next call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/PinglunMgrHandler.h"
#include "protocol/PinglunMgrInfo.h"

namespace tvtest {
namespace {

using CommentList = PinglunMgrHandler::CommentList;

class PinglunMgrHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({PinglunMgrHandler::kPingLunMgrList});
    }

    CommentList comments(const std::string& body) {
        CommentList copy;
        // The list is copied inside the check because the event's data may be gone once offer
        // returns. Without an event the copy stays empty.
        offer(m_handler, Cmd::kShopComments, body,
              with<CommentList>([&copy](const CommentList& c) { copy = c; }));
        return copy;
    }

    PinglunMgrHandler m_handler;
};

TEST_F(PinglunMgrHandlerTest, ReadsEveryComment) {
    const CommentList list = comments(R"({"responseCode":1,"commentList":[
        {"photo":"p","collocationImageUrl":"c","nick_name":"苏","commentContent":"很好",
         "createDate":"2015-06-01","score":4.5,"orderId":"O1"},
        "x",
        {"score":4}]})");
    // Three entries go in and two come out, as the text "x" is skipped; list[1] is therefore the
    // third entry. ASSERT stops the test before the indexing below if the size is wrong.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].photo, "p");
    EXPECT_EQ(list[0].collocationImageUrl, "c");
    EXPECT_EQ(list[0].nick_name, "苏");
    EXPECT_EQ(list[0].commentContent, "很好");
    EXPECT_EQ(list[0].createDate, "2015-06-01");
    EXPECT_FLOAT_EQ(list[0].score, 4.5f);
    EXPECT_EQ(list[0].orderId, "O1");
    EXPECT_FLOAT_EQ(list[1].score, 4.0f) << "whole numbers are numbers";
    EXPECT_EQ(events(), std::vector<std::string>{PinglunMgrHandler::kPingLunMgrList});
    EXPECT_TRUE(comments(R"({"responseCode":1,"commentList":{}})").empty());
    EXPECT_TRUE(comments(deepAnswer("commentList")).empty());
}

TEST_F(PinglunMgrHandlerTest, ARefusalShowsTheServerText) {
    EXPECT_EQ(
        offer(m_handler, Cmd::kShopComments, R"({"responseCode":0,"responseMsg":"暂无评论"})"), 1);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "暂无评论");
}

TEST_F(PinglunMgrHandlerTest, ClaimsOnlyItsCommand) {
    // A return of 0 leaves the answer unclaimed, in contrast to the 1 that expectClaimedQuietly
    // requires even for unreadable bodies.
    for (const int mainCMD : {Cmd::kFeedback, Cmd::kChangePassword, Cmd::kFlowerGivers})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kShopComments});
}

}  // namespace
}  // namespace tvtest
