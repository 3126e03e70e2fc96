/*
 * Feeds a MySettingHandler the answers for the switch settings, the password change, the pay
 * password code and the mobile number. The switch answers share one command: the type field picks
 * a PrivateSetting or a SystemSetting record, its status text is parsed into booleans, and the
 * record passes to the listener as an owned pointer. The other answers carry a null payload, a
 * plain string, or no event at all but a text on the screen. Failure codes are expected to show
 * the server's message and announce nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ParserFixture.h"
#include "app/EventCenter.h"
#include "protocol/Cmd.h"
#include "protocol/MySettingHandler.h"
#include "protocol/PrivateSetting.h"
#include "protocol/SystemSetting.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

using Texts = std::vector<std::string>;
using Private = std::array<bool, PrivateSetting::kSwitches>;
using System = std::array<bool, SystemSetting::kSwitches>;

// The commands the handler claims, offered with bad bodies in BadBodiesAreClaimedQuietly.
const int kCommands[] = {Cmd::kChangePassword, Cmd::kSettings, Cmd::kPayPasswordCode, Cmd::kMobile};

class MySettingHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        // The pay password code has no event in this list; its success shows only as a message.
        listen({MySettingHandler::kChangePwSucc, MySettingHandler::kPrivateSetting,
                MySettingHandler::kSystemSetting, MySettingHandler::kGetMobileSuccess});
    }

    MySettingHandler m_handler;
};

// The bar is skipped, and each other character sets the next switch, which is on only for '1'. So
// "||1x1" gives on, off, on, and "10110" equals "1|0|1|1|0". Switches without a character stay
// off, and characters beyond the last switch are ignored.
TEST_F(MySettingHandlerTest, SwitchTextsSetTheSwitchesInOrder) {
    const struct {
        const char* status;
        Private flags;
    } rows[] = {
        {"1|0|1|1|0", {true, false, true, true, false}},
        {"10110", {true, false, true, true, false}},
        {"1|1", {true, true, false, false, false}},
        {"1|1|1|1|1|1|1", {true, true, true, true, true}},
        {"||1x1", {true, false, true, false, false}},
        {"", {false, false, false, false, false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.status);
        PrivateSetting record;
        MySettingHandler::ParsePrivateSetting(record, row.status);
        EXPECT_EQ(record.flags, row.flags);
    }
    SystemSetting system;
    // A system record has two switches, so the third character has nowhere to go.
    MySettingHandler::ParseSystemSetting(system, "0|1|1");
    EXPECT_EQ(system.switches, (System{false, true}));
}

TEST_F(MySettingHandlerTest, SwitchRecordsPassToTheirListener) {
    // take hands the record over as a unique_ptr, so the listener owns it and frees it when the
    // callback ends. Type 1 makes a private record, type 2 a system record.
    offer(m_handler, Cmd::kSettings, R"({"responseCode":1,"type":1,"status":"1|0|1|1|0"})",
          take<PrivateSetting>([](std::unique_ptr<PrivateSetting> record) {
              EXPECT_EQ(record->flags, (Private{true, false, true, true, false}));
          }));
    EXPECT_EQ(events(), Texts{MySettingHandler::kPrivateSetting});
    offer(m_handler, Cmd::kSettings, R"({"responseCode":1,"type":2,"status":"0|1"})",
          take<SystemSetting>([](std::unique_ptr<SystemSetting> record) {
              EXPECT_EQ(record->switches, (System{false, true}));
          }));
    EXPECT_EQ(events(), Texts{MySettingHandler::kSystemSetting});
    // The line found is the first answer's; it holds the command number 114 and the whole body.
    EXPECT_EQ(
        logLineStartingWith("cmd_main_private_system_setting:"),
        R"(cmd_main_private_system_setting:114-->{"responseCode":1,"type":1,"status":"1|0|1|1|0"})");
}

// The status is empty, missing or an array, or the type is unknown or sent as text. The parse
// functions turn an empty text into all switches off, but the handler does not get that far:
// without a usable status it announces no record, so a listener keeps what it had.
TEST_F(MySettingHandlerTest, SwitchAnswersWithoutARecord) {
    for (const char* body :
         {R"({"responseCode":1,"type":1,"status":""})", R"({"responseCode":1,"type":2})",
          R"({"responseCode":1,"type":3,"status":"1|1"})",
          R"({"responseCode":1,"type":"1","status":"1|1"})",
          R"({"responseCode":1,"type":1,"status":[1,1]})"}) {
        SCOPED_TRACE(body);
        offer(m_handler, Cmd::kSettings, body);
        EXPECT_TRUE(events().empty());
        EXPECT_EQ(shownMessage(), "");
    }
    offer(m_handler, Cmd::kSettings,
          R"({"responseCode":0,"responseMsg":"later","type":1,"status":"1"})");
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "later");
}

// Nobody takes the record: the parser frees it (the leak checker would report it otherwise).
TEST_F(MySettingHandlerTest, ARecordNobodyListensForIsFreed) {
    // SetUp registered listeners for both events, so they have to go first; otherwise one of them
    // would receive the record.
    EventCenter::getInstance()->removeListener(MySettingHandler::kPrivateSetting);
    EventCenter::getInstance()->removeListener(MySettingHandler::kSystemSetting);
    offer(m_handler, Cmd::kSettings, R"({"responseCode":1,"type":1,"status":"1"})");
    offer(m_handler, Cmd::kSettings, R"({"responseCode":1,"type":2,"status":"1"})");
    EXPECT_TRUE(events().empty());
}

TEST_F(MySettingHandlerTest, PasswordCodeAndMobileAnswers) {
    offer(m_handler, Cmd::kChangePassword, R"({"responseCode":1})",
          [](void* data) { EXPECT_EQ(data, nullptr); });
    EXPECT_EQ(events(), Texts{MySettingHandler::kChangePwSucc});
    // The server's text must come through byte for byte, including characters outside ASCII.
    offer(m_handler, Cmd::kChangePassword, R"({"responseCode":0,"responseMsg":"旧密码错误"})");
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "旧密码错误");

    // On success the handler shows its own fixed text and ignores the server's responseMsg; on
    // failure it shows the server's text.
    offer(m_handler, Cmd::kPayPasswordCode, R"({"responseCode":1,"responseMsg":"ignored"})");
    EXPECT_EQ(shownMessage(), MySettingHandler::kCodeSentText);
    EXPECT_TRUE(events().empty());
    offer(m_handler, Cmd::kPayPasswordCode, R"({"responseCode":0,"responseMsg":"too often"})");
    EXPECT_EQ(shownMessage(), "too often");

    offer(m_handler, Cmd::kMobile, R"({"responseCode":1,"mobile":"13800000057"})",
          with<std::string>([](const std::string& mobile) { EXPECT_EQ(mobile, "13800000057"); }));
    EXPECT_EQ(events(), Texts{MySettingHandler::kGetMobileSuccess});
    // A mobile sent as a number is not converted to digits but reads as an empty string, so
    // listeners have to expect one.
    offer(m_handler, Cmd::kMobile, R"({"responseCode":1,"mobile":13800000057})",
          with<std::string>([](const std::string& mobile) { EXPECT_EQ(mobile, ""); }));
    offer(m_handler, Cmd::kMobile, R"({"responseCode":2,"responseMsg":"unbound"})");
    // Covers only the failure just offered; the success before it does not count, since each offer
    // starts a new list.
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "unbound");
}

// Includes neighbouring pay password commands: only the code request belongs to this handler,
// while checking the code and setting the password must return 0.
TEST_F(MySettingHandlerTest, OtherCommandsAreLeftToTheOtherParsers) {
    for (const int mainCMD : {0, Cmd::kShopComments, Cmd::kDiaryDetail, Cmd::kCheckPayPasswordCode,
                              Cmd::kSetPayPassword, Cmd::kHasPayPassword})
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"responseCode":1})"), 0) << mainCMD;
}

TEST_F(MySettingHandlerTest, BadBodiesAreClaimedQuietly) {
    expectClaimedQuietly(m_handler, kCommands);
}

// The two settings answers go out under the same command, and only the type inside the body
// decides which record and event come of them.
TEST_F(MySettingHandlerTest, TheDemoServersSettingsAreComplete) {
    offer(m_handler, Cmd::kSettings, demoAnswer("114-privacy-settings"),
          take<PrivateSetting>([](std::unique_ptr<PrivateSetting> record) {
              EXPECT_EQ(record->flags, (Private{true, true, true, true, false}));
          }));
    EXPECT_EQ(events(), Texts{MySettingHandler::kPrivateSetting});
    offer(m_handler, Cmd::kSettings, demoAnswer("114-system-settings"),
          take<SystemSetting>([](std::unique_ptr<SystemSetting> record) {
              EXPECT_EQ(record->switches, (System{true, false}));
          }));
    EXPECT_EQ(events(), Texts{MySettingHandler::kSystemSetting});
    offer(m_handler, Cmd::kChangePassword, demoAnswer("113-change-password"));
    EXPECT_EQ(events(), Texts{MySettingHandler::kChangePwSucc});
    offer(m_handler, Cmd::kPayPasswordCode, demoAnswer("140-pay-password-code"));
    EXPECT_EQ(shownMessage(), MySettingHandler::kCodeSentText);
    offer(m_handler, Cmd::kMobile, demoAnswer("156-mobile"),
          with<std::string>([](const std::string& mobile) { EXPECT_EQ(mobile, "13800000057"); }));
    EXPECT_EQ(events(), Texts{MySettingHandler::kGetMobileSuccess});
}

}  // namespace
}  // namespace tvtest
