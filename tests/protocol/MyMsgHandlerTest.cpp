/*
 * Feeds canned JSON answers to one MyMsgHandler and checks three results of each: the event heard,
 * the payload handed over, and whether offer() returns 1 for a claimed command or 0 for a foreign
 * one. Pages and counts both concern the kMyAllMsg listener but carry different payload types, so
 * the command decides what the listener must cast to. The event record starts afresh with each
 * offer, which lets a test read events() right after the call it is interested in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "app/EventCenter.h"
#include "protocol/Cmd.h"
#include "protocol/MessageVo.h"
#include "protocol/MsgCountInfo.h"
#include "protocol/MyMsgHandler.h"

namespace tvtest {
namespace {

using MessageList = MyMsgHandler::MessageList;

class MyMsgHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({MyMsgHandler::kMyAllMsg, MyMsgHandler::kDelMyMessageSuccess,
                MyMsgHandler::kQueryMessageInfoSuccess});
    }

    // Copies the messages by value while the listener runs, so the assertions need nothing of the
    // handler's list afterwards. If no event comes, the result is simply empty, which is why the
    // empty cases below check events() as well.
    std::vector<MessageVo> page(const std::string& body) {
        std::vector<MessageVo> copies;
        offer(m_handler, Cmd::kMessages, body,
              with<MessageList>([&copies](const MessageList& list) {
                  for (const auto& message : list) copies.push_back(*message);
              }));
        return copies;
    }

    MyMsgHandler m_handler;
};

TEST_F(MyMsgHandlerTest, AMessagePage) {
    // The stray 7 keeps its place as a default message with id 0, so three entries give three
    // rows. The first entry's sysInfoMsg is ignored, because only the detail answer fills that
    // text.
    const auto list = page(R"({"responseCode":1,"sysInfoList":{"list":[
        {"id":5,"createDate":"2015-06-01","message":"欢迎","type":0,"status":1,"sysInfoMsg":"x"},
        7,
        {"id":6}]}})");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, 5);
    EXPECT_EQ(list[0].createDate, "2015-06-01");
    EXPECT_EQ(list[0].message, "欢迎");
    EXPECT_EQ(list[0].type, 0);
    EXPECT_EQ(list[0].status, 1);
    EXPECT_EQ(list[0].detail, "") << "a page carries no detail texts";
    EXPECT_EQ(list[1].id, 0);
    EXPECT_EQ(list[2].id, 6);
    // A missing list, a sysInfoList that is an array and a list that is an object all count as an
    // empty page. The event is still sent.
    for (const std::string& body :
         {std::string(R"({"responseCode":1})"),
          std::string(R"({"responseCode":1,"sysInfoList":[1]})"),
          std::string(R"({"responseCode":1,"sysInfoList":{"list":{}}})")}) {
        EXPECT_TRUE(page(body).empty());
        EXPECT_EQ(events(), std::vector<std::string>{MyMsgHandler::kMyAllMsg}) << body;
    }
}

TEST_F(MyMsgHandlerTest, TheCountsPassToTheListener) {
    MsgCountInfo counts;
    offer(m_handler, Cmd::kMessageCounts,
          R"({"responseCode":1,"myColMsgCount":1,"myAccountMsgCount":2,"mySystemMsgCount":3})",
          with<MsgCountInfo>([&counts](const MsgCountInfo& c) { counts = c; }, true));
    EXPECT_EQ(counts.myColMsgCount, 1);
    EXPECT_EQ(counts.myAccountMsgCount, 2);
    EXPECT_EQ(counts.mySystemMsgCount, 3);
    // Without this listener nobody takes over the counts, yet the answer must still be claimed.
    EventCenter::getInstance()->removeListener(MyMsgHandler::kMyAllMsg);
    EXPECT_EQ(offer(m_handler, Cmd::kMessageCounts, R"({"responseCode":1})"), 1)
        << "freed when nobody listens";
}

TEST_F(MyMsgHandlerTest, DeletionAndDetail) {
    EXPECT_EQ(offer(m_handler, Cmd::kDeleteMessages, R"({"responseCode":1})",
                    [](void* data) { EXPECT_EQ(data, nullptr); }),
              1);
    EXPECT_EQ(events(), std::vector<std::string>{MyMsgHandler::kDelMyMessageSuccess});

    MessageVo detail;
    // The detail answer uses other keys than a page: datetime fills createDate and sysInfoMsg
    // fills detail. Its message and status are not read, so "m" and 1 leave the defaults "" and 0.
    offer(m_handler, Cmd::kMessageDetail, R"({"responseCode":1,"id":5,"datetime":"2015-06-01 10:00",
        "type":2,"sysInfoMsg":"详情","message":"m","status":1})",
          with<MessageVo>([&detail](const MessageVo& m) { detail = m; }));
    EXPECT_EQ(detail.id, 5);
    EXPECT_EQ(detail.createDate, "2015-06-01 10:00");
    EXPECT_EQ(detail.type, 2);
    EXPECT_EQ(detail.detail, "详情");
    EXPECT_EQ(detail.message, "");
    EXPECT_EQ(detail.status, 0);
}

TEST_F(MyMsgHandlerTest, RefusalsShowTheServerText) {
    for (const int mainCMD :
         {Cmd::kMessageCounts, Cmd::kMessages, Cmd::kDeleteMessages, Cmd::kMessageDetail}) {
        SCOPED_TRACE(mainCMD);
        // A refusal is claimed like a success, but its text is shown instead of an event being
        // sent.
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"responseCode":0,"responseMsg":"请稍后"})"), 1);
        EXPECT_TRUE(events().empty());
        EXPECT_EQ(shownMessage(), "请稍后");
    }
}

TEST_F(MyMsgHandlerTest, ClaimsOnlyItsCommands) {
    for (const int mainCMD : {Cmd::kMyProfile, Cmd::kRegisterCode, Cmd::kRequirementOptions,
                              Cmd::kFittingTemplates, 1052})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kMessageCounts, Cmd::kMessages, Cmd::kDeleteMessages,
                                     Cmd::kMessageDetail});
}

}  // namespace
}  // namespace tvtest
