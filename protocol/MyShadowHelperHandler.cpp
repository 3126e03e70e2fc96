/*
 * Turns the answer to Cmd::kMyShadow into one event carrying a MyShadowHelperInfo. doRes claims
 * the command and parses the body; onMyShadow fills a local record and dispatches it, so a user
 * without a shadow is announced too.
 */
#include "protocol/MyShadowHelperHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/MyShadowHelperInfo.h"
#include "protocol/ResponseJson.h"

namespace {

constexpr int kNoBindingMissing = -1;
constexpr int kMissingShadowId = -1;

}  // namespace

int MyShadowHelperHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kMyShadow) return 0;
    rapidjson::Document doc;
    if (AnswerReader::read("cmd_main_myshadowhelper:%d->%s", mainCMD, body, doc)) onMyShadow(doc);
    return 1;
}

void MyShadowHelperHandler::onMyShadow(const Json& root) {
    MyShadowHelperInfo info;
    // A missing noBinding reads as -1 and means unbound. Another value, 0 included, means bound,
    // provided the response code is 1.
    info.bound = getJson(root, "noBinding", kNoBindingMissing) != kNoBindingMissing &&
                 ResponseJson::responseCode(root) == 1;
    if (info.bound) {
        if (const Json* shadow = ResponseJson::object(root, "cusInfo"))
            info.readProfile(*shadow, kMissingShadowId);
    }
    EventCenter::getInstance()->dispatch(kMyShadowHelperSuccess, info);
}
