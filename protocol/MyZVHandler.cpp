/*
 * Turns the answers about the user's own page into events, tips, DataCenter values and a head
 * picture URL. doRes deals with the page state first; for the other commands it takes the row from
 * kRoutes, logs the body, reads the result code and passes the document on. Two answers start
 * another request: the page state asks for the page header, and the public profile asks for the
 * account. m_state carries the application state from one answer to the next, and the two saved
 * flags join two save answers into one message.
 */
#include "protocol/MyZVHandler.h"

#include <rapidjson/document.h>

#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "platform/engine/Log.h"
#include "protocol/AnswerMembers.h"
#include "protocol/Cmd.h"
#include "protocol/ListData.h"
#include "protocol/MyInfoRes.h"
#include "protocol/MyZvHeadIcon.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseJson.h"

namespace {

constexpr int kAccountFlag = 1;

using Envelope = ResponseJson::Envelope;

// One row of the answer table. mainCMD is matched against the incoming command, while loggedCMD is
// just the number printed in the log, so the two may differ. The envelope tells ResponseJson how
// to find the code and message.
struct Route {
    int mainCMD;
    int loggedCMD;
    const char* logFormat;
    Envelope envelope;
};

constexpr Route kRoutes[] = {
    {Cmd::kPlatformProfile, Cmd::kPlatformProfile, "cmd_main_my_zv:%d->%s", Envelope::kPlatform},
    {Cmd::kMyProfile, Cmd::kMyProfile, "cmd_main_my_info:%d-->%s", Envelope::kAppServer},
    {Cmd::kSaveProfile, Cmd::kSaveProfile, "cmd_main_save_myzv_myinfo:%d-->%s",
     Envelope::kAppServer},
    {Cmd::kSavePublicProfile, Cmd::kSavePublicProfile, "cmd_main_save_myzv_public_myinfo:%d-->%s",
     Envelope::kPlatform},
    {Cmd::kPublicProfile, Cmd::kPlatformProfile, "cmd_main_my_zv:%d->%s", Envelope::kPlatform},
    {Cmd::kHeadPicture, Cmd::kProfileDetail, "cmd_main_daren_info:%d->%s", Envelope::kAppServer},
};

// Returns null for a command without a row. kMyPageState has none on purpose: doRes handles it
// without a result code, so it has to let it past the null check itself.
const Route* routeFor(int mainCMD) {
    for (const Route& route : kRoutes) {
        if (route.mainCMD == mainCMD) return &route;
    }
    return nullptr;
}

TipsManager& tips() { return *TipsManager::getInstance(); }

// What the page header and the profile both show of the user.
template <class Record>
void readLook(const rapidjson::Value& data, Record& record) {
    record.photo = getJson(data, "photo", "");
    record.sex = getJson(data, "sex", "");
    record.lever = getJson(data, "lever", "");
}

}  // namespace

int MyZVHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    const Route* route = routeFor(mainCMD);
    if (!route && mainCMD != Cmd::kMyPageState) return 0;
    const std::string text = toString(body);
    rapidjson::Document doc;
    const bool parsed = dataToDoc(text, doc) && doc.IsObject();
    if (mainCMD == Cmd::kMyPageState) {
        if (parsed) onApplicationState(doc);
        // Sent even when the body did not parse, so the page header still loads. It comes after
        // onApplicationState because onMyPage copies m_state into the record it dispatches.
        NetHttp::getInstance()->queryMyZvIsDaRen(DataCenter::getInstance()->m_userId);
        return 1;
    }
    // The command is still claimed when the body is not a JSON object, but no tip or event
    // follows.
    if (!parsed) return 1;
    tv::Log::info(route->logFormat, route->loggedCMD, text.c_str());
    ResponseResult result = ResponseJson::resultOf(doc, route->envelope);
    // For this command a nonzero code means success, so it is folded to the 1 tested below: 200
    // becomes 1 and 0 stays 0.
    if (mainCMD == Cmd::kSavePublicProfile) result.code = result.code != 0 ? 1 : 0;
    const bool ok = result.code == 1;
    if (mainCMD == Cmd::kSaveProfile) onSaved(m_profileSaved, ok, result.message);
    if (mainCMD == Cmd::kSavePublicProfile) onSaved(m_publicSaved, ok, result.message);
    // Both save commands leave here because onSaved has already shown their failure; going on
    // would show the same tip twice.
    if (mainCMD == Cmd::kSaveProfile || mainCMD == Cmd::kSavePublicProfile) return 1;
    if (!ok) {
        tips().showFail(result.message);
        return 1;
    }
    if (mainCMD == Cmd::kPlatformProfile) onMyPage(doc);
    if (mainCMD == Cmd::kMyProfile) onMyInfo(doc);
    if (mainCMD == Cmd::kPublicProfile) onBalance(doc);
    if (mainCMD == Cmd::kHeadPicture) onHeadPicture(doc);
    return 1;
}

void MyZVHandler::onMyPage(const Json& root) {
    const Json* data = ResponseJson::object(root, "data");
    if (!data) return;
    MyPageInfo page;
    readLook(*data, page);
    page.nickName = getJson(*data, "nickName", "");
    page.fansNum = getJson(*data, "fansNum", 0);
    page.orderNum = getJson(*data, "orderNum", 0);
    page.state = m_state;
    page.role = getJson(*data, "role", 0);
    page.msgNum = getJson(*data, "msgNum", 0);
    // Stored before the dispatch, so a listener reading DataCenter sees the new number. An answer
    // without a mobile stores an empty text.
    DataCenter::getInstance()->setUserMobile(getJson(*data, "mobile", ""));
    EventCenter::getInstance()->dispatch(kMyZvInfoSuccess, page);
}

void MyZVHandler::onMyInfo(const Json& root) {
    const Json* data = ResponseJson::object(root, "userDate");
    if (!data) return;
    MyInfoRes info;
    readLook(*data, info);
    info.maxim = getJson(*data, "maxim", "");
    info.age = getJson(*data, "age", 0);
    info.constellation = getJson(*data, "constellation", "");
    info.marry = getJson(*data, "marry", "");
    info.likeStyle = getJson(*data, "likeStyle", "");
    info.consumptionType = getJson(*data, "consumptionType", "");
    info.niceIndex = getJson(*data, "niceIndex", "");
    info.qq = getJson(*data, "qq", "");
    info.mobile = getJson(*data, "mobile", "");
    info.weixin = getJson(*data, "weixin", "");
    info.sina_weibo = getJson(*data, "sina_weibo", "");
    info.nick_name = getJson(*data, "nick_name", "");
    // The option lists sit at the root of the answer, beside userDate and not inside it.
    readOptions(root, "likeStylelist", info.likeStylelist);
    readOptions(root, "niceIndexlist", info.niceIndexlist);
    readOptions(root, "consumptionTypelist", info.consumptionTypelist);
    EventCenter::getInstance()->dispatch(kMyInfoSuccess, info);
}

void MyZVHandler::readOptions(const Json& root, const char* name,
                              std::vector<std::unique_ptr<ListData>>& options) {
    ResponseJson::forEachObject(ResponseJson::array(root, name), [&options](const Json& entry) {
        options.push_back(
            std::make_unique<ListData>(getJson(entry, "id", 0), getJson(entry, "attribute", "")));
    });
}

// Records one of the two save answers, with half referring to the member flag for that command. If
// the profile succeeds first, its flag is set and nothing shows; when the public half succeeds
// too, both flags are cleared and the saved text appears once. The order of arrival does not
// matter. A failure clears both flags, so an earlier success does not count towards a later save.
void MyZVHandler::onSaved(bool& half, bool ok, const std::string& message) {
    if (!ok) {
        m_profileSaved = false;
        m_publicSaved = false;
        tips().showFail(message);
        return;
    }
    half = true;
    if (!m_profileSaved || !m_publicSaved) return;
    m_profileSaved = false;
    m_publicSaved = false;
    tips().showFloatMsg(kSavedText);
}

void MyZVHandler::onApplicationState(const Json& root) {
    const Json* info = ResponseJson::object(root, "userBaseInfo");
    if (!info) return;
    // An answer without a state resets the remembered one to kNoApplication, whereas an answer
    // without userBaseInfo leaves it as it was.
    m_state = getJson(*info, "state", MyPageInfo::kNoApplication);
    MyZvHeadIcon::write(getJson(*info, "photo", ""));
}

void MyZVHandler::onBalance(const Json& root) {
    DataCenter* user = DataCenter::getInstance();
    if (const Json* data = ResponseJson::object(root, "data")) {
        // Written with six decimals, as the account pages show it.
        user->setCustomerMoney(std::to_string(getJson(*data, "customerMoney", 0.0f)));
    }
    // Asked even when the answer had no data, using the balance already held. The flag must not be
    // 0: in the user edition queryUserAccount would then request the public profile again, and
    // that answer would lead back here without end.
    NetHttp::getInstance()->queryUserAccount(user->m_sortType, user->m_start, user->m_num,
                                             kAccountFlag);
}

void MyZVHandler::onHeadPicture(const Json& root) {
    MyZvHeadIcon::write(getJson(AnswerMembers::object(root, "userInfoMap"), "photo", ""));
}
