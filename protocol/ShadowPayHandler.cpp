/*
 * Turns a successful order answer into a price record and dispatches it while it is still on the
 * stack. Unreadable and refused answers return 1 as well, but send no event.
 */
#include "protocol/ShadowPayHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/ShadowPriceRes.h"

int ShadowPayHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kShadowOrder) return 0;
    rapidjson::Document doc;
    if (!AnswerReader::read("cmd_main_shadow_pay:%d->%s", mainCMD, body, doc)) return 1;
    if (!AnswerReader::succeeded(doc)) return 1;
    // A missing member does not stop the dispatch: the price falls back to 0 and the texts to
    // empty.
    ShadowPriceRes order;
    order.price = getJson(doc, "price", 0.0f);
    order.orderId = getJson(doc, "orderId", "");
    order.createTime = getJson(doc, "createTime", "");
    EventCenter::getInstance()->dispatch(kShadowPriceBack, order);
    return 1;
}
