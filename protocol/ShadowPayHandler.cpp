#include "protocol/ShadowPayHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "protocol/AnswerLog.h"
#include "protocol/ResponseJson.h"
#include "protocol/ShadowPriceRes.h"

int ShadowPayHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != kShadowPayCMD) return 0;
    const std::string text = toString(body);
    AnswerLog::write("cmd_main_shadow_pay:%d->%s", mainCMD, text);
    rapidjson::Document doc;
    if (!dataToDoc(text, doc) || !doc.IsObject()) return 1;
    if (ResponseJson::responseCode(doc) != 1) {
        TipsManager::getInstance()->showFail(ResponseJson::responseMsg(doc));
        return 1;
    }
    ShadowPriceRes order;
    order.price = getJson(doc, "price", 0.0f);
    order.orderId = getJson(doc, "orderId", "");
    order.createTime = getJson(doc, "createTime", "");
    EventCenter::getInstance()->dispatchEvent(kShadowPriceBack, &order);
    return 1;
}
