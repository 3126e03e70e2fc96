/*
 * Turns the answer to the shop-comments command into a list of comment records and announces it.
 * doRes claims the command and parses the body, onPinglunList checks for success and collects the
 * entries, and readComment copies one entry.
 */
#include "protocol/PinglunMgrHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/PinglunMgrInfo.h"
#include "protocol/ResponseJson.h"

// Returns 1 even when the body can't be read, since the command is still this parser's; 0 means it
// belongs to another.
int PinglunMgrHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kShopComments) return 0;
    rapidjson::Document doc;
    if (AnswerReader::read("cmd_main_pinglunmgr:%d-->%s", mainCMD, body, doc)) onPinglunList(doc);
    return 1;
}

// A failed answer announces nothing, while a successful one without entries announces an empty
// list.
void PinglunMgrHandler::onPinglunList(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    CommentList comments;
    ResponseJson::forEachObject(
        ResponseJson::array(root, "commentList"),
        [&comments](const Json& entry) { comments.push_back(readComment(entry)); });
    EventCenter::getInstance()->dispatch(kPingLunMgrList, comments);
}

PinglunMgrInfo PinglunMgrHandler::readComment(const Json& entry) {
    PinglunMgrInfo comment;
    comment.photo = getJson(entry, "photo", "");
    comment.collocationImageUrl = getJson(entry, "collocationImageUrl", "");
    comment.nick_name = getJson(entry, "nick_name", "");
    comment.commentContent = getJson(entry, "commentContent", "");
    comment.createDate = getJson(entry, "createDate", "");
    comment.score = getJson(entry, "score", 0.0f);
    comment.orderId = getJson(entry, "orderId", "");
    return comment;
}
