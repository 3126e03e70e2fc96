#include "protocol/StarShopHandler.h"

#include <rapidjson/document.h>

#include <cstdint>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "protocol/AnswerLog.h"
#include "protocol/MingxingShopInfo.h"
#include "protocol/ResponseJson.h"

namespace {

bool succeeded(const rapidjson::Value& root) {
    if (ResponseJson::responseCode(root) == 1) return true;
    TipsManager::getInstance()->showFail(ResponseJson::responseMsg(root));
    return false;
}

}  // namespace

int StarShopHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    const char* format = mainCMD == kShopInfoCMD   ? "cmd_main_mingxingshop:%d-->%s"
                         : mainCMD == kShopFansCMD ? "cmd_main_mingxingFans:%d-->%s"
                                                   : nullptr;
    if (!format) return 0;
    const std::string text = toString(body);
    AnswerLog::write(format, mainCMD, text);
    rapidjson::Document doc;
    if (!dataToDoc(text, doc) || !doc.IsObject()) return 1;
    if (mainCMD == kShopInfoCMD) {
        onShopInfo(doc);
    } else {
        onShopFans(doc);
    }
    return 1;
}

void StarShopHandler::onShopInfo(const Json& root) {
    if (!succeeded(root)) return;
    MingxingShopInfo info;
    ResponseJson::forEachObject(ResponseJson::array(root, "shopShows"), [&info](const Json& entry) {
        MingxingShopInfo::PhotoInfo photo;
        photo.id = static_cast<int16_t>(getJson(entry, "id", 0));
        photo.imageUrl = getJson(entry, "imageUrl", "");
        info.shopShows.push_back(photo);
    });
    if (const Json* shop = ResponseJson::object(root, "shopinfo")) readShop(*shop, info);
    info.isFans = getJson(root, "isFans", 0);
    info.systemTime = getJson(root, "systemTime", "no time");
    EventCenter::getInstance()->dispatchEvent(kMingXingShopInfo, &info);
    EventCenter::getInstance()->dispatchEvent(kDarenInfoBack, &info);
}

void StarShopHandler::readShop(const Json& shop, MingxingShopInfo& info) {
    info.reply_longer = getJson(shop, "reply_longer", 0);
    info.operation_longer = getJson(shop, "operation_longer", 0);
    info.fansCount = getJson(shop, "fansCount", 0);
    info.orderCount = getJson(shop, "orderCount", 0);
    info.price = getJson(shop, "price", 0.0f);
    info.name = getJson(shop, "name", "");
    info.photo = getJson(shop, "photo", "");
    info.score = getJson(shop, "scorce", 0.0f);
    info.majorStyle = getJson(shop, "majorStyle", "");
    info.slogan = getJson(shop, "slogan", "no note");
    info.formerly = getJson(shop, "formerly", "");
}

void StarShopHandler::onShopFans(const Json& root) {
    if (!succeeded(root)) return;
    FansList list;
    ResponseJson::forEachObject(ResponseJson::array(root, "fansShowList"),
                                [&list](const Json& entry) { list.push_back(readFans(entry)); });
    EventCenter::getInstance()->dispatchEvent(kMingXingFansList, &list);
    EventCenter::getInstance()->dispatchEvent(kDarenFansList, &list);
}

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
