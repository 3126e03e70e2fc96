/*
 * Turns the answer to one command into a single number and announces it. An unreadable body
 * announces nothing but still returns 1.
 */
#include "protocol/DabiaoqianHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "platform/engine/Log.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseJson.h"

int DabiaoqianHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kCommitClip) return 0;
    rapidjson::Document doc;
    if (!dataToDoc(body, doc) || !doc.IsObject()) return 1;
    const std::string message = ResponseJson::responseMsg(doc);
    tv::Log::info("cmd_main_commit_myclip:%d->%s", mainCMD, message.c_str());
    // Both conditions are needed: a response code of 1 without the member announces 0, just as a
    // refusal does.
    const bool stored = ResponseJson::responseCode(doc) == 1 && doc.HasMember("upLoadMsg");
    const int value = stored ? getJson(doc, "upLoadMsg", 0) : 0;
    EventCenter::getInstance()->dispatch(kDabiaoqianSuccess, value);
    return 1;
}
