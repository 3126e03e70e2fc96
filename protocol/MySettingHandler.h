#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class PrivateSetting;
class SystemSetting;

// Answers of the settings: password change, the privacy and notification switches, the SMS code
// for the pay password and the bound mobile number.
class MySettingHandler : public IHandler {
public:
    // Event names and their data.
    static constexpr EventKey<void> kChangePwSucc{"CHANGE_PW_SUCC"};
    // PrivateSetting* / SystemSetting*, handed to the listener, which deletes it.
    static constexpr HandOverKey<PrivateSetting> kPrivateSetting{"PRIVATE_SETTING"};
    static constexpr HandOverKey<SystemSetting> kSystemSetting{"SYSTEM_SETTING"};
    static constexpr EventKey<std::string> kGetMobileSuccess{"GET_MOBILE_SUCCESS"};
    static constexpr const char* kCodeSentText = "验证码已发送，请查收";

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

    // Every character but "|" sets the next switch ("1" on, anything else off) until all are
    // set or the text ends; the rest stay off.
    static void ParsePrivateSetting(PrivateSetting& record, const std::string& status);
    static void ParseSystemSetting(SystemSetting& record, const std::string& status);

private:
    using Json = rapidjson::Value;

    static void onSwitches(const Json& root);
};
