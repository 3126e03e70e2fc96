/*
 * Checks that a DabiaoqianHandler answers kCommitClip with one event whose int is the upLoadMsg of
 * the answer, or 0 when there is no usable value. Refusals take the same road as successes, so the
 * listener has to tell them apart by that int; the handler itself shows no message.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/DabiaoqianHandler.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

using Texts = std::vector<std::string>;

class DabiaoqianHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({DabiaoqianHandler::kDabiaoqianSuccess});
    }

    DabiaoqianHandler m_handler;
};

TEST_F(DabiaoqianHandlerTest, TheDataWordCarriesTheStoredValue) {
    const struct {
        const char* body;
        int value;
    } rows[] = {
        {R"({"responseCode":1,"upLoadMsg":42})", 42},
        {R"({"responseCode":1,"upLoadMsg":-7})", -7},
        {R"({"responseCode":1})", 0},
        {R"({"responseCode":1,"upLoadMsg":"42"})", 0},
        {R"({"responseCode":0,"responseMsg":"refused","upLoadMsg":42})", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        // No row expects -100, so a dispatch that never runs the check cannot pass for a carried
        // 0.
        int carried = -100;
        offer(m_handler, Cmd::kCommitClip, row.body,
              with<int>([&carried](const int& value) { carried = value; }));
        EXPECT_EQ(events(), Texts{DabiaoqianHandler::kDabiaoqianSuccess});
        // The refused row holds upLoadMsg 42 but carries 0: the value counts only when
        // responseCode is 1.
        EXPECT_EQ(carried, row.value);
        EXPECT_EQ(shownMessage(), "") << "the listener decides";
    }
    // Five answers were offered and one was refused, so the line appears once.
    EXPECT_EQ(LogCapture::instance().count("cmd_main_commit_myclip:1602->refused"), 1);
}

TEST_F(DabiaoqianHandlerTest, ClaimsOnlyItsCommandAndBadBodiesQuietly) {
    expectLog("GetParseError");
    for (const int mainCMD : {1601, Cmd::kUploadGarment, Cmd::kUploadCutout, Cmd::kDeleteGarment})
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"responseCode":1})"), 0) << mainCMD;
    expectClaimedQuietly(m_handler, std::array{Cmd::kCommitClip});
}

TEST_F(DabiaoqianHandlerTest, TheDemoServersAnswerStoresTheClip) {
    int carried = 0;
    offer(m_handler, Cmd::kCommitClip, demoAnswer("1602-commit-clip"),
          with<int>([&carried](const int& value) { carried = value; }));
    EXPECT_EQ(carried, 1);
}

}  // namespace
}  // namespace tvtest
