/*
 * Checks that a chuandarijiCreateHandler answers a saved diary with a message box text, its own on
 * success and the server's on refusal, and leaves other commands alone.
 */
#include <gtest/gtest.h>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/chuandarijiCreateHandler.h"

namespace tvtest {
namespace {

class chuandarijiCreateHandlerTest : public ParserFixture {
protected:
    chuandarijiCreateHandler m_handler;
};

TEST_F(chuandarijiCreateHandlerTest, ASubmittedDiaryIsConfirmed) {
    EXPECT_EQ(offer(m_handler, Cmd::kSaveModel, R"({"responseCode":1})"), 1);
    EXPECT_EQ(shownMessage(), "提交成功");
    EXPECT_EQ(offer(m_handler, Cmd::kSaveModel, R"({"responseCode":0,"responseMsg":"提交失败"})"),
              1);
    EXPECT_EQ(shownMessage(), "提交失败");
    // 1.0 is a JSON floating-point number and does not count as code 1. The answer is treated as
    // refused, and without a responseMsg the text is empty.
    EXPECT_EQ(offer(m_handler, Cmd::kSaveModel, R"({"responseCode":1.0})"), 1);
    EXPECT_EQ(shownMessage(), "");
}

TEST_F(chuandarijiCreateHandlerTest, ClaimsOnlyItsCommand) {
    for (const int mainCMD : {Cmd::kModel, Cmd::kRegisterModel, Cmd::kDiaries})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kSaveModel});
}

}  // namespace
}  // namespace tvtest
