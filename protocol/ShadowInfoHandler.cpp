#include "protocol/ShadowInfoHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "protocol/AnswerLog.h"
#include "protocol/BindShadowRes.h"
#include "protocol/ResponseJson.h"
#include "protocol/ShadowInfo.h"
#include "protocol/YingziListHandler.h"

int ShadowInfoHandler::doRes(int mainCMD, int subCMD, std::vector<char>* body,
                             const std::string& tag) {
    if (mainCMD == YingziListHandler::kMakeFriendCMD && subCMD == kFromProfileSubCMD) {
        return YingziListHandler::onMakeFriend(BindShadowRes::kFromProfile, body, tag);
    }
    if (mainCMD != kShadowInfoCMD) return 0;
    const std::string text = toString(body);
    AnswerLog::write("cmd_main_shadowinfo:%d->%s", mainCMD, text);
    rapidjson::Document doc;
    if (dataToDoc(text, doc) && doc.IsObject()) onShadowInfo(doc);
    return 1;
}

void ShadowInfoHandler::onShadowInfo(const Json& root) {
    if (ResponseJson::responseCode(root) != 1) {
        TipsManager::getInstance()->showFail(ResponseJson::responseMsg(root));
        return;
    }
    ShadowInfo info;
    // Reviews belong to a profile: without the shadow there are none.
    if (const Json* shadow = ResponseJson::object(root, "shadow")) {
        readShadow(*shadow, info);
        readReviews(root, info);
    }
    EventCenter::getInstance()->dispatchEvent(kShadowInfoSuccess, &info);
}

void ShadowInfoHandler::readShadow(const Json& shadow, ShadowInfo& info) {
    info.id = getJson(shadow, "id", 0);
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

void ShadowInfoHandler::readReviews(const Json& root, ShadowInfo& info) {
    const Json* reviews = ResponseJson::array(root, "reviews");
    if (!reviews) return;
    for (const Json& entry : reviews->GetArray()) {
        ShadowComment comment;
        comment.id = getJson(entry, "id", 0);
        comment.nick_name = getJson(entry, "nick_name", "no name in server");
        comment.joindate = getJson(entry, "joindate", "no joindate in server");
        comment.photo = getJson(entry, "photo", "");
        comment.review = getJson(entry, "review", "");
        info.reviews.push_back(comment);
    }
    info.reviewCount = static_cast<int>(info.reviews.size());
}
