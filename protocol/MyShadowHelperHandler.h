#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class MyShadowHelperInfo;

// The shadow bound to the logged-in user (901), announced bound or not. The record lives only
// during the dispatch.
class MyShadowHelperHandler : public IHandler {
public:
    static constexpr EventKey<MyShadowHelperInfo> kMyShadowHelperSuccess{"MY_SHADOWHELPER_SUCCESS"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    static void onMyShadow(const Json& root);
};
