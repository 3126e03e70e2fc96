#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class PinglunMgrInfo;

// A page of the comments a shop received (112). The page lives only during the dispatch.
class PinglunMgrHandler : public IHandler {
public:
    using CommentList = std::vector<PinglunMgrInfo>;

    static constexpr EventKey<CommentList> kPingLunMgrList{"PING_LUN_MGRLIST"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    static void onPinglunList(const Json& root);
    static PinglunMgrInfo readComment(const Json& entry);
};
