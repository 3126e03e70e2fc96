/*
 * Fills the shared DarenInfo from two answers that arrive one after the other. The customer record
 * is stored first and triggers the request for the app server's detail; only that second answer
 * dispatches the event, so listeners see both halves. A failure at either step ends the chain
 * without an event, while fields already stored stay as they are.
 */
#include "protocol/DarenInfoDetailHandler.h"

#include <rapidjson/document.h>

#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerMembers.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/DarenInfo.h"
#include "protocol/MyZvHeadIcon.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseJson.h"

namespace {

int loggedInUser() { return DataCenter::getInstance()->m_userId; }

// A plain range test, because std::isdigit is undefined for negative char values, which bytes of
// UTF-8 text can be.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int DarenInfoDetailHandler::doRes(int mainCMD, int, std::vector<char>* body,
                                  const std::string& tag) {
    if (mainCMD != Cmd::kProfileDetail && mainCMD != Cmd::kCustomerRecord) return 0;
    rapidjson::Document doc;
    if (!AnswerReader::read("cmd_main_daren_info:%d->%s", mainCMD, body, doc)) return 1;
    if (mainCMD == Cmd::kProfileDetail) {
        onDetail(doc, profileUser(tag));
    } else {
        onCustomer(doc, profileUser(tag));
    }
    return 1;
}

// Only the first four characters count: "1990-05-01" gives 2015 - 1990 = 25, whatever the month.
int DarenInfoDetailHandler::ageOf(const std::string& birthday) {
    if (birthday.size() < 4) return 0;
    int year = 0;
    for (size_t i = 0; i < 4; ++i) {
        if (!isDigit(birthday[i])) return 0;
        year = year * 10 + (birthday[i] - '0');
    }
    return kAgeYear - year;
}

int DarenInfoDetailHandler::profileUser(const std::string& tag) {
    const int id = ResponseJson::leadingInt(tag);
    // An id of 0 or below counts as none.
    return id > 0 ? id : loggedInUser();
}

void DarenInfoDetailHandler::onDetail(const Json& root, int userId) {
    if (!AnswerReader::succeeded(root)) return;
    DarenInfo& info = *DarenInfo::getInstance();
    const Json& map = AnswerMembers::object(root, "userInfoMap");
    info.like_brand = getJson(map, "like_brand", "");
    info.like_color = getJson(map, "like_color", "");
    info.like_star = getJson(map, "like_star", "");
    info.like_style = getJson(map, "like_style", "");
    info.photo = getJson(map, "photo", "");
    // The my page shows the logged-in user's head, never that of a stylist looked at.
    if (userId == loggedInUser()) MyZvHeadIcon::write(info.photo);
    EventCenter::getInstance()->dispatch(kDarenInfoDetailBack, info);
}

void DarenInfoDetailHandler::onCustomer(const Json& root, int userId) {
    // Returning here also skips the follow-up request, so the old record stays and nothing is
    // announced.
    if (ResponseJson::result(root) == 0) return;
    DarenInfo& info = *DarenInfo::getInstance();
    const Json& data = AnswerMembers::object(root, "data");
    // A missing birthday reads as "2015", which ageOf turns into 0.
    info.age = ageOf(getJson(data, "birthday", "2015"));
    info.photo = getJson(data, "photo", "");
    info.like_brand = getJson(data, "like_brand", "");
    info.like_color = getJson(data, "like_color", "");
    info.like_star = getJson(data, "like_star", "");
    info.nickName = getJson(data, "nickName", "");
    info.mobile = getJson(data, "mobile", "");
    info.qq = getJson(data, "qq", "");
    info.industry = getJson(data, "industry", "");
    info.like_style = getJson(data, "like_style", "");
    info.sinaWeibo = getJson(data, "sinaWeibo", "");
    info.weixin = getJson(data, "weixin", "");
    // A missing sex defaults to 1 and so reads as "女"; only 0 gives "男".
    info.sex = getJson(data, "sex", 1) != 0 ? "女" : "男";
    // Sent last, once the record holds this answer's fields; passing the same user on keeps both
    // halves about one profile.
    NetHttp::getInstance()->queryChuanDaDarenInfoDetail(userId);
}
