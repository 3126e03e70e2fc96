#include "protocol/FansManagerHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "protocol/AnswerLog.h"
#include "protocol/FansManager.h"
#include "protocol/ResponseJson.h"

int FansManagerHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != kFansManagerCMD) return 0;
    const std::string text = toString(body);
    AnswerLog::write("cmd_main_fansmanager:%d-->%s", mainCMD, text);
    rapidjson::Document doc;
    if (dataToDoc(text, doc) && doc.IsObject()) onFansManager(doc);
    return 1;
}

void FansManagerHandler::onFansManager(const Json& root) {
    if (ResponseJson::responseCode(root) != 1) {
        TipsManager::getInstance()->showFail(ResponseJson::responseMsg(root));
        return;
    }
    FansManager page;
    page.sort = getJson(root, "sort", 0);
    page.systemTime = getJson(root, "systemTime", "");
    ResponseJson::forEachObject(
        ResponseJson::array(root, "fansShowList"),
        [&page](const Json& entry) { page.list.push_back(readShow(entry)); });
    EventCenter::getInstance()->dispatchEvent(kFansManagerBack, &page);
}

FansSingle FansManagerHandler::readShow(const Json& entry) {
    FansSingle show;
    show.flowersCount = getJson(entry, "flowersCount", 0);
    show.orderId = getJson(entry, "orderId", "");
    show.photo = getJson(entry, "photo", "");
    show.collocationImageUrl = getJson(entry, "collocationImageUrl", "");
    show.nick_name = getJson(entry, "nick_name", "");
    show.userType = getJson(entry, "userType", 3);
    show.date = getJson(entry, "date", "");
    show.applyer = getJson(entry, "applyer", 0);
    show.isflowers = getJson(entry, "isflowers", 0);
    show.pinned = !getJson(entry, "sortTime", "").empty();
    return show;
}
