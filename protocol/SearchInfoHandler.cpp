#include "protocol/SearchInfoHandler.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <iterator>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "protocol/AnswerLog.h"
#include "protocol/ResponseJson.h"
#include "protocol/darensearch.h"
#include "protocol/hotperson.h"
#include "protocol/mingrensearch.h"
#include "protocol/usesrsearch.h"

namespace {

using Json = rapidjson::Value;

struct Route {
    int mainCMD;
    const char* logFormat;
    void (*answer)(const Json& root);
};

bool succeeded(const Json& root) {
    if (ResponseJson::responseCode(root) == 1) return true;
    TipsManager::getInstance()->showFail(ResponseJson::responseMsg(root));
    return false;
}

}  // namespace

int SearchInfoHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    static const Route kRoutes[] = {
        {kHotSearchCMD, " cmd_main_search_hot:%d-->%s", &onHotSearch},
        {kSearchPageCMD, " cmd_main_search_info:%d-->%s", &onSearchPage},
        {kSaveHotCMD, " cmd_main_save_hot:%d-->%s", &onSaveHot},
    };
    const auto route = std::find_if(std::begin(kRoutes), std::end(kRoutes),
                                    [mainCMD](const Route& r) { return r.mainCMD == mainCMD; });
    if (route == std::end(kRoutes)) return 0;
    const std::string text = toString(body);
    AnswerLog::write(route->logFormat, mainCMD, text);
    rapidjson::Document doc;
    if (dataToDoc(text, doc) && doc.IsObject()) route->answer(doc);
    return 1;
}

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
    if (!succeeded(root)) return;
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
    EventCenter::getInstance()->dispatchEvent(kSearchHotPerson, &people);
}

void SearchInfoHandler::onSearchPage(const Json& root) {
    if (!succeeded(root)) return;
    HitList hits;
    if (const Json* list = ResponseJson::array(root, "searchList")) {
        for (const Json& entry : list->GetArray()) {
            std::unique_ptr<searchcommon> hit = hitOf(getJson(entry, "userType", 0));
            if (!hit) continue;
            hit->photo = getJson(entry, "photo", "");
            hit->id = getJson(entry, "id", 0);
            hit->parjson(entry);
            hits.push_back(std::move(hit));
        }
    }
    EventCenter::getInstance()->dispatchEvent(kSearchPageRequest, &hits);
}

void SearchInfoHandler::onSaveHot(const Json& root) { succeeded(root); }
