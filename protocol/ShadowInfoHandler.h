#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class ShadowInfo;

// A shadow's profile with a page of reviews (904) and a binding asked from the profile (905,
// sub-command 17). What it announces lives only during the dispatch.
class ShadowInfoHandler : public IHandler {
public:
    static constexpr int kFromProfileSubCMD = 17;

    static constexpr EventKey<ShadowInfo> kShadowInfoSuccess{"SHADOWINFO_SUCCESS"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    static void onShadowInfo(const Json& root);
    static void readReviews(const Json& root, ShadowInfo& info);
};
