/*
 * Offers head show answers to a HeadShowHandler and checks the HeadShowRes sent with its event,
 * above all that the photo stands in for a missing preview. The payload is checked inside the
 * callback, so the tests also check events() afterwards to make sure that the callback ran.
 * Refusals, foreign commands, unreadable bodies and a stored demo answer are covered too.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/HeadShowHandler.h"
#include "protocol/HeadShowRes.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

using Texts = std::vector<std::string>;

class HeadShowHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({HeadShowHandler::kHeadShowInfoBack});
    }

    HeadShowHandler m_handler;
};

TEST_F(HeadShowHandlerTest, APreviewFallsBackToThePhoto) {
    // The photo replaces a preview that is empty or absent. It doesn't work the other way round:
    // with the number 7 as photo, the photo reads as "" and the preview stays "v.png".
    const struct {
        const char* body;
        std::string preview;
        std::string photo;
    } rows[] = {
        {R"({"responseCode":1,"photo":"p.png","preview":"v.png"})", "v.png", "p.png"},
        {R"({"responseCode":1,"photo":"p.png","preview":""})", "p.png", "p.png"},
        {R"({"responseCode":1,"photo":"p.png"})", "p.png", "p.png"},
        {R"({"responseCode":1,"preview":"v.png","photo":7})", "v.png", ""},
        {R"({"responseCode":1})", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        offer(m_handler, Cmd::kHeadShow, row.body,
              with<HeadShowRes>([&row](const HeadShowRes& show) {
                  EXPECT_EQ(show.unused, "");
                  EXPECT_EQ(show.preview, row.preview);
                  EXPECT_EQ(show.photo, row.photo);
              }));
        // Without this check a row whose event never came would pass, because the expectations in
        // the callback would not run.
        EXPECT_EQ(events(), Texts{HeadShowHandler::kHeadShowInfoBack});
    }
    // The label is matched letter for letter, with the doubled "a" that the handler writes.
    EXPECT_EQ(logLineStartingWith("cmd_main_heaadshow_back:"), "cmd_main_heaadshow_back:169-->");
}

TEST_F(HeadShowHandlerTest, ARefusalShowsTheServersText) {
    offer(m_handler, Cmd::kHeadShow,
          R"({"responseCode":0,"responseMsg":"no head show","photo":"p"})");
    // The refused answer carries a photo, yet nothing of it is dispatched.
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "no head show");
}

TEST_F(HeadShowHandlerTest, ClaimsOnlyItsCommandAndBadBodiesQuietly) {
    expectLog("GetParseError");
    // 168 and 170 are the direct neighbours of the claimed command 169.
    for (const int mainCMD : {Cmd::kBodyShow, Cmd::kGarmentInfo, 168, 170})
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"responseCode":1})"), 0) << mainCMD;
    expectClaimedQuietly(m_handler, std::array{Cmd::kHeadShow});
}

TEST_F(HeadShowHandlerTest, TheDemoServersHeadShowIsComplete) {
    offer(m_handler, Cmd::kHeadShow, demoAnswer("169-head-show"),
          with<HeadShowRes>([](const HeadShowRes& show) {
              EXPECT_TRUE(show.photo.starts_with("http://demo.test/images/"));
              EXPECT_TRUE(show.preview.starts_with("http://demo.test/images/"));
              // Had the handler filled the preview from the photo, the two would be equal.
              EXPECT_NE(show.preview, show.photo) << "the answer carries its own preview";
          }));
    EXPECT_EQ(events(), Texts{HeadShowHandler::kHeadShowInfoBack});
}

}  // namespace
}  // namespace tvtest
