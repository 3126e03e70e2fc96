/*
 * Checks the shared steps that answer parsers build on: finding the route for a command, logging,
 * parsing and judging the response code. A small route table with its own reader stands in for a
 * real parser, and the values it reads are gathered in a global list that is emptied before each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerReader.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

std::vector<int> g_answered;

// A missing "n" is recorded as 0, so each call leaves an entry and an unwanted call cannot go
// unnoticed.
void recordAnswer(const rapidjson::Value& root) { g_answered.push_back(getJson(root, "n", 0)); }

const AnswerReader::Route kRoutes[] = {
    {41, "cmd_first:%d->%s", &recordAnswer},
    {42, "cmd_second:%d-->%s", &recordAnswer},
};

class AnswerReaderTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        // The list is global and would otherwise carry values over from the test before.
        g_answered.clear();
    }

    // The body is passed as bytes without a terminating zero, and it lives only for the length of
    // this call.
    static int dispatch(int mainCMD, const std::string& text) {
        const std::vector<char> body(text.begin(), text.end());
        return AnswerReader::dispatch(kRoutes, mainCMD, &body);
    }
};

// Command 43 has no route: it returns 0 and logs nothing. "[1]" and "{" are claimed and return 1,
// but never reach the reader, which leaves 7 as the only value.
TEST_F(AnswerReaderTest, ARouteLogsEveryAnswerAndReadsOnlyObjects) {
    expectLog("GetParseError");
    EXPECT_EQ(dispatch(43, R"({"n":1})"), 0);
    EXPECT_EQ(logLineStartingWith("cmd_"), "") << "an answer of another parser";
    EXPECT_EQ(dispatch(42, R"({"n":7})"), 1);
    EXPECT_EQ(logLineStartingWith("cmd_second:"), R"(cmd_second:42-->{"n":7})");
    EXPECT_EQ(dispatch(41, "[1]"), 1);
    EXPECT_EQ(logLineStartingWith("cmd_first:"), "cmd_first:41->[1]");
    EXPECT_EQ(dispatch(41, "{"), 1);
    EXPECT_EQ(g_answered, std::vector<int>{7});
}

// Here parsing comes before logging, so the bad body leaves no line at all. The same document is
// then reused for the good one.
TEST_F(AnswerReaderTest, ReadThenLogLogsOnlyAReadableAnswer) {
    expectLog("GetParseError");
    const std::string bad = "not json";
    const std::vector<char> badBody(bad.begin(), bad.end());
    rapidjson::Document doc;
    EXPECT_FALSE(AnswerReader::readThenLog("cmd_late:%d->%s", 9, &badBody, doc));
    EXPECT_EQ(logLineStartingWith("cmd_late:"), "");
    const std::string good = R"({"n":2})";
    const std::vector<char> goodBody(good.begin(), good.end());
    EXPECT_TRUE(AnswerReader::readThenLog("cmd_late:%d->%s", 9, &goodBody, doc));
    EXPECT_EQ(logLineStartingWith("cmd_late:"), R"(cmd_late:9->{"n":2})");
    EXPECT_EQ(getJson(doc, "n", 0), 2);
}

TEST_F(AnswerReaderTest, AnotherCodeShowsTheServersMessage) {
    rapidjson::Document doc;
    doc.Parse(R"({"responseCode":0,"responseMsg":"稍后再试"})");
    // With 0 given as the wanted code the answer passes and nothing is shown. This must run first,
    // because the call without it refuses and puts up the message.
    EXPECT_TRUE(AnswerReader::succeeded(doc, 0));
    EXPECT_EQ(shownMessage(), "");
    EXPECT_FALSE(AnswerReader::succeeded(doc));
    EXPECT_EQ(shownMessage(), "稍后再试");
}

}  // namespace
}  // namespace tvtest
