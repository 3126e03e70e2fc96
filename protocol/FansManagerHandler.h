#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class FansManager;

class FansSingle;

// A page of the owner's fan shows on the fans management page (236). The page lives only
// during the dispatch.
class FansManagerHandler : public IHandler {
public:
    static constexpr EventKey<FansManager> kFansManagerBack{"FANS_MANAGER_BACK"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    static void onFansManager(const Json& root);
    static FansSingle readShow(const Json& entry);
};
