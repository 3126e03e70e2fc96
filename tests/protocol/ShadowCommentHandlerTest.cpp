/*
 * Checks that a ShadowCommentHandler passes the isSave number of a review answer to its listener
 * as an int. A table of bodies is offered one by one, and after each the event count, the number
 * and the absence of a message are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/ShadowCommentHandler.h"

namespace tvtest {
namespace {

class ShadowCommentHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({ShadowCommentHandler::kShadowCommentSuccess});
    }

    ShadowCommentHandler m_handler;
};

// The number goes through unchanged, so 5 stays 5. A missing member or the string "1" gives 0, and
// so does a refusal, which still raises the event even though its isSave is 1.
TEST_F(ShadowCommentHandlerTest, TheSavedFlagIsTheDataWord) {
    const std::vector<std::pair<std::string, int>> rows = {
        {R"({"responseCode":1,"isSave":1})", 1},
        {R"({"responseCode":1,"isSave":5})", 5},
        {R"({"responseCode":1})", 0},
        {R"({"responseCode":1,"isSave":"1"})", 0},
        {R"({"responseCode":0,"isSave":1,"responseMsg":"失败"})", 0},
    };
    for (const auto& [body, word] : rows) {
        SCOPED_TRACE(body);
        // No row expects -100, so a callback that never ran is noticed.
        int seen = -100;
        EXPECT_EQ(offer(m_handler, Cmd::kReviewShadow, body,
                        with<int>([&seen](const int& saved) { seen = saved; })),
                  1);
        EXPECT_EQ(events().size(), 1u);
        EXPECT_EQ(seen, word);
        EXPECT_EQ(shownMessage(), "") << "no failure text";
    }
}

TEST_F(ShadowCommentHandlerTest, ClaimsOnlyItsCommand) {
    for (const int mainCMD : {Cmd::kMyShadow, Cmd::kCityShadows})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kReviewShadow});
}

}  // namespace
}  // namespace tvtest
