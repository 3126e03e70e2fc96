/*
 * Answers the commands about stylists and celebrities as JSON. The usual path is to read the
 * members with PeopleAnswer::intMember(), refuse the call when a needed one is missing or out of
 * range, look people up in a PeopleDirectory made for this call, and build the reply in a
 * PeopleAnswer. The directory gives the starting data, while call.state holds what changed since:
 * follow() writes follows there, and follows() merges them with the starting ones. The two profile
 * commands fall back to the command's fixture for a person without a profile. The class itself
 * keeps no state between calls.
 */
#include "tools/demo-server/StarRoads.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/demo-server/JsonText.h"
#include "tools/demo-server/PeopleAnswer.h"
#include "tools/demo-server/PeopleDirectory.h"

namespace tv::demo {
namespace {

using Json = rapidjson::Value;

// Besides "" and "0", these are the only conditions celebrities() accepts; a region missing here
// is refused even if a celebrity carries it.
constexpr const char* kRegions[] = {"102", "103", "104", "105"};

// Pieces that are empty, longer than five characters or not all digits are dropped, so std::stoi
// can neither throw nor overflow. "12||x7|305" gives 12 and 305.
std::vector<int> styleIds(const std::string& majorArray) {
    std::vector<int> ids;
    std::stringstream pieces(majorArray);
    std::string piece;
    while (std::getline(pieces, piece, '|')) {
        if (!piece.empty() && piece.size() < 6 &&
            std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; }))
            ids.push_back(std::stoi(piece));
    }
    return ids;
}

// An empty wanted list is no filter and lets everyone through, also a stylist without a "styles"
// array. With a filter, one shared style is enough: styles 3 and 8 pass for a wanted list of 8 and
// 11.
bool hasAnyStyle(const Json& stylist, const std::vector<int>& wanted) {
    if (wanted.empty()) return true;
    const auto styles = stylist.FindMember("styles");
    if (styles == stylist.MemberEnd() || !styles->value.IsArray()) return false;
    for (const Json& style : styles->value.GetArray()) {
        if (style.IsInt() &&
            std::find(wanted.begin(), wanted.end(), style.GetInt()) != wanted.end())
            return true;
    }
    return false;
}

// Highest first, ties by id, so that slices of one order never overlap.
void sortBy(std::vector<const Json*>& people, const std::function<double(const Json&)>& key,
            bool highestFirst) {
    // The direction applies to the key only; ties run by rising id both ways. Two people at price
    // 300 with ids 9 and 7 come out as 7, 9 whether highestFirst is true or false.
    std::stable_sort(people.begin(), people.end(), [&](const Json* a, const Json* b) {
        const double ka = key(*a);
        const double kb = key(*b);
        if (ka != kb) return highestFirst ? ka > kb : ka < kb;
        return JsonText::intMember(*a, "id", 0) < JsonText::intMember(*b, "id", 0);
    });
}

// Tells three cases apart: an id that reads as a number, 0 for a member that is present but empty,
// and nothing for one that is absent or unreadable. shopPage() refuses only the last.
std::optional<int> userOf(const RoadCall& call, const char* name) {
    const std::optional<int> id = PeopleAnswer::intMember(call, name);
    if (id) return id;
    // Some requests send the id as text, and "" for nobody.
    if (call.request.member(name).empty() && call.request.hasMember(name)) return 0;
    return std::nullopt;
}

// The follower count comes in as an argument because it is the directory's fansCount() result, not
// a member copied as it stands. PushBack moves the row, which is null afterwards.
void addStylistRow(PeopleAnswer& answer, Json& list, const Json& stylist, int fans) {
    Json row(rapidjson::kObjectType);
    for (const char* name :
         {"id", "nick_name", "attribute", "avgScore", "buyCount", "price", "photo"})
        answer.copy(row, stylist, name);
    answer.add(row, "fansCount", fans);
    list.PushBack(row, answer.allocator());
}

}  // namespace

Answer StarRoads::stylists(const RoadCall& call) {
    const auto sort = PeopleAnswer::intMember(call, "sortTypeId");
    const auto start = PeopleAnswer::intMember(call, "startNum");
    const auto count = PeopleAnswer::intMember(call, "num");
    const auto minPrice = PeopleAnswer::intMember(call, "minPrice");
    const auto maxPrice = PeopleAnswer::intMember(call, "maxPrice");
    if (!sort || !start || !count || !minPrice || !maxPrice)
        return call.refuse("\"sortTypeId\", \"startNum\", \"num\" and the prices are needed");
    // num has to be 1 to 100, which bounds one answer; startNum has no upper limit, as a start
    // past the end just gives an empty list.
    if (*start < 0 || *count < 1 || *count > kMaxPage) return call.refuse("no such slice");
    const PeopleDirectory people(call);
    const std::vector<int> styles = styleIds(call.request.member("majorArray"));
    std::vector<const Json*> shown;
    for (const Json& stylist : people.stylists().GetArray()) {
        const double price = PeopleAnswer::numberOf(stylist, "price");
        // A maxPrice of 0 or less means no upper limit: 200 and 0 keep everyone from 200 up, 200
        // and 500 keep 200 to 500 with both ends included.
        if (price < *minPrice || (*maxPrice > 0 && price > *maxPrice)) continue;
        if (hasAnyStyle(stylist, styles)) shown.push_back(&stylist);
    }
    const auto fans = [&people](const Json& stylist) {
        return static_cast<double>(
            people.fansCount(JsonText::intMember(stylist, "id", 0), stylist));
    };
    // One entry per pair of sort codes. The followers' place is empty because that key is computed
    // by the fans lambda, so tab 2 must branch off before keys is read.
    const char* keys[] = {"price", "buyCount", "", "avgScore"};
    // Codes 1 and 2 give tab 0, 7 and 8 give tab 3. For code 6 the tab is 5 / 2 = 2 and the code
    // is even, so followers sort lowest first. A code outside 1 to 8 never reaches keys and leaves
    // the directory's order.
    const int tab = (*sort - 1) / 2;
    if (*sort >= 1 && *sort <= 8) {
        const bool highestFirst = *sort % 2 == 1;
        if (tab == 2)
            sortBy(shown, fans, highestFirst);
        else
            sortBy(
                shown, [key = keys[tab]](const Json& s) { return PeopleAnswer::numberOf(s, key); },
                highestFirst);
    }
    PeopleAnswer answer;
    answer.add(answer.root(), "sortTypeId", *sort);
    answer.add(answer.root(), "sex", 3);
    Json list(rapidjson::kArrayType);
    // The slice is cut after filtering and sorting, so startNum 20 with num 10 shows the matches
    // at positions 20 to 29, counted from 0.
    for (size_t i = static_cast<size_t>(*start);
         i < shown.size() && i < static_cast<size_t>(*start) + static_cast<size_t>(*count); ++i)
        addStylistRow(answer, list, *shown[i], static_cast<int>(fans(*shown[i])));
    answer.add(answer.root(), "talentList", list);
    return answer.json();
}

Answer StarRoads::celebrities(const RoadCall& call) {
    const std::string condition = call.request.member("condition");
    const auto sex = PeopleAnswer::intMember(call, "sex");
    const std::string sort = call.request.member("sortType");
    if (!sex) return call.refuse("\"sex\" is needed");
    const bool everyRegion = condition.empty() || condition == "0";
    if (!everyRegion &&
        std::find(std::begin(kRegions), std::end(kRegions), condition) == std::end(kRegions))
        return call.refuse("no region " + condition);
    const bool byBuys = sort == "buyCountDesc" || sort == "buyCountAsc";
    const bool ascending = sort == "fansCountAsc" || sort == "buyCountAsc";
    // Only an unknown sort is refused: byBuys and ascending already cover three of the names, and
    // an empty one means followers, highest first.
    if (!byBuys && !ascending && !sort.empty() && sort != "fansCount" && sort != "fansCountDesc")
        return call.refuse("no sort " + sort);
    const PeopleDirectory people(call);
    const std::string name = call.request.member("name");
    std::vector<const Json*> shown;
    for (const Json& star : people.celebrities().GetArray()) {
        if (!everyRegion && JsonText::stringMember(star, "region") != condition) continue;
        // Any sex but 0 and 1 switches the filter off. A record without the member reads as -1 and
        // so drops out when one of the two is asked for.
        if ((*sex == 0 || *sex == 1) && JsonText::intMember(star, "sex", -1) != *sex) continue;
        if (!name.empty() && PeopleDirectory::displayName(star).find(name) == std::string::npos)
            continue;
        shown.push_back(&star);
    }
    const auto fans = [&people](const Json& star) {
        return static_cast<double>(people.fansCount(JsonText::intMember(star, "id", 0), star));
    };
    if (byBuys)
        sortBy(
            shown, [](const Json& s) { return PeopleAnswer::numberOf(s, "buyCount"); }, !ascending);
    else
        sortBy(shown, fans, !ascending);
    PeopleAnswer answer;
    Json list(rapidjson::kArrayType);
    for (const Json* star : shown) {
        Json row(rapidjson::kObjectType);
        for (const char* member :
             {"id", "nick_name", "name", "name_PY", "sex", "buyCount", "price", "slogan", "photo"})
            answer.copy(row, *star, member);
        answer.add(row, "fansCount", static_cast<int>(fans(*star)));
        list.PushBack(row, answer.allocator());
    }
    answer.add(answer.root(), "starList", list);
    return answer.json();
}

Answer StarRoads::shopPage(const RoadCall& call) {
    const auto viewer = userOf(call, "userId");
    const auto shopId = PeopleAnswer::intMember(call, "shopUserId");
    if (!viewer || !shopId) return call.refuse("\"userId\" and \"shopUserId\" are needed");
    const PeopleDirectory people(call);
    PeopleDirectory::Kind kind = PeopleDirectory::kNobody;
    const Json* star = people.star(*shopId, &kind);
    if (!star) return call.refuse("no shop of user " + std::to_string(*shopId));
    // The shop's settings or the celebrity's own profile as their owner saved them, where the
    // business state keeps them.
    const auto front = call.state.business().storeFront(*shopId, call.baseUrl);
    PeopleAnswer answer;
    answer.add(answer.root(), "isFans", people.isFollowing(*viewer, *shopId) ? 1 : 0);
    answer.add(answer.root(), "systemTime", std::string(PeopleAnswer::kSystemTime));
    std::vector<std::string> urls;
    // Saved pictures win, but a saved front without any still falls through to the directory's
    // "shopShows".
    if (front && !front->shows.empty()) {
        urls = front->shows;
    } else if (const auto shows = star->FindMember("shopShows");
               shows != star->MemberEnd() && shows->value.IsArray()) {
        for (const Json& url : shows->value.GetArray())
            if (url.IsString()) urls.emplace_back(url.GetString());
    }
    Json photos(rapidjson::kArrayType);
    // Numbered 1, 2, 3 by place in the answer, so an id is not a lasting key of a picture.
    int id = 0;
    for (const std::string& url : urls) {
        Json photo(rapidjson::kObjectType);
        answer.add(photo, "id", ++id);
        answer.add(photo, "imageUrl", url);
        photos.PushBack(photo, answer.allocator());
    }
    answer.add(answer.root(), "shopShows", photos);
    Json shop(rapidjson::kObjectType);
    answer.add(shop, "name", PeopleDirectory::displayName(*star));
    answer.copy(shop, *star, "orderCount");
    if (front) {
        answer.add(shop, "photo", front->photo);
        answer.add(shop, "reply_longer", front->replyHours);
        answer.add(shop, "operation_longer", front->operationHours);
        answer.add(shop, "price", front->price);
        answer.add(shop, "slogan", front->slogan);
    } else {
        for (const char* member : {"photo", "reply_longer", "operation_longer", "price", "slogan"})
            answer.copy(shop, *star, member);
    }
    answer.add(shop, "fansCount", people.fansCount(*shopId, *star));
    const bool stylist = kind == PeopleDirectory::kStylist;
    answer.add(shop, "scorce", stylist ? PeopleAnswer::numberOf(*star, "avgScore") : 5.0);
    // A celebrity gets fixed texts here whatever the owner saved; a stylist's majorStyle and
    // formerly come from the saved front if there is one, else from the directory.
    if (!stylist) {
        answer.add(shop, "majorStyle", std::string("明星同款"));
        answer.add(shop, "formerly", std::string("演员"));
    } else if (front) {
        answer.add(shop, "majorStyle", front->styles);
        answer.add(shop, "formerly", front->formerly);
    } else {
        answer.add(shop, "majorStyle", JsonText::stringMember(*star, "attribute"));
        answer.copy(shop, *star, "formerly");
    }
    answer.add(answer.root(), "shopinfo", shop);
    return answer.json();
}

Answer StarRoads::follow(const RoadCall& call) {
    const auto fan = PeopleAnswer::intMember(call, "fansId");
    const auto starId = PeopleAnswer::intMember(call, "userId");
    const auto type = PeopleAnswer::intMember(call, "type");
    if (!fan || !starId || !type)
        return call.refuse("\"fansId\", \"userId\" and \"type\" are needed");
    if (*type != 0 && *type != 1) return call.refuse("\"type\" is 1 to follow or 0 to stop");
    if (*fan <= 0 || !call.state.isKnownUser(*fan))
        return call.refuse("user " + std::to_string(*fan) + " is not logged in");
    const PeopleDirectory people(call);
    if (!people.star(*starId))
        return call.refuse("no stylist or celebrity " + std::to_string(*starId));
    if (*fan == *starId) return call.refuse("nobody follows himself");
    // Hands over whether the follow was there from the start, since that fact comes from the
    // directory and not from call.state.
    call.state.people().setFollowing(*fan, *starId, *type == 1,
                                     people.followedAtStart(*fan, *starId));
    return PeopleAnswer(*type == 1 ? "关注成功" : "取消关注成功").json();
}

Answer StarRoads::follows(const RoadCall& call) {
    const auto owner = PeopleAnswer::intMember(call, "userId");
    const auto type = PeopleAnswer::intMember(call, "type");
    const auto start = PeopleAnswer::intMember(call, "start");
    const auto count = PeopleAnswer::intMember(call, "Num");
    if (!owner || !type || !start || !count)
        return call.refuse("\"userId\", \"type\", \"start\" and \"Num\" are needed");
    if (*type < 0 || *type > 2 || *start < 0 || *count < 1 || *count > kMaxPage)
        return call.refuse("no such page");
    const PeopleDirectory people(call);
    // Follows made here come first; then the starting ones that were neither dropped nor already
    // listed. With 12 followed here, 5 and 8 at the start and 8 dropped, the list is 12, 5.
    std::vector<int> followed = call.state.people().newlyFollowed(*owner);
    const std::vector<int> dropped = call.state.people().unfollowed(*owner);
    for (int star : people.followsAtStart(*owner)) {
        if (std::find(dropped.begin(), dropped.end(), star) == dropped.end() &&
            std::find(followed.begin(), followed.end(), star) == followed.end())
            followed.push_back(star);
    }
    PeopleAnswer answer;
    answer.add(answer.root(), "type", *type);
    Json list(rapidjson::kArrayType);
    int skipped = 0;
    for (int id : followed) {
        PeopleDirectory::Kind kind = PeopleDirectory::kNobody;
        const Json* star = people.star(id, &kind);
        if (!star || (*type == 1 && kind != PeopleDirectory::kCelebrity) ||
            (*type == 2 && kind != PeopleDirectory::kStylist))
            continue;
        // Counts only people who passed the type filter, so start is a position in the filtered
        // list. With start 2 the first two matches are skipped (0 and 1 are below 2) and the third
        // gets a row.
        if (skipped++ < *start) continue;
        if (static_cast<int>(list.Size()) >= *count) break;
        const bool stylist = kind == PeopleDirectory::kStylist;
        Json row(rapidjson::kObjectType);
        answer.add(row, "id", id);
        answer.add(row, "NAME", PeopleDirectory::displayName(*star));
        for (const char* member : {"price", "buyCount", "photo", "slogan"})
            answer.copy(row, *star, member);
        answer.add(row, "fansCount", people.fansCount(id, *star));
        answer.add(row, "user_role", stylist ? 1 : 2);
        answer.add(row, "score", stylist ? PeopleAnswer::numberOf(*star, "avgScore") : 5.0);
        answer.add(row, "majorStyle",
                   JsonText::stringMember(*star, stylist ? "attribute" : "slogan"));
        list.PushBack(row, answer.allocator());
    }
    answer.add(answer.root(), "ordersIndexDataByDesc", list);
    return answer.json();
}

Answer StarRoads::privacy(const RoadCall& call) {
    const auto owner = PeopleAnswer::intMember(call, "ownerId");
    const auto type = PeopleAnswer::intMember(call, "type");
    if (!owner || !type) return call.refuse("\"ownerId\" and \"type\" are needed");
    const PeopleDirectory people(call);
    // Everything is visible unless the owner's "private" list names the part, so an unknown owner
    // or one without the list gets fit 1. A list of 3 and 4 turns type 4 into fit 0.
    bool allowed = true;
    if (const Json* star = people.star(*owner)) {
        const auto hidden = star->FindMember("private");
        if (hidden != star->MemberEnd() && hidden->value.IsArray()) {
            for (const Json& part : hidden->value.GetArray())
                allowed = allowed && !(part.IsInt() && part.GetInt() == *type);
        }
    }
    PeopleAnswer answer;
    answer.add(answer.root(), "fit", allowed ? 1 : 0);
    return answer.json();
}

Answer StarRoads::profileDetail(const RoadCall& call) {
    const auto owner = PeopleAnswer::intMember(call, "shopUserId");
    if (!owner) return call.refuse("\"shopUserId\" is needed");
    const PeopleDirectory people(call);
    const Json* star = people.star(*owner);
    if (!star || !star->HasMember("profile")) return Answer::json(call.fixture);
    const Json& profile = (*star)["profile"];
    PeopleAnswer answer;
    Json info(rapidjson::kObjectType);
    answer.copy(info, *star, "photo");
    for (const char* member : {"like_brand", "like_color", "like_star", "like_style"})
        answer.copy(info, profile, member);
    answer.add(answer.root(), "userInfoMap", info);
    return answer.json();
}

// The platform's envelope: "result", "code", "message" and the record under "data".
Answer StarRoads::customerRecord(const RoadCall& call) {
    const auto owner = PeopleAnswer::intMember(call, "id");
    if (!owner) return call.refuse("\"id\" is needed");
    const PeopleDirectory people(call);
    const Json* star = people.star(*owner);
    if (!star || !star->HasMember("profile")) return Answer::json(call.fixture);
    rapidjson::Document answer;
    // The fixture supplies the envelope, so only "data" has to be replaced below; a fixture
    // without it is refused, because answer["data"] needs an existing member.
    if (!JsonText::parseObject(call.fixture, answer) || !answer.HasMember("data"))
        return call.refuse("the customer record fixture holds no \"data\"");
    auto& allocator = answer.GetAllocator();
    Json data(rapidjson::kObjectType);
    // Clones each name and value with the answer's allocator, because AddMember moves what it is
    // given and the directory's JSON is const and must stay whole.
    for (const auto& member : (*star)["profile"].GetObject())
        data.AddMember(Json(member.name, allocator), Json(member.value, allocator), allocator);
    const std::string name = PeopleDirectory::displayName(*star);
    data.AddMember("nickName", Json(name.c_str(), allocator), allocator);
    data.AddMember("photo", Json((*star)["photo"], allocator), allocator);
    // Assignment moves data in and drops the fixture's record entirely, so members the profile
    // lacks do not keep the fixture's values.
    answer["data"] = data;
    return Answer::json(JsonText::write(answer));
}

}  // namespace tv::demo
