#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class hotperson;
class searchcommon;

// The person search: the hot searches (604), a page of hits (603) and the recording of a search
// (605). What it announces lives only during the dispatch.
class SearchInfoHandler : public IHandler {
public:
    using HotList = std::vector<hotperson>;
    using HitList = std::vector<std::unique_ptr<searchcommon>>;

    static constexpr EventKey<HotList> kSearchHotPerson{"SEARCH_HOT_PERSON"};
    static constexpr EventKey<HitList> kSearchPageRequest{"SEARCH_PAGE_REQUEST"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

    // The tag of the search request that the page being announced answers (valid during the
    // dispatch of kSearchPageRequest), so a screen can tell a late answer to an older search.
    static const std::string& answeredTag();

    // The record of a hit's kind (user, stylist, celebrity); null for any other kind.
    static std::unique_ptr<searchcommon> hitOf(int userType);

private:
    using Json = rapidjson::Value;

    static void onHotSearch(const Json& root);
    static void onSearchPage(const Json& root);
    static std::string& currentTag();
    static void onSaveHot(const Json& root);
};
