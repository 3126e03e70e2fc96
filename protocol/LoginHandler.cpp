/*
 * Turns the answers of login, registration and password reset into events, tips or a follow-up
 * request. doRes() finds the command's route, parses the body and takes a result from it; for a
 * login, onLogin() may then change that result and fill the user state. The route's two keys
 * finally decide what is announced.
 */
#include "protocol/LoginHandler.h"

#include <rapidjson/document.h>

#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/StoreKeys.h"
#include "app/TipsManager.h"
#include "platform/engine/KeyValueStore.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"

const LoginHandler::Route* LoginHandler::routeFor(int mainCMD) {
    // Login has one key for success and failure, so its listeners must look at the code. The table
    // is static, so returned pointers stay valid.
    static const Route kRoutes[] = {
        {Cmd::kLogin, Cmd::kLogin, "cmd_main_login:%d->%s", Envelope::kByEdition, &kLoginResult,
         &kLoginResult},
        {Cmd::kRegisterCode, Cmd::kRegisterCode, "cmd_main_zhuce_get_yanzheng:%d->%s",
         Envelope::kPlatform, &kGetYanzhengSucc, &kGetYanzhengFail},
        {Cmd::kRegisterCodeAgain, Cmd::kRegisterCode, "cmd_main_zhuce_get_yanzheng:%d->%s",
         Envelope::kPlatform, &kGetYanzhengSucc, &kGetYanzhengFail},
        {Cmd::kRegister, Cmd::kRegister, "cmd_main_zhuce_submit_yanzheng:%d->%s",
         Envelope::kPlatform, &kSendYanzheng, nullptr},
        {Cmd::kResetCode, Cmd::kResetCode, "cmd_main_forget_get_yanzheng:%d->%s",
         Envelope::kByEdition, &kGetYanzhengSucc, nullptr},
        {Cmd::kResetPassword, Cmd::kResetPassword, "cmd_main_forget_submit_yanzheng:%d->%s",
         Envelope::kByEdition, &kSendYanzheng, nullptr},
        {Cmd::kCheckCode, Cmd::kCheckCode, "cmd_main_zhuce_comparison_yanzhengma:%d->%s",
         Envelope::kPlatform, nullptr, nullptr},
    };
    for (const Route& route : kRoutes) {
        if (route.mainCMD == mainCMD) return &route;
    }
    return nullptr;
}

int LoginHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    const Route* route = routeFor(mainCMD);
    // An unknown command gives 0; a known one gives 1 even when its body cannot be read.
    if (!route) return 0;
    rapidjson::Document doc;
    if (!AnswerReader::readThenLog(route->logFormat, route->loggedCMD, body, doc)) return 1;
    ResponseResult result = ResponseJson::resultOf(doc, route->envelope);
    // Must precede the test of the code: onLogin() may rewrite it, and listeners of the login
    // event then find the user state filled.
    if (mainCMD == Cmd::kLogin) onLogin(doc, result);
    EventCenter* events = EventCenter::getInstance();
    if (result.code == 1) {
        if (route->success) {
            events->dispatch(*route->success, result);
        } else {
            NetHttp::getInstance()->send("", Cmd::kRegister, "");
        }
        return 1;
    }
    if (route->failure) {
        events->dispatch(*route->failure, result);
    } else {
        TipsManager::getInstance()->showFail(result.message);
    }
    return 1;
}

void LoginHandler::onLogin(const Json& root, ResponseResult& result) {
    const bool userEdition = !isMingrenEdition();
    // In the user edition any non-zero code counts as success: 3 becomes 1, 0 stays 0. In the
    // other edition only 1 gets past the next line.
    if (userEdition) result.code = result.code != 0 ? 1 : 0;
    if (result.code != 1) return;
    DataCenter* user = DataCenter::getInstance();
    user->setUserID(getJson(root, "userId", 0));
    user->m_isSelf = getJson(root, "isSelf", 1);
    user->m_subId = getJson(root, "subId", 0);
    // Cleared first so that rights of an earlier login do not pile up; entries that are not
    // integers are skipped.
    user->m_authority.clear();
    if (const Json* rights = ResponseJson::array(root, "authority")) {
        for (const Json& entry : rights->GetArray()) {
            if (entry.IsInt()) user->m_authority.push_back(entry.GetInt());
        }
    }
    if (userEdition) {
        result.message = getJson(root, "data", "10");
        static const Json kMissing;
        const Json* data = ResponseJson::object(root, "data");
        // An answer without the platform's id keeps the one the app server gave.
        user->setUserID(getJson(data ? *data : kMissing, "uId", user->m_userId));
        user->m_isSelf = 1;
    }
    // Stored only after both id sources were applied, so the platform's id wins when present.
    tv::KeyValueStore::getInstance()->setInteger(StoreKeys::kUserId, user->m_userId);
    user->m_isLogin = true;
}
