/*
 * Turns an answer about the owner's own fan shows into a page and dispatches it. doRes claims the
 * command whether or not the body parses, and onFansManager stops at a refusal, so listeners hear
 * only of successful pages.
 */
#include "protocol/FansManagerHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/FansManager.h"
#include "protocol/ResponseJson.h"

int FansManagerHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kFansManagement) return 0;
    rapidjson::Document doc;
    if (AnswerReader::read("cmd_main_fansmanager:%d-->%s", mainCMD, body, doc)) onFansManager(doc);
    return 1;
}

void FansManagerHandler::onFansManager(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    FansManager page;
    // The sort is read as a number here, while the public list sends it as text and needs a
    // lookup.
    page.sort = getJson(root, "sort", 0);
    page.systemTime = getJson(root, "systemTime", "");
    ResponseJson::forEachObject(
        ResponseJson::array(root, "fansShowList"),
        [&page](const Json& entry) { page.list.push_back(readShow(entry)); });
    EventCenter::getInstance()->dispatch(kFansManagerBack, page);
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
    // Only the presence of a sort time matters, not its value: a missing or empty "sortTime" means
    // not pinned, and any other text means pinned.
    show.pinned = !getJson(entry, "sortTime", "").empty();
    return show;
}
