/*
 * Serves a shop page and its fan shows, each with its own reader chosen from a route table by
 * command. onShopInfo gathers the photos, the shop object and the viewer's members into one
 * record, with readShop filling the shop part. onShopFans collects a list through readFans. Both
 * stop without an event on a refusal, and otherwise dispatch the same local object under two keys,
 * one after the other.
 */
#include "protocol/StarShopHandler.h"

#include <rapidjson/document.h>

#include <cstdint>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/MingxingShopInfo.h"
#include "protocol/ResponseJson.h"

int StarShopHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    // A new answer needs a row here with its command, log format and reader; the reader receives
    // the parsed root.
    static const AnswerReader::Route kRoutes[] = {
        {Cmd::kShopPage, "cmd_main_mingxingshop:%d-->%s", &onShopInfo},
        {Cmd::kShopFanShows, "cmd_main_mingxingFans:%d-->%s", &onShopFans},
    };
    return AnswerReader::dispatch(kRoutes, mainCMD, body);
}

void StarShopHandler::onShopInfo(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    MingxingShopInfo info;
    ResponseJson::forEachObject(ResponseJson::array(root, "shopShows"), [&info](const Json& entry) {
        MingxingShopInfo::PhotoInfo photo;
        photo.id = static_cast<int16_t>(getJson(entry, "id", 0));
        photo.imageUrl = getJson(entry, "imageUrl", "");
        info.shopShows.push_back(photo);
    });
    // Without the shop object its members keep the record's own defaults, and the event still goes
    // out with the photos.
    if (const Json* shop = ResponseJson::object(root, "shopinfo")) readShop(*shop, info);
    // These two come from the root of the answer, not from the shop object, so they are read even
    // when the shop is missing.
    info.isFans = getJson(root, "isFans", 0);
    info.systemTime = getJson(root, "systemTime", "no time");
    // The second dispatch starts from the object the first one used, so the record has to be
    // complete before either.
    EventCenter::getInstance()->dispatch(kMingXingShopInfo, info);
    EventCenter::getInstance()->dispatch(kDarenInfoBack, info);
}

void StarShopHandler::readShop(const Json& shop, MingxingShopInfo& info) {
    // The shared members come from the base reader; the lines below add those specific to this
    // page.
    info.readShopBase(shop);
    info.orderCount = getJson(shop, "orderCount", 0);
    info.name = getJson(shop, "name", "");
    info.score = getJson(shop, "scorce", 0.0f);
    info.majorStyle = getJson(shop, "majorStyle", "");
    info.slogan = getJson(shop, "slogan", "no note");
}

void StarShopHandler::onShopFans(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    FansList list;
    ResponseJson::forEachObject(ResponseJson::array(root, "fansShowList"),
                                [&list](const Json& entry) { list.push_back(readFans(entry)); });
    EventCenter::getInstance()->dispatch(kMingXingFansList, list);
    EventCenter::getInstance()->dispatch(kDarenFansList, list);
}

// Returns a filled copy for the list; absent numbers become 0 and absent texts empty.
MingxingFans::FansInfo StarShopHandler::readFans(const Json& entry) {
    MingxingFans::FansInfo fans;
    fans.nick_name = getJson(entry, "nick_name", "");
    fans.photo = getJson(entry, "photo", "");
    fans.collocationImageUrl = getJson(entry, "collocationImageUrl", "");
    fans.flowersCount = getJson(entry, "flowersCount", 0);
    fans.orderId = getJson(entry, "orderId", "");
    fans.applyer = getJson(entry, "applyer", 0);
    fans.isflowers = getJson(entry, "isflowers", 0);
    return fans;
}
