/*
 * Checks how the answer with an order's body photo becomes a BodyShowRes. Each body is offered to
 * the handler, and the test then compares the date and address carried by the event, the message
 * shown and the log line. Refusals, foreign commands, bad bodies and the demo server's sample are
 * covered as well.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/BodyShowHandler.h"
#include "protocol/BodyShowRes.h"
#include "protocol/Cmd.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

using Texts = std::vector<std::string>;

class BodyShowHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({BodyShowHandler::kBodyShowInfoBack});
    }

    // The strings are copied into the check, which runs only later, when the event arrives.
    DataCheck showIs(const std::string& date, const std::string& url) {
        return with<BodyShowRes>([=](const BodyShowRes& show) {
            EXPECT_EQ(show.date, date);
            EXPECT_EQ(show.imageUrl, url);
        });
    }

    BodyShowHandler m_handler;
};

TEST_F(BodyShowHandlerTest, ThePhotoOfTheOrder) {
    // Only text fields inside "orderMap" count. A numeric date reads as empty, and so do values
    // placed at the top level.
    const struct {
        const char* body;
        std::string date;
        std::string url;
    } rows[] = {
        {R"({"responseCode":1,"orderMap":{"date":"2015-06-01","imageUrl":"http://s.test/b.jpg"}})",
         "2015-06-01", "http://s.test/b.jpg"},
        {R"({"responseCode":1,"orderMap":{"date":20150601}})", "", ""},
        {R"({"responseCode":1,"date":"2015","imageUrl":"top"})", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        offer(m_handler, Cmd::kBodyShow, row.body, showIs(row.date, row.url));
        // The event goes out even when both fields are empty, so a listener has to cope with a
        // photo that has no address.
        EXPECT_EQ(events(), Texts{BodyShowHandler::kBodyShowInfoBack});
        EXPECT_EQ(shownMessage(), "");
    }
    // The line ends right after the arrow: for this command the number 155 is logged without the
    // body.
    EXPECT_EQ(logLineStartingWith("cmd_main_bodyshow_back:"), "cmd_main_bodyshow_back:155->");
}

// Code 3 is refused and its text shown, so a refusal is not limited to code 0.
TEST_F(BodyShowHandlerTest, ARefusalShowsTheServersText) {
    offer(m_handler, Cmd::kBodyShow, R"({"responseCode":3,"responseMsg":"no photo yet"})");
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "no photo yet");
}

TEST_F(BodyShowHandlerTest, ClaimsOnlyItsCommandAndBadBodiesQuietly) {
    expectLog("GetParseError");
    // These commands belong to other handlers, so offer must return 0 although the body itself is
    // a good one.
    for (const int mainCMD :
         {Cmd::kFittingTemplates, Cmd::kMobile, Cmd::kGarmentInfo, Cmd::kHeadShow})
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"responseCode":1})"), 0) << mainCMD;
    expectClaimedQuietly(m_handler, std::array{Cmd::kBodyShow});
}

// Looks only at the shape of the sample, a date and an image address with the right start, so its
// exact values may change freely.
TEST_F(BodyShowHandlerTest, TheDemoServersPhotoIsComplete) {
    offer(m_handler, Cmd::kBodyShow, demoAnswer("155-body-show"),
          with<BodyShowRes>([](const BodyShowRes& show) {
              EXPECT_FALSE(show.date.empty());
              EXPECT_TRUE(show.imageUrl.starts_with("http://demo.test/images/"));
          }));
    EXPECT_EQ(events(), Texts{BodyShowHandler::kBodyShowInfoBack});
}

}  // namespace
}  // namespace tvtest
