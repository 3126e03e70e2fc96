#include "protocol/MyShadowHelperHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerLog.h"
#include "protocol/MyShadowHelperInfo.h"
#include "protocol/ResponseJson.h"

namespace {

constexpr int kNoBindingMissing = -1;

}  // namespace

int MyShadowHelperHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != kMyShadowCMD) return 0;
    const std::string text = toString(body);
    AnswerLog::write("cmd_main_myshadowhelper:%d->%s", mainCMD, text);
    rapidjson::Document doc;
    if (dataToDoc(text, doc) && doc.IsObject()) onMyShadow(doc);
    return 1;
}

void MyShadowHelperHandler::onMyShadow(const Json& root) {
    MyShadowHelperInfo info;
    info.bound = getJson(root, "noBinding", kNoBindingMissing) != kNoBindingMissing &&
                 ResponseJson::responseCode(root) == 1;
    if (info.bound) {
        if (const Json* shadow = ResponseJson::object(root, "cusInfo")) readShadow(*shadow, info);
    }
    EventCenter::getInstance()->dispatchEvent(kMyShadowHelperSuccess, &info);
}

void MyShadowHelperHandler::readShadow(const Json& shadow, MyShadowHelperInfo& info) {
    info.id = getJson(shadow, "id", -1);
    info.name = getJson(shadow, "name", "no name in server");
    info.intro = getJson(shadow, "intro", "no intro in server");
    info.imageid = getJson(shadow, "imageid", "no imageid in server");
    info.weixin = getJson(shadow, "weixin", "no weixin in server");
    info.qq = getJson(shadow, "qq", "no qq in server");
    info.provinceid = getJson(shadow, "provinceid", "no provinceid in server");
    info.hobby = getJson(shadow, "hobby", "no hobby in server");
    info.speciality = getJson(shadow, "speciality", "no speciality in server");
    info.concept_ = getJson(shadow, "concept", "no concept in server");
}
