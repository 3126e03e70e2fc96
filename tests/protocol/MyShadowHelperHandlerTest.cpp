/*
 * Checks how a MyShadowHelperHandler reads the answer about the user's shadow. Each readable
 * answer is announced once, bound or not, so the listener learns the outcome from the record's
 * bound field and not from the event. The noBinding number decides whether cusInfo is read at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/MyShadowHelperHandler.h"
#include "protocol/MyShadowHelperInfo.h"

namespace tvtest {
namespace {

class MyShadowHelperHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({MyShadowHelperHandler::kMyShadowHelperSuccess});
    }

    // Copies the record because it is only passed by reference during the dispatch.
    MyShadowHelperInfo shadow(const std::string& body) {
        MyShadowHelperInfo copy;
        // An id no test expects; if the callback never ran, -99 would remain and the id checks
        // would fail.
        copy.id = -99;
        offer(m_handler, Cmd::kMyShadow, body,
              with<MyShadowHelperInfo>([&copy](const MyShadowHelperInfo& s) { copy = s; }));
        EXPECT_EQ(events().size(), 1u) << "announced bound or not";
        return copy;
    }

    MyShadowHelperHandler m_handler;
};

TEST_F(MyShadowHelperHandlerTest, ABoundShadow) {
    const MyShadowHelperInfo s = shadow(R"({"responseCode":1,"noBinding":0,"cusInfo":{"id":5,
        "name":"阿影","intro":"i","imageid":"img","weixin":"w","qq":"q","provinceid":"p",
        "hobby":"h","speciality":"s","concept":"c"}})");
    EXPECT_TRUE(s.bound);
    EXPECT_EQ(s.id, 5);
    EXPECT_EQ(s.name, "阿影");
    EXPECT_EQ(s.intro, "i");
    EXPECT_EQ(s.imageid, "img");
    EXPECT_EQ(s.weixin, "w");
    EXPECT_EQ(s.qq, "q");
    EXPECT_EQ(s.provinceid, "p");
    EXPECT_EQ(s.hobby, "h");
    EXPECT_EQ(s.speciality, "s");
    EXPECT_EQ(s.concept_, "c");
}

// noBinding 1 counts as bound, just like 0 in the test above. An empty cusInfo object gets the
// handler's placeholder texts and id -1, whereas a cusInfo that is not an object is not read,
// leaving the record's own defaults: id 0 and empty texts.
TEST_F(MyShadowHelperHandlerTest, ServerDefaultsFillABoundShadowsGaps) {
    const MyShadowHelperInfo s = shadow(R"({"responseCode":1,"noBinding":1,"cusInfo":{}})");
    EXPECT_TRUE(s.bound);
    EXPECT_EQ(s.id, -1);
    EXPECT_EQ(s.name, "no name in server");
    EXPECT_EQ(s.intro, "no intro in server");
    EXPECT_EQ(s.imageid, "no imageid in server");
    EXPECT_EQ(s.weixin, "no weixin in server");
    EXPECT_EQ(s.qq, "no qq in server");
    EXPECT_EQ(s.provinceid, "no provinceid in server");
    EXPECT_EQ(s.hobby, "no hobby in server");
    EXPECT_EQ(s.speciality, "no speciality in server");
    EXPECT_EQ(s.concept_, "no concept in server");
    const MyShadowHelperInfo noInfo = shadow(R"({"responseCode":1,"noBinding":1,"cusInfo":[]})");
    EXPECT_TRUE(noInfo.bound);
    EXPECT_EQ(noInfo.id, 0);
    EXPECT_EQ(noInfo.name, "");
}

// noBinding is missing, negative or sent as text, or the response code reports a failure. In each
// case the id 5 in the body must not reach the record, and even the failure still announces an
// unbound record instead of showing the server's message.
TEST_F(MyShadowHelperHandlerTest, WithoutABindingNothingIsRead) {
    for (const std::string& body :
         {std::string(R"({"responseCode":1,"cusInfo":{"id":5,"name":"x"}})"),
          std::string(R"({"responseCode":1,"noBinding":-1,"cusInfo":{"id":5}})"),
          std::string(R"({"responseCode":1,"noBinding":"0","cusInfo":{"id":5}})"),
          std::string(R"({"responseCode":0,"responseMsg":"m","noBinding":0,"cusInfo":{"id":5}})"),
          std::string("{}")}) {
        SCOPED_TRACE(body);
        const MyShadowHelperInfo s = shadow(body);
        EXPECT_FALSE(s.bound);
        EXPECT_EQ(s.id, 0);
        EXPECT_EQ(s.name, "");
        EXPECT_EQ(shownMessage(), "") << "no failure text";
    }
}

// Expects 0 for the review and bind commands too, although they also concern shadows.
TEST_F(MyShadowHelperHandlerTest, ClaimsOnlyItsCommand) {
    for (const int mainCMD : {900, Cmd::kReviewShadow, Cmd::kBindShadow})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kMyShadow});
}

}  // namespace
}  // namespace tvtest
