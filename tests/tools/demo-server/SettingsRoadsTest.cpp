/*
 * Reads and submits a user's switches through one command and checks that they are kept per user
 * and per type. Each answer is reduced to a short string, so a test can compare type and status at
 * once.
 */
#include <string>

#include "DemoServerHarness.h"
#include "protocol/Cmd.h"

namespace demotest {
namespace {

class SettingsRoads : public DemoServerTest {
protected:
    // The switch answer's type and status, "" for a refusal.
    std::string switches(const std::string& json) {
        const rapidjson::Document answer = answerOf(postBf(Cmd::kSettings, json));
        if (responseCode(answer) != 1) return "";
        // Type 1 with status 1|1|1|1|0 becomes "1 1|1|1|1|0"; no accepted answer can be empty, so
        // "" stays free for refusals.
        return std::to_string(answer["type"].GetInt()) + " " + answer["status"].GetString();
    }
};

TEST_F(SettingsRoads, EachKindOfSwitchesIsAnsweredWithItsOwnRecord) {
    EXPECT_EQ(switches(R"({"type":1,"userId":57})"), "1 1|1|1|1|0");
    EXPECT_EQ(switches(R"({"type":2,"userId":57})"), "2 1|0");
}

TEST_F(SettingsRoads, ASubmissionIsKeptForTheUser) {
    EXPECT_EQ(switches(R"({"status":"0|1","type":2,"userId":57,"action":"submit"})"), "2 0|1");
    EXPECT_EQ(switches(R"({"status":"0|0|1|1","type":1,"userId":57,"action":"submit"})"),
              "1 0|0|1|1");
    // There is no action in this request, so its 1|1 is ignored.
    EXPECT_EQ(switches(R"({"status":"1|1","type":2,"userId":57})"), "2 0|1")
        << "a question changes nothing and gets what was submitted";
    EXPECT_EQ(switches(R"({"type":1,"userId":57})"), "1 0|0|1|1");
    EXPECT_EQ(switches(R"({"type":2,"userId":58})"), "2 1|0") << "another user's are their own";
}

TEST_F(SettingsRoads, AnUnknownKindIsRefused) {
    // An unknown number, a missing type and a type that is no number are all refused.
    EXPECT_EQ(switches(R"({"type":3,"userId":57})"), "");
    EXPECT_EQ(switches(R"({"userId":57})"), "");
    EXPECT_EQ(switches(R"({"type":"x","userId":57})"), "");
}

}  // namespace
}  // namespace demotest
