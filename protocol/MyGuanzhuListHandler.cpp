/*
 * Turns a follow list answer into one page record and announces it. doRes() accepts a single
 * command and hands the parsed document to onGuanzhuList(), which checks it and has readFollowed()
 * convert each row.
 */
#include "protocol/MyGuanzhuListHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/MyGuanzhuListRes.h"
#include "protocol/ResponseJson.h"

int MyGuanzhuListHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    // Other commands give 0; this one gives 1 even when the answer is unreadable or dropped.
    if (mainCMD != Cmd::kFollows) return 0;
    rapidjson::Document doc;
    if (AnswerReader::read("cmd_main_myguanzhulist:%d->%s", mainCMD, body, doc)) onGuanzhuList(doc);
    return 1;
}

void MyGuanzhuListHandler::onGuanzhuList(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    const auto type = root.FindMember("type");
    if (type == root.MemberEnd() || !type->value.IsInt()) return;
    MyGuanzhuListRes page;
    page.type = type->value.GetInt();
    if (const Json* rows = ResponseJson::array(root, "ordersIndexDataByDesc")) {
        for (const Json& entry : rows->GetArray()) page.list.push_back(readFollowed(entry));
    }
    // Counted from the rows read, not taken from the answer. Without the array the page is still
    // announced, with count 0, so listeners must handle an empty list.
    page.count = static_cast<int>(page.list.size());
    EventCenter::getInstance()->dispatch(kMyGuanzhuListSuccess, page);
}

MyGuanzhuSingle MyGuanzhuListHandler::readFollowed(const Json& entry) {
    MyGuanzhuSingle row;
    row.id = getJson(entry, "id", 0);
    row.price = getJson(entry, "price", 0.0f);
    row.NAME = getJson(entry, "NAME", "");
    row.displayName = row.NAME;
    row.fansCount = getJson(entry, "fansCount", 0);
    row.buyCount = getJson(entry, "buyCount", 0);
    row.photo = getJson(entry, "photo", "");
    // A row without a role counts as a stylist.
    row.user_role = getJson(entry, "user_role", 1);
    row.slogan = getJson(entry, "slogan", "");
    row.score = getJson(entry, "score", 0.0f);
    row.majorStyle = getJson(entry, "majorStyle", "");
    return row;
}
