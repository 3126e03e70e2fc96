/*
 * Reads the two home page answers and announces them as lists, one of picture addresses and one of
 * item pointers. The paths differ in how they fail: a bad banner answer is dropped quietly, while
 * an unreadable fan-show answer brings up a message box. A successful fan-show answer also updates
 * the system time in the shared user data before its items go out.
 */
#include "protocol/FirstPageHandler.h"

#include <rapidjson/document.h>

#include <memory>

#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "platform/engine/Log.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/MainPageItem.h"
#include "protocol/ResponseJson.h"

namespace {

// A banner entry is [picture URL, caption, ...]; anything else carries no picture.
bool bannerUrl(const rapidjson::Value& entry, std::string& url) {
    // The entry needs two elements although only the first is used: ["a.png"] is skipped, while
    // ["a.png", "x"] gives "a.png".
    if (!entry.IsArray() || entry.Size() < 2) return false;
    const rapidjson::Value& first = entry[0];
    if (!first.IsString() || first.GetStringLength() == 0) return false;
    url.assign(first.GetString(), first.GetStringLength());
    return true;
}

}  // namespace

int FirstPageHandler::doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string&) {
    if (mainCMD == Cmd::kBanners) {
        onBroadcast(toString(body));
        return 1;
    }
    if (mainCMD == Cmd::kFanShows) {
        onFirstPageImages(subCMD, toString(body));
        return 1;
    }
    return 0;
}

// A failed banner answer leaves the banner as it is, without a word.
void FirstPageHandler::onBroadcast(const std::string& text) {
    tv::Log::info("cmd_main_broadcast:%d-->%s", Cmd::kBanners, text.c_str());
    rapidjson::Document doc;
    // The order matters: the response code is asked for only once the text has parsed to an
    // object.
    if (!dataToDoc(text, doc) || !doc.IsObject() || ResponseJson::responseCode(doc) != 1) return;
    const Json* ads = ResponseJson::array(doc, "ads");
    // A missing list leaves the banner alone, but an empty one, or one without a usable entry, is
    // still dispatched as an empty list.
    if (!ads) return;
    BannerList urls;
    for (const Json& entry : ads->GetArray()) {
        std::string url;
        if (bannerUrl(entry, url)) urls.push_back(std::move(url));
    }
    EventCenter::getInstance()->dispatch(kBroadcastSuccess, urls);
}

void FirstPageHandler::onFirstPageImages(int subCMD, const std::string& text) {
    tv::Log::info("cmd_main_firstPageImg:%d->%s", Cmd::kFanShows, text.c_str());
    rapidjson::Document doc;
    if (!dataToDoc(text, doc) || !doc.IsObject()) {
        TipsManager::getInstance()->showMessageBox(kFanShowFailText, kFanShowFailSeconds);
        return;
    }
    if (!AnswerReader::succeeded(doc)) return;
    const std::string systemTime = getJson(doc, "systemTime", "");
    // Set before the dispatch, so listeners find the same time in the user data as in the items.
    DataCenter::getInstance()->m_systemTime = systemTime;
    // This list owns the items, while the dispatched one holds bare pointers to them. Each item
    // has its own allocation, so the pointers stay valid as the list grows. They die when this
    // method returns, so a listener must copy what it wants to keep.
    std::vector<std::unique_ptr<MainPageItem>> owned;
    MainPageList items;
    if (const Json* orders = ResponseJson::array(doc, "orderData")) {
        for (const Json& entry : orders->GetArray()) {
            if (!entry.IsObject()) continue;
            owned.push_back(std::make_unique<MainPageItem>());
            readItem(entry, subCMD, systemTime, *owned.back());
            items.push_back(owned.back().get());
        }
    }
    // Also runs without "orderData" or with no usable entry, so listeners then get an empty list.
    EventCenter::getInstance()->dispatch(kFirstPageImages, items);
}

void FirstPageHandler::readItem(const Json& entry, int subCMD, const std::string& systemTime,
                                MainPageItem& item) {
    item.bStarIcon = getJson(entry, "bStarIcon", 3);
    item.collocationImageUrl = getJson(entry, "collocationImageUrl", "");
    item.photo = getJson(entry, "photo", "");
    item.nick_name = getJson(entry, "nick_name", "");
    item.followers = getJson(entry, "followers", 0);
    // Taken from the request, not the entry, so a listener can tell which request the item
    // answers.
    item.subCMD = subCMD;
    item.orderId = getJson(entry, "orderId", "");
    item.base_info_id = getJson(entry, "base_info_id", 0);
    // The count is reduced to a flag: 0 or a missing member gives false, 5 gives true.
    item.sendFlowers = getJson(entry, "sendFlowersCount", 0) != 0;
    item.systemTime = systemTime;
}
