#include "protocol/MyMsgHandler.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <iterator>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "protocol/AnswerLog.h"
#include "protocol/MessageVo.h"
#include "protocol/MsgCountInfo.h"
#include "protocol/ResponseJson.h"

namespace {

using Json = rapidjson::Value;

struct Route {
    int mainCMD;
    const char* logFormat;
    void (*answer)(const Json& root);
};

bool succeeded(const Json& root) {
    if (ResponseJson::responseCode(root) == 1) return true;
    TipsManager::getInstance()->showFail(ResponseJson::responseMsg(root));
    return false;
}

EventCenter& events() { return *EventCenter::getInstance(); }

}  // namespace

int MyMsgHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    static const Route kRoutes[] = {
        {kMsgCountCMD, "cmd_main_myallmsg:%d--->%s", &onMsgCount},
        {kMessagePageCMD, " cmd_main_query_message:%d---->%s", &onMessagePage},
        {kDeleteMessageCMD, " cmd_main_del_message:%d---->%s", &onDeleteMessage},
        {kMessageInfoCMD, "cmd_main_query_message_info:%d---->%s", &onMessageInfo},
    };
    const auto route = std::find_if(std::begin(kRoutes), std::end(kRoutes),
                                    [mainCMD](const Route& r) { return r.mainCMD == mainCMD; });
    if (route == std::end(kRoutes)) return 0;
    const std::string text = toString(body);
    AnswerLog::write(route->logFormat, mainCMD, text);
    rapidjson::Document doc;
    if (dataToDoc(text, doc) && doc.IsObject()) route->answer(doc);
    return 1;
}

void MyMsgHandler::onMsgCount(const Json& root) {
    if (!succeeded(root)) return;
    auto counts = std::make_unique<MsgCountInfo>();
    counts->myColMsgCount = getJson(root, "myColMsgCount", 0);
    counts->myAccountMsgCount = getJson(root, "myAccountMsgCount", 0);
    counts->mySystemMsgCount = getJson(root, "mySystemMsgCount", 0);
    events().dispatchHandOver(kMyAllMsg, std::move(counts));
}

void MyMsgHandler::onMessagePage(const Json& root) {
    if (!succeeded(root)) return;
    MessageList messages;
    const Json* info = ResponseJson::object(root, "sysInfoList");
    if (const Json* list = info ? ResponseJson::array(*info, "list") : nullptr) {
        for (const Json& entry : list->GetArray()) {
            auto message = std::make_unique<MessageVo>();
            message->id = getJson(entry, "id", 0);
            message->createDate = getJson(entry, "createDate", "");
            message->message = getJson(entry, "message", "");
            message->type = getJson(entry, "type", 0);
            message->status = getJson(entry, "status", 0);
            messages.push_back(std::move(message));
        }
    }
    events().dispatchEvent(kMyAllMsg, &messages);
}

void MyMsgHandler::onDeleteMessage(const Json& root) {
    if (succeeded(root)) events().dispatchEvent(kDelMyMessageSuccess);
}

void MyMsgHandler::onMessageInfo(const Json& root) {
    if (!succeeded(root)) return;
    MessageVo message;
    message.detail = getJson(root, "sysInfoMsg", "");
    message.id = getJson(root, "id", 0);
    message.createDate = getJson(root, "datetime", "");
    message.type = getJson(root, "type", 0);
    events().dispatchEvent(kQueryMessageInfoSuccess, &message);
}
