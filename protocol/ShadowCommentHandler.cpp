#include "protocol/ShadowCommentHandler.h"

#include <rapidjson/document.h>

#include <cstdint>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseJson.h"

int ShadowCommentHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kReviewShadow) return 0;
    rapidjson::Document doc;
    if (!AnswerReader::read("cmd_main_shadowcomment:%d->%s", mainCMD, body, doc)) return 1;
    const intptr_t saved = ResponseJson::responseCode(doc) == 1 ? getJson(doc, "isSave", 0) : 0;
    EventCenter::getInstance()->dispatchEvent(kShadowCommentSuccess,
                                              reinterpret_cast<void*>(saved));
    return 1;
}

int ShadowCommentHandler::savedOf(void* data) {
    return static_cast<int>(reinterpret_cast<intptr_t>(data));
}
