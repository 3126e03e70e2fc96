/*
 * Checks the text that is logged for a server answer. The first test calls the formatter directly
 * with small and very large bodies; the second sends an answer through a real handler and looks
 * for its line in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/AnswerLog.h"
#include "protocol/Cmd.h"
#include "protocol/MyMsgHandler.h"

namespace tvtest {
namespace {

TEST(AnswerLogTest, LinesReadAsPrintfWouldWriteThem) {
    struct Row {
        const char* format;
        int mainCMD;
        std::string body;
        std::string line;
    };
    // The third body is built with its length, 5, so the zero byte stays inside; the line stops
    // there and shows only "ab". A format without %s drops the body, and %% gives one percent
    // sign.
    const std::vector<Row> rows = {
        {"cmd_main_starlist:%d-->%s", Cmd::kCelebrities, R"({"responseCode":1})",
         R"(cmd_main_starlist:228-->{"responseCode":1})"},
        {" cmd_main_query_message:%d---->%s", Cmd::kMessages, "",
         " cmd_main_query_message:152---->"},
        {"cmd_main_x:%d->%s", -1, std::string("ab\0cd", 5), "cmd_main_x:-1->ab"},
        {"no body %d", 7, "ignored", "no body 7"},
        {"%d%%->%s", 1, "b", "1%->b"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(AnswerLog::line(row.format, row.mainCMD, row.body), row.line);
    // A large answer is logged by its first bytes and its length, cut between characters.
    const std::string large(1 << 20, 'x');
    EXPECT_EQ(AnswerLog::line("cmd:%d:%s", 1, large),
              "cmd:1:" + std::string(AnswerLog::kMaxBodyBytes, 'x') + "...(1048576 bytes)");
    // The limit falls one byte into the first three-byte character, so the cut moves back to
    // before it. The length reported is still that of the whole body.
    const std::string wide = std::string(AnswerLog::kMaxBodyBytes - 1, 'x') + "中文";
    EXPECT_EQ(AnswerLog::line("%d%s", 2, wide),
              "2" + std::string(AnswerLog::kMaxBodyBytes - 1, 'x') + "...(" +
                  std::to_string(wide.size()) + " bytes)");
    // A body of exactly the limit is not cut and gets no length note.
    const std::string fits(AnswerLog::kMaxBodyBytes, 'y');
    EXPECT_EQ(AnswerLog::line("%d%s", 3, fits), "3" + fits);
}

class AnswerLogParserTest : public ParserFixture {};

TEST_F(AnswerLogParserTest, EveryAnswerIsLoggedWithItsCommandAndBody) {
    MyMsgHandler handler;
    // Code 0 is used here, so the line does not depend on the request having succeeded.
    offer(handler, Cmd::kDeleteMessages, R"({"responseCode":0})");
    EXPECT_EQ(logLineStartingWith(" cmd_main_del_message:"),
              R"( cmd_main_del_message:153---->{"responseCode":0})");
}

}  // namespace
}  // namespace tvtest
