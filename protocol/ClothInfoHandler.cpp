/*
 * Copies one garment's tags from a successful answer into a record and dispatches it. doRes()
 * checks the command, the JSON and the server's code in that order, and dispatch() relies on those
 * checks.
 */
#include "protocol/ClothInfoHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "platform/engine/Log.h"
#include "protocol/AnswerMembers.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseJson.h"
#include "protocol/YifuInfoRes.h"

namespace {}  // namespace

int ClothInfoHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kGarmentInfo) return 0;
    rapidjson::Document doc;
    // An unreadable body ends here without a log line or a message to the user, yet counts as
    // handled.
    if (!dataToDoc(body, doc) || !doc.IsObject()) return 1;
    const std::string message = ResponseJson::responseMsg(doc);
    tv::Log::info("cmd_main_cloth_info:%d-->%s", mainCMD, message.c_str());
    if (!AnswerReader::succeeded(doc)) return 1;
    dispatch(doc);
    return 1;
}

void ClothInfoHandler::dispatch(const rapidjson::Value& root) {
    // A missing "apparelInfo" becomes a null value, so the texts are empty and loveDegree is 0;
    // the event still goes out.
    const rapidjson::Value& info = AnswerMembers::object(root, "apparelInfo");
    YifuInfoRes garment;
    garment.imageUrl = getJson(info, "imageUrl", "");
    garment.type = getJson(info, "type", "");
    garment.style = getJson(info, "style", "");
    garment.season = getJson(info, "season", "");
    garment.pattern = getJson(info, "pattern", "");
    garment.loveDegree = getJson(info, "loveDegree", 0);
    garment.priceInterval = getJson(info, "priceInterval", "");
    EventCenter::getInstance()->dispatch(kYifuDataBack, garment);
}
