/*
 * Builds a page of flower givers from the answer and dispatches it. doRes checks the command and
 * parses, onSonghuaList collects the entries through readGiver, and the finished page is lent to
 * the listeners. Other commands return 0.
 */
#include "protocol/SonghuaListHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseJson.h"
#include "protocol/SonghuaListRes.h"

int SonghuaListHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kFlowerGivers) return 0;
    rapidjson::Document doc;
    if (AnswerReader::read("cmd_main_songhualist:%d->%s", mainCMD, body, doc)) onSonghuaList(doc);
    return 1;
}

void SonghuaListHandler::onSonghuaList(const Json& root) {
    // Any code but 1 ends here without an event.
    if (ResponseJson::responseCode(root) != 1) return;
    SonghuaListRes page;
    // A missing list is treated like an empty one: the page still goes out, with count 0, so a
    // listener can show that there are no givers.
    if (const Json* givers = ResponseJson::array(root, "flowersList")) {
        for (const Json& entry : givers->GetArray()) page.list.push_back(readGiver(entry));
    }
    page.count = static_cast<int>(page.list.size());
    EventCenter::getInstance()->dispatch(kSonghuaListSuccess, page);
}

SonghuaSingle SonghuaListHandler::readGiver(const Json& entry) {
    SonghuaSingle giver;
    giver.id = getJson(entry, "id", 0);
    giver.nick_name = getJson(entry, "nick_name", "");
    giver.fensixiu = getJson(entry, "fensixiu", 0);
    giver.bStarIcon = getJson(entry, "bStarIcon", 0);
    giver.photo = getJson(entry, "photo", "");
    giver.guanzhuCount = getJson(entry, "guanzhuCount", 0);
    return giver;
}
