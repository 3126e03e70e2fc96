/*
 * Turns a successful feedback answer into a short message and an event; an answer reporting
 * failure only shows the server's message.
 */
#include "protocol/AboutyijianHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/TipsManager.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseJson.h"

namespace {}  // namespace

// Returns 0 only for a foreign command; an unreadable or failed answer still counts as handled.
int AboutyijianHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kFeedback) return 0;
    rapidjson::Document doc;
    if (!AnswerReader::readThenLog(" cmd_main_aboutyijian_fankui:%d-->%s", mainCMD, body, doc))
        return 1;
    if (!AnswerReader::succeeded(doc)) return 1;
    int code = ResponseJson::responseCode(doc);
    TipsManager::getInstance()->showFloatMsg(kSubmittedText);
    EventCenter::getInstance()->dispatch(kYijianFankuiRes, code);
    return 1;
}
