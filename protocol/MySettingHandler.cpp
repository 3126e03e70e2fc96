/*
 * Handles four settings answers after a shared check. logFormatOf decides whether the command
 * belongs here, AnswerReader parses, logs and tests the answer, and doRes then sends an event,
 * shows a tip or goes on to onSwitches. That method turns a status text into a privacy or
 * notification record and hands it over to the listener.
 */
#include "protocol/MySettingHandler.h"

#include <rapidjson/document.h>

#include <memory>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/PrivateSetting.h"
#include "protocol/SystemSetting.h"

namespace {

constexpr int kPrivateType = 1;
constexpr int kSystemType = 2;
constexpr float kCodeSentSeconds = 1.0f;

// Fills the array from the left. "0|1|1" sets the first switch off and the next two on, and "011"
// does the same because bars are skipped. An empty field takes no place either: "1||1" sets the
// first two switches.
template <size_t N>
void parseSwitches(std::array<bool, N>& switches, const std::string& status) {
    size_t next = 0;
    for (const char c : status) {
        // Tested before the write, so a text with more characters than switches cannot run past
        // the array.
        if (next == N) return;
        if (c == '|') continue;
        switches[next++] = c == '1';
    }
}

// The null result doubles as "not ours" for doRes, so a new command needs a case both here and in
// the switch there.
const char* logFormatOf(int mainCMD) {
    switch (mainCMD) {
        case Cmd::kChangePassword:
            return "cmd_main_change_password:%d--->%s";
        case Cmd::kSettings:
            return "cmd_main_private_system_setting:%d-->%s";
        case Cmd::kPayPasswordCode:
            return "cmd_main_change_pay_pass_get_code:%d-->%s";
        case Cmd::kMobile:
            return "cmd_main_get_mobile:%d--->%s";
        default:
            return nullptr;
    }
}

}  // namespace

void MySettingHandler::ParsePrivateSetting(PrivateSetting& record, const std::string& status) {
    parseSwitches(record.flags, status);
}

void MySettingHandler::ParseSystemSetting(SystemSetting& record, const std::string& status) {
    parseSwitches(record.switches, status);
}

int MySettingHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    const char* logFormat = logFormatOf(mainCMD);
    if (!logFormat) return 0;
    rapidjson::Document doc;
    if (!AnswerReader::readThenLog(logFormat, mainCMD, body, doc)) return 1;
    if (!AnswerReader::succeeded(doc)) return 1;
    EventCenter* events = EventCenter::getInstance();
    switch (mainCMD) {
        case Cmd::kChangePassword:
            events->dispatch(kChangePwSucc);
            break;
        case Cmd::kSettings:
            onSwitches(doc);
            break;
        case Cmd::kPayPasswordCode:
            // The code request has no event; the user just sees this message.
            TipsManager::getInstance()->showMessageBox(kCodeSentText, kCodeSentSeconds);
            break;
        case Cmd::kMobile: {
            // A named local keeps the text alive while the listeners run.
            std::string mobile = getJson(doc, "mobile", "");
            events->dispatch(kGetMobileSuccess, mobile);
            break;
        }
        default:
            break;
    }
    return 1;
}

void MySettingHandler::onSwitches(const Json& root) {
    const std::string status = getJson(root, "status", "");
    // An empty status sends nothing, as it would otherwise reach the screen as a record with no
    // switch set from the answer.
    if (status.empty()) return;
    const int type = getJson(root, "type", 0);
    // The type says which record the text describes; a value other than 1 or 2, such as the 0 of a
    // missing type, sends no event.
    if (type == kPrivateType) {
        auto record = std::make_unique<PrivateSetting>();
        ParsePrivateSetting(*record, status);
        // The listener takes the record over, so nothing here may use it after the move.
        EventCenter::getInstance()->dispatch(kPrivateSetting, std::move(record));
    } else if (type == kSystemType) {
        auto record = std::make_unique<SystemSetting>();
        ParseSystemSetting(*record, status);
        EventCenter::getInstance()->dispatch(kSystemSetting, std::move(record));
    }
}
