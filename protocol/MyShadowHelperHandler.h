#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "protocol/IHandler.h"

// The shadow bound to the logged-in user (901), announced bound or not. The record lives only
// during the dispatch.
class MyShadowHelperHandler : public IHandler {
public:
    static constexpr const char* kMyShadowHelperSuccess =
        "MY_SHADOWHELPER_SUCCESS";  // MyShadowHelperInfo*

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    static void onMyShadow(const Json& root);
};
