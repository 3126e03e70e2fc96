/*
 * Reports the outcome of a save to the user and announces no event: code 1 shows the submitted
 * text, another code shows the answer's own message as a failure. An unreadable body also returns
 * 1, without either message.
 */
#include "protocol/chuandarijiCreateHandler.h"

#include <rapidjson/document.h>

#include "app/TipsManager.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseJson.h"

int chuandarijiCreateHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kSaveModel) return 0;
    rapidjson::Document doc;
    if (!AnswerReader::read(" cmd_main_chuandarijicreaterenmodapei:%d-->%s", mainCMD, body, doc))
        return 1;
    if (ResponseJson::responseCode(doc) == 1) {
        TipsManager::getInstance()->showFloatMsg(kSubmittedText);
    } else {
        TipsManager::getInstance()->showFail(ResponseJson::responseMsg(doc));
    }
    return 1;
}
