#include "protocol/AboutyijianHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/TipsManager.h"
#include "platform/engine/Log.h"
#include "protocol/ResponseJson.h"

namespace {

constexpr int kFeedback = 111;

}  // namespace

int AboutyijianHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != kFeedback) return 0;
    const std::string text = toString(body);
    rapidjson::Document doc;
    if (!dataToDoc(text, doc) || !doc.IsObject()) return 1;
    tv::Log::info(" cmd_main_aboutyijian_fankui:%d-->%s", mainCMD, text.c_str());
    int code = ResponseJson::responseCode(doc);
    if (code != 1) {
        TipsManager::getInstance()->showFail(ResponseJson::responseMsg(doc));
        return 1;
    }
    TipsManager::getInstance()->showFloatMsg(kSubmittedText);
    EventCenter::getInstance()->dispatchEvent(kYijianFankuiRes, &code);
    return 1;
}
