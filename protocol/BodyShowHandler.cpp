/*
 * Reads the photo's date and address from a successful answer and sends them on as an event;
 * foreign commands return 0, and everything else returns 1.
 */
#include "protocol/BodyShowHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "platform/engine/Log.h"
#include "protocol/AnswerMembers.h"
#include "protocol/AnswerReader.h"
#include "protocol/BodyShowRes.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseJson.h"

namespace {}  // namespace

int BodyShowHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kBodyShow) return 0;
    rapidjson::Document doc;
    if (!dataToDoc(body, doc) || !doc.IsObject()) return 1;
    const std::string message = ResponseJson::responseMsg(doc);
    // Only the server's message is logged, not the whole body.
    tv::Log::info("cmd_main_bodyshow_back:%d->%s", mainCMD, message.c_str());
    if (!AnswerReader::succeeded(doc)) return 1;
    dispatch(doc);
    return 1;
}

void BodyShowHandler::dispatch(const rapidjson::Value& root) {
    // Without an "orderMap" object both texts stay empty, and the event is still dispatched, so
    // listeners must cope with an empty address.
    const rapidjson::Value& order = AnswerMembers::object(root, "orderMap");
    BodyShowRes show;
    show.date = getJson(order, "date", "");
    show.imageUrl = getJson(order, "imageUrl", "");
    EventCenter::getInstance()->dispatch(kBodyShowInfoBack, show);
}
