/*
 * Checks how the answer to submitted feedback is turned into an event and a message. Each test
 * offers a JSON body to the handler under a command number, then looks at the events the fixture
 * heard, the text shown and the log.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/AboutyijianHandler.h"
#include "protocol/Cmd.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

using Texts = std::vector<std::string>;

class AboutyijianHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        // Comes after the base SetUp, which prepares the fixture that does the listening.
        listen({AboutyijianHandler::kYijianFankuiRes});
    }

    AboutyijianHandler m_handler;
};

// The event carries the response code as an int, so the check receives 1. The log line holds
// command 111 and the body unchanged.
TEST_F(AboutyijianHandlerTest, AcceptedFeedbackIsConfirmedThenAnnounced) {
    offer(m_handler, Cmd::kFeedback, R"({"responseCode":1,"responseMsg":"ok"})",
          with<int>([](const int& code) { EXPECT_EQ(code, 1); }));
    EXPECT_EQ(events(), Texts{AboutyijianHandler::kYijianFankuiRes});
    EXPECT_EQ(shownMessage(), AboutyijianHandler::kSubmittedText);
    EXPECT_EQ(logLineStartingWith(" cmd_main_aboutyijian_fankui:"),
              R"( cmd_main_aboutyijian_fankui:111-->{"responseCode":1,"responseMsg":"ok"})");
}

// The second body has the code as the string "1", which does not count as the number 1 and is
// refused as well.
TEST_F(AboutyijianHandlerTest, RefusedFeedbackShowsTheServersText) {
    for (const char* body : {R"({"responseCode":0,"responseMsg":"太短"})",
                             R"({"responseCode":"1","responseMsg":"太短"})"}) {
        SCOPED_TRACE(body);
        offer(m_handler, Cmd::kFeedback, body);
        EXPECT_TRUE(events().empty());
        EXPECT_EQ(shownMessage(), "太短");
    }
}

TEST_F(AboutyijianHandlerTest, ClaimsOnlyItsCommandAndBadBodiesQuietly) {
    expectLog("GetParseError");
    // 1110 starts with the digits of 111, yet it must be left alone like the others: offer returns
    // 0 when nobody claims the command.
    for (const int mainCMD : {Cmd::kDiaries, Cmd::kShopComments, 1110})
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"responseCode":1})"), 0) << mainCMD;
    expectClaimedQuietly(m_handler, std::array{Cmd::kFeedback});
}

TEST_F(AboutyijianHandlerTest, TheDemoServersAnswerAcceptsTheFeedback) {
    offer(m_handler, Cmd::kFeedback, demoAnswer("111-feedback"));
    EXPECT_EQ(events(), Texts{AboutyijianHandler::kYijianFankuiRes});
    EXPECT_EQ(shownMessage(), AboutyijianHandler::kSubmittedText);
}

}  // namespace
}  // namespace tvtest
