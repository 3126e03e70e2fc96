#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"
#include "protocol/ResponseJson.h"

class ResponseResult;

// Answers of login, the SMS codes of registration and password reset, and their submissions.
// A successful login writes the login state into the user state and the stored user id. Every
// ResponseResult it announces lives during the dispatch only.
class LoginHandler : public IHandler {
public:
    // Event names; each carries a ResponseResult*.
    static constexpr EventKey<ResponseResult> kLoginResult{"LOGIN_RESULT"};  // also on failure
    static constexpr EventKey<ResponseResult> kGetYanzhengSucc{"ZHUCE_GETYANZHENG_SUCC"};
    static constexpr EventKey<ResponseResult> kGetYanzhengFail{"ZHUCE_GETYANZHENG_FAIL"};
    static constexpr EventKey<ResponseResult> kSendYanzheng{"ZHUCE_SENDYANZHENG"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;
    using Envelope = ResponseJson::Envelope;

    struct Route {
        int mainCMD;
        int loggedCMD;
        const char* logFormat;
        Envelope envelope;
        const EventKey<ResponseResult>* success;  // null: the answer sends the next request
        const EventKey<ResponseResult>* failure;  // null: the failure text is shown
    };

    static const Route* routeFor(int mainCMD);
    static void onLogin(const Json& root, ResponseResult& result);
};
