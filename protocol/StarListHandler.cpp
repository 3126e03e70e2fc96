/*
 * Parses the celebrity list and gives it away to the listener. onStarList builds a heap list whose
 * entries come from readStar, and readStar passes the sort text through indexLetter. Since the
 * list is moved into the dispatch, this handler keeps no access to it afterwards.
 */
#include "protocol/StarListHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerMembers.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseJson.h"
#include "protocol/StarListVo.h"

int StarListHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kCelebrities) return 0;
    rapidjson::Document doc;
    if (AnswerReader::read("cmd_main_starlist:%d-->%s", mainCMD, body, doc)) onStarList(doc);
    return 1;
}

std::string StarListHandler::indexLetter(const std::string& namePY) {
    static const std::string kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static const std::string kLower = "abcdefghijklmnopqrstuvwxyz";
    // The search matches the whole text, and one letter is taken at its position: "C" is found at
    // 2 and gives "c", "BC" at 1 gives "b", and an empty text at 0 gives "a". "c" or "CA" is not
    // found and comes back unchanged.
    const size_t position = kUpper.find(namePY);
    return position == std::string::npos ? namePY : kLower.substr(position, 1);
}

void StarListHandler::onStarList(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    const Json* stars = ResponseJson::array(root, "starList");
    // No list means no event; an empty list is still handed over.
    if (!stars) return;
    auto list = std::make_unique<StarList>();
    ResponseJson::forEachObject(stars,
                                [&list](const Json& entry) { list->push_back(readStar(entry)); });
    // The local pointer is null after the move, so this must stay its last use.
    EventCenter::getInstance()->dispatch(kStarListSuccess, std::move(list));
}

std::unique_ptr<StarListVo> StarListHandler::readStar(const Json& entry) {
    auto star = std::make_unique<StarListVo>();
    star->nick_name = getJson(entry, "nick_name", "");
    if (star->nick_name.empty()) star->nick_name = getJson(entry, "name", "");
    star->fansCount = getJson(entry, "fansCount", 0);
    star->photo = getJson(entry, "photo", "");
    star->buyCount = getJson(entry, "buyCount", 0);
    star->id = getJson(entry, "id", 0);
    star->sex = getJson(entry, "sex", 0);
    star->name_PY = indexLetter(getJson(entry, "name_PY", ""));
    star->price = AnswerMembers::wholeOrZero(entry, "price");
    star->slogan = getJson(entry, "slogan", "");
    return star;
}
