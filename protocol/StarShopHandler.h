#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"
#include "protocol/MingxingFans.h"

class MingxingShopInfo;

// A celebrity's or stylist's shop page (230) and its fan shows (231). Each answer is announced
// twice, to the celebrity and to the stylist page, with the same record, which lives only during
// the two dispatches.
class StarShopHandler : public IHandler {
public:
    using FansList = std::vector<MingxingFans::FansInfo>;

    static constexpr EventKey<MingxingShopInfo> kMingXingShopInfo{"MING_XING_SHOPINFO"};
    static constexpr EventKey<MingxingShopInfo> kDarenInfoBack{"DAREN_INFO_BACK"};
    static constexpr EventKey<FansList> kMingXingFansList{"MING_XING_FANSLIST"};
    static constexpr EventKey<FansList> kDarenFansList{"DAREN_FANS_LIST"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    static void onShopInfo(const Json& root);
    static void readShop(const Json& shop, MingxingShopInfo& info);
    static void onShopFans(const Json& root);
    static MingxingFans::FansInfo readFans(const Json& entry);
};
