/*
 * Parses one slice of the stylist list into a record on the stack and dispatches it. The record is
 * gone when the handler returns, so a listener must copy the rows it wants to keep. An unreadable
 * or unsuccessful answer dispatches nothing, yet doRes still returns 1 for its command.
 */
#include "protocol/DarenListHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/DarenListRes.h"
#include "protocol/ResponseJson.h"

int DarenListHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kStylists) return 0;
    rapidjson::Document doc;
    if (AnswerReader::read("cmd_main_darenlist:%d->%s", mainCMD, body, doc)) onDarenList(doc);
    return 1;
}

void DarenListHandler::onDarenList(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    DarenListRes page;
    page.sortTypeId = getJson(root, "sortTypeId", 0);
    // The fallback of 3 is also the initial value in DarenListRes.
    page.sex = getJson(root, "sex", 3);
    // Every entry is a row, so the count always matches the rows; a row that is no object
    // reads as defaults.
    if (const Json* talents = ResponseJson::array(root, "talentList")) {
        for (const Json& entry : talents->GetArray()) page.list.push_back(readDaren(entry));
    }
    page.count = static_cast<int>(page.list.size());
    EventCenter::getInstance()->dispatch(kDarenListSuccess, page);
}

DarenSingle DarenListHandler::readDaren(const Json& entry) {
    DarenSingle daren;
    daren.id = getJson(entry, "id", 0);
    daren.nick_name = getJson(entry, "nick_name", "");
    daren.attribute = getJson(entry, "attribute", "");
    daren.avgScore = getJson(entry, "avgScore", 0.0f);
    daren.buyCount = getJson(entry, "buyCount", 0);
    daren.price = getJson(entry, "price", 0.0f);
    daren.fansCount = getJson(entry, "fansCount", 0);
    daren.photo = getJson(entry, "photo", "");
    return daren;
}
