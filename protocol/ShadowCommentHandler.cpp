/*
 * Reduces the answer to a posted review to one number and announces it; an answer that can't be
 * read ends without an event.
 */
#include "protocol/ShadowCommentHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseJson.h"

int ShadowCommentHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kReviewShadow) return 0;
    rapidjson::Document doc;
    if (!AnswerReader::read("cmd_main_shadowcomment:%d->%s", mainCMD, body, doc)) return 1;
    // A refusal is still dispatched, as 0, so listeners can't tell it from an accepted answer with
    // "isSave" 0.
    const int saved = ResponseJson::responseCode(doc) == 1 ? getJson(doc, "isSave", 0) : 0;
    EventCenter::getInstance()->dispatch(kShadowCommentSuccess, saved);
    return 1;
}
