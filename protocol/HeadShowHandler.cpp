/*
 * Reads a head-show answer and dispatches its two pictures. A body that is not a JSON object is
 * claimed but goes no further, and so is a refused one.
 */
#include "protocol/HeadShowHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "platform/engine/Log.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/HeadShowRes.h"
#include "protocol/ResponseJson.h"

namespace {}  // namespace

int HeadShowHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kHeadShow) return 0;
    rapidjson::Document doc;
    if (!dataToDoc(body, doc) || !doc.IsObject()) return 1;
    const std::string message = ResponseJson::responseMsg(doc);
    // Logs the server's message instead of the whole body.
    tv::Log::info("cmd_main_heaadshow_back:%d-->%s", mainCMD, message.c_str());
    if (!AnswerReader::succeeded(doc)) return 1;
    dispatch(doc);
    return 1;
}

void HeadShowHandler::dispatch(const rapidjson::Value& root) {
    HeadShowRes show;
    show.photo = getJson(root, "photo", "");
    show.preview = getJson(root, "preview", "");
    // Listeners can show the preview without checking; it is empty only if the photo is too.
    if (show.preview.empty()) show.preview = show.photo;
    EventCenter::getInstance()->dispatch(kHeadShowInfoBack, show);
}
