/*
 * Handles two kinds of answer, told apart by command and, for a binding, by sub-command. A binding
 * asked from the profile is passed on whole to YingziListHandler, whose result is returned. A
 * profile answer is parsed here, copied into a local record by onShadowInfo and readReviews, and
 * then dispatched once.
 */
#include "protocol/ShadowInfoHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerReader.h"
#include "protocol/BindShadowRes.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseJson.h"
#include "protocol/ShadowInfo.h"
#include "protocol/YingziListHandler.h"

int ShadowInfoHandler::doRes(int mainCMD, int subCMD, std::vector<char>* body,
                             const std::string& tag) {
    // A binding with another sub-command fails this test and the next one, so it returns 0.
    if (mainCMD == Cmd::kBindShadow && subCMD == kFromProfileSubCMD) {
        return YingziListHandler::onMakeFriend(BindShadowRes::kFromProfile, body, tag);
    }
    if (mainCMD != Cmd::kShadowProfile) return 0;
    rapidjson::Document doc;
    if (AnswerReader::read("cmd_main_shadowinfo:%d->%s", mainCMD, body, doc)) onShadowInfo(doc);
    return 1;
}

void ShadowInfoHandler::onShadowInfo(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    // A successful answer without a shadow still dispatches this record with its defaults: id 0,
    // empty texts and no reviews.
    ShadowInfo info;
    // Reviews belong to a profile: without the shadow there are none.
    if (const Json* shadow = ResponseJson::object(root, "shadow")) {
        info.readProfile(*shadow, 0);
        readReviews(root, info);
    }
    EventCenter::getInstance()->dispatch(kShadowInfoSuccess, info);
}

void ShadowInfoHandler::readReviews(const Json& root, ShadowInfo& info) {
    // No array leaves the list empty and the count at 0.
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
    // Counts what was stored on this page, not a total from the server.
    info.reviewCount = static_cast<int>(info.reviews.size());
}
