#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class MessageVo;
class MsgCountInfo;

// The user's system messages: the my page's counts (104), a page of messages (152), deleting
// messages (153) and one message's detail (1053). Only the counts pass to the listener; the rest
// lives only during the dispatch.
class MyMsgHandler : public IHandler {
public:
    using MessageList = std::vector<std::unique_ptr<MessageVo>>;

    // One name for two answers: the my page's counts (104, handed over) and a page of messages
    // (152). Each listener takes its own kind through its key; the other kind does not reach it.
    static constexpr const char* kMyAllMsg = "MY_ALLMSG";
    static constexpr HandOverKey<MsgCountInfo> kMsgCounts{kMyAllMsg};
    static constexpr EventKey<MessageList> kMessagePage{kMyAllMsg};
    static constexpr EventKey<void> kDelMyMessageSuccess{"DEL_MY_MESSAGE_SUCCESS"};  // no data
    static constexpr EventKey<MessageVo> kQueryMessageInfoSuccess{"QUERY_MESSAGE_INFO_SUCCESS"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    static void onMsgCount(const Json& root);
    static void onMessagePage(const Json& root);
    static void onDeleteMessage(const Json& root);
    static void onMessageInfo(const Json& root);
};
