/*
 * Handles the three person-search commands through a route table that pairs each with its log
 * format and its reader. The hot searches and the page of hits each become a list that is
 * announced as an event, while recording a search announces nothing. The request's tag travels
 * beside the page in a shared static string, because the event itself carries only the hits.
 */
#include "protocol/SearchInfoHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerReader.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseJson.h"
#include "protocol/darensearch.h"
#include "protocol/hotperson.h"
#include "protocol/mingrensearch.h"
#include "protocol/usesrsearch.h"

int SearchInfoHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string& tag) {
    static const AnswerReader::Route kRoutes[] = {
        {Cmd::kHotSearches, " cmd_main_search_hot:%d-->%s", &onHotSearch},
        {Cmd::kSearch, " cmd_main_search_info:%d-->%s", &onSearchPage},
        {Cmd::kRecordSearch, " cmd_main_save_hot:%d-->%s", &onSaveHot},
    };
    // Must be set before the dispatch, as listeners read it while the page is announced. The other
    // two commands set it to empty, so no search tag shows during their answers.
    currentTag() = mainCMD == Cmd::kSearch ? tag : std::string();
    const int claimed = AnswerReader::dispatch(kRoutes, mainCMD, body);
    // answeredTag returns a reference to this string, so a listener that needs the tag later must
    // copy it.
    currentTag().clear();
    return claimed;
}

std::string& SearchInfoHandler::currentTag() {
    static std::string tag;
    return tag;
}

const std::string& SearchInfoHandler::answeredTag() { return currentTag(); }

// The caller owns the new record, which is still blank apart from its kind.
std::unique_ptr<searchcommon> SearchInfoHandler::hitOf(int userType) {
    switch (userType) {
        case searchcommon::kUser:
            return std::make_unique<usesrsearch>();
        case searchcommon::kStylist:
            return std::make_unique<darensearch>();
        case searchcommon::kCelebrity:
            return std::make_unique<mingrensearch>();
        default:
            return nullptr;
    }
}

void SearchInfoHandler::onHotSearch(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    HotList people;
    if (const Json* list = ResponseJson::array(root, "topPerson")) {
        for (const Json& entry : list->GetArray()) {
            hotperson person;
            person.userId = getJson(entry, "userId", 0);
            person.name = getJson(entry, "name", "");
            person.nick_name = getJson(entry, "nick_name", "");
            person.searchCounts = getJson(entry, "searchCounts", 0);
            person.searchType = getJson(entry, "searchType", 0);
            people.push_back(person);
        }
    }
    EventCenter::getInstance()->dispatch(kSearchHotPerson, people);
}

// The hits are freed when this returns, so listeners must not keep pointers to them. A success
// without "searchList" still announces an empty page.
void SearchInfoHandler::onSearchPage(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    HitList hits;
    if (const Json* list = ResponseJson::array(root, "searchList")) {
        for (const Json& entry : list->GetArray()) {
            std::unique_ptr<searchcommon> hit = hitOf(getJson(entry, "userType", 0));
            // Entries of an unknown kind are dropped, so a page can hold fewer hits than the
            // server sent.
            if (!hit) continue;
            hit->photo = getJson(entry, "photo", "");
            hit->id = getJson(entry, "id", 0);
            hit->nick_name = getJson(entry, "nick_name", "");
            hit->name = getJson(entry, "name", "");
            // The shared fields are filled above; this virtual-style step lets the record read
            // what its own kind adds.
            hit->parjson(entry);
            hits.push_back(std::move(hit));
        }
    }
    EventCenter::getInstance()->dispatch(kSearchPageRequest, hits);
}

void SearchInfoHandler::onSaveHot(const Json& root) { AnswerReader::succeeded(root); }
