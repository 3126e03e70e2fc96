#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class MainPageItem;

// Answers of the home page: the banner pictures (219) and a page of fan shows (220). What it
// announces lives only during the dispatch.
class FirstPageHandler : public IHandler {
public:
    using BannerList = std::vector<std::string>;
    using MainPageList = std::vector<MainPageItem*>;

    static constexpr EventKey<BannerList> kBroadcastSuccess{"BROADCAST_SUCCESS"};
    static constexpr EventKey<MainPageList> kFirstPageImages{"FIRST_PAGE_IMAGES"};
    static constexpr const char* kFanShowFailText = "粉丝秀数据请求失败";
    static constexpr float kFanShowFailSeconds = 1.0f;

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    static void onBroadcast(const std::string& text);
    static void onFirstPageImages(int subCMD, const std::string& text);
    static void readItem(const Json& entry, int subCMD, const std::string& systemTime,
                         MainPageItem& item);
};
