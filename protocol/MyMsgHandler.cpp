/*
 * Turns the four kinds of system message answers into events. doRes() routes by command to a
 * reader, which drops failed answers without an event and otherwise fills a record and dispatches
 * it. Ownership differs by reader: the counts are moved to the listener, while pages and details
 * are locals that end with the call.
 */
#include "protocol/MyMsgHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/MessageVo.h"
#include "protocol/MsgCountInfo.h"
#include "protocol/ResponseJson.h"

namespace {

using Json = rapidjson::Value;

EventCenter& events() { return *EventCenter::getInstance(); }

}  // namespace

int MyMsgHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    static const AnswerReader::Route kRoutes[] = {
        {Cmd::kMessageCounts, "cmd_main_myallmsg:%d--->%s", &onMsgCount},
        {Cmd::kMessages, " cmd_main_query_message:%d---->%s", &onMessagePage},
        {Cmd::kDeleteMessages, " cmd_main_del_message:%d---->%s", &onDeleteMessage},
        {Cmd::kMessageDetail, "cmd_main_query_message_info:%d---->%s", &onMessageInfo},
    };
    return AnswerReader::dispatch(kRoutes, mainCMD, body);
}

void MyMsgHandler::onMsgCount(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    auto counts = std::make_unique<MsgCountInfo>();
    counts->myColMsgCount = getJson(root, "myColMsgCount", 0);
    counts->myAccountMsgCount = getJson(root, "myAccountMsgCount", 0);
    counts->mySystemMsgCount = getJson(root, "mySystemMsgCount", 0);
    // The listener owns the record from here on, so counts must not be used after the move.
    events().dispatch(kMsgCounts, std::move(counts));
}

void MyMsgHandler::onMessagePage(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    MessageList messages;
    // If either level is absent, the empty list is still dispatched, so a listener can tell an
    // empty page from a failure, which sends nothing.
    const Json* info = ResponseJson::object(root, "sysInfoList");
    if (const Json* list = info ? ResponseJson::array(*info, "list") : nullptr) {
        messages.reserve(list->Size());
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
    // Passed without a move: the vector frees its messages on return, so listeners must copy what
    // they keep.
    events().dispatch(kMessagePage, messages);
}

void MyMsgHandler::onDeleteMessage(const Json& root) {
    if (AnswerReader::succeeded(root)) events().dispatch(kDelMyMessageSuccess);
}

void MyMsgHandler::onMessageInfo(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    // This answer names its fields differently: the text goes to detail and "datetime" to
    // createDate. The members message and status keep their defaults here, so status 0 does not
    // show that the message is unread.
    MessageVo message;
    message.detail = getJson(root, "sysInfoMsg", "");
    message.id = getJson(root, "id", 0);
    message.createDate = getJson(root, "datetime", "");
    message.type = getJson(root, "type", 0);
    events().dispatch(kQueryMessageInfoSuccess, message);
}
