#include "protocol/MingrenInfoManagerHandler.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "protocol/AnswerLog.h"
#include "protocol/MingrenInfoRes.h"
#include "protocol/ResponseJson.h"
#include "protocol/ResponseResult.h"

namespace {

// A price sent as a number, in whole units cut towards zero; 0 when it is none or does not fit.
int wholePrice(const rapidjson::Value& value) {
    const float price = getJson(value, "price", 0.0f);
    if (!(price > -2147483648.0f && price < 2147483648.0f)) return 0;
    return static_cast<int>(price);
}

}  // namespace

int MingrenInfoManagerHandler::doRes(int mainCMD, int, std::vector<char>* body,
                                     const std::string&) {
    const char* format = mainCMD == kMingrenInfoCMD   ? "cmd_main_myinfo:%d-->%s"
                         : mainCMD == kMingrenSaveCMD ? "cmd_main_save_myinfo:%d-->%s"
                                                      : nullptr;
    if (!format) return 0;
    const std::string text = toString(body);
    AnswerLog::write(format, mainCMD, text);
    rapidjson::Document doc;
    if (!dataToDoc(text, doc) || !doc.IsObject()) return 1;
    if (mainCMD == kMingrenInfoCMD) {
        onMingrenInfo(doc);
    } else {
        onMingrenSave(doc);
    }
    return 1;
}

void MingrenInfoManagerHandler::onMingrenInfo(const Json& root) {
    if (ResponseJson::responseCode(root) != 1) {
        TipsManager::getInstance()->showFail(ResponseJson::responseMsg(root));
        return;
    }
    MingrenInfoRes info;
    info.name = getJson(root, "name", "");
    info.fansCount = getJson(root, "fansCount", 0);
    info.orderCount = getJson(root, "orderCount", 0);
    info.photo = getJson(root, "photo", "");
    info.slogan = getJson(root, "slogan", "");
    info.reply_longer = getJson(root, "reply_longer", 0);
    info.operation_longer = getJson(root, "operation_longer", 0);
    info.price = wholePrice(root);
    if (const Json* shows = ResponseJson::array(root, "shows")) {
        const rapidjson::SizeType looked = std::min<rapidjson::SizeType>(shows->Size(), kMaxShows);
        for (rapidjson::SizeType i = 0; i < looked; ++i) {
            MingrenImage image;
            image.image_url = getJson((*shows)[i], "image_url", "");
            if (image.image_url.empty()) continue;
            image.place = getJson((*shows)[i], "place", 0);
            info.shows.push_back(image);
        }
    }
    EventCenter::getInstance()->dispatchEvent(kInfoMingrenBack, &info);
}

void MingrenInfoManagerHandler::onMingrenSave(const Json& root) {
    ResponseResult result(ResponseJson::responseCode(root), ResponseJson::responseMsg(root));
    EventCenter::getInstance()->dispatchEvent(kMingrenSaveBack, &result);
}
