/*
 * Answers the requests that list, show and pin fan shows. Each method reads its members and
 * refuses bad ones before it builds a PeopleDirectory for the call, then picks and sorts pointers
 * to shows and writes rows into a PeopleAnswer. The pointers are not copies, so the directory has
 * to stay alive until the rows are written. Only pinFanShow changes state; pinRank reads that
 * state back, which is how a pin reorders the shop's and the owner's lists.
 */
#include "tools/demo-server/FanShowRoads.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "tools/demo-server/JsonText.h"
#include "tools/demo-server/PeopleAnswer.h"
#include "tools/demo-server/PeopleDirectory.h"

namespace tv::demo {
namespace {

using Json = rapidjson::Value;
using Shows = std::vector<const Json*>;

// The position carries the meaning in fanShowList: 0 and 1 sort by date, 2 and 3 by flowers, so
// entries cannot be reordered freely.
constexpr const char* kSorts[] = {"dateDes", "dateAsc", "renqiHigt", "renqiLow"};

std::string orderIdOf(const Json& show) { return JsonText::stringMember(show, "orderId"); }

// The pin order of a fan show: pinned here (the latest highest), pinned in the fixtures (1), or
// not pinned (0).
long pinRank(const RoadCall& call, const Json& show) {
    // A pin state recorded here wins over the fixture. Adding one keeps it above fixture pins: a
    // recorded 1 becomes 2, against 1 for the fixture. A recorded 0 means unpinned even when the
    // fixture has a "sortTime".
    if (const auto pinned = call.state.people().pinOrder(orderIdOf(show)))
        return *pinned > 0 ? *pinned + 1 : 0;
    return JsonText::stringMember(show, "sortTime").empty() ? 0 : 1;
}

// The "approver" of a show is its owner. A show without one counts as owner 0, so callers that
// need a real owner must rule out 0 themselves.
Shows ownedBy(const PeopleDirectory& people, int owner) {
    Shows shows;
    for (const Json* show : people.shows())
        if (JsonText::intMember(*show, "approver", 0) == owner) shows.push_back(show);
    return shows;
}

// Pinned first, the rest by `before`, ties by order id.
void order(const RoadCall& call, Shows& shows,
           const std::function<bool(const Json&, const Json&)>& before) {
    std::stable_sort(shows.begin(), shows.end(), [&](const Json* a, const Json* b) {
        const long pinA = pinRank(call, *a);
        const long pinB = pinRank(call, *b);
        if (pinA != pinB) return pinA > pinB;
        // `before` is asked both ways; when neither show comes first they tie, and the order id
        // decides. That fixes one order for equal shows, so consecutive pages cut the same list.
        if (before(*a, *b)) return true;
        if (before(*b, *a)) return false;
        return orderIdOf(*a) < orderIdOf(*b);
    });
}

// Compares dates as text, which follows time only while they are written year first with fixed
// widths. Equal dates give false both ways, as a sort comparison must, and leave the tie to the
// caller.
std::function<bool(const Json&, const Json&)> byDate(bool newestFirst) {
    return [newestFirst](const Json& a, const Json& b) {
        const std::string da = JsonText::stringMember(a, "date");
        const std::string db = JsonText::stringMember(b, "date");
        return newestFirst ? da > db : da < db;
    };
}

// The returned function keeps a reference to the directory, so it must not outlive it.
std::function<bool(const Json&, const Json&)> byFlowers(const PeopleDirectory& people,
                                                        bool mostFirst) {
    return [&people, mostFirst](const Json& a, const Json& b) {
        return mostFirst ? people.flowers(a) > people.flowers(b)
                         : people.flowers(a) < people.flowers(b);
    };
}

// Tells three cases apart: a readable number is the viewer, a missing or empty "userId" is viewer
// 0, and any other text gives nothing, which callers refuse.
std::optional<int> viewerOf(const RoadCall& call) {
    if (const auto viewer = PeopleAnswer::intMember(call, "userId")) return viewer;
    if (!call.request.hasMember("userId") || call.request.member("userId").empty()) return 0;
    return std::nullopt;
}

// The members every fan-show row carries, with the flowers given here.
Json showRow(PeopleAnswer& answer, const PeopleDirectory& people, const Json& show, int viewer) {
    Json row(rapidjson::kObjectType);
    for (const char* member : {"orderId", "nick_name", "photo", "collocationImageUrl", "applyer"})
        answer.copy(row, show, member);
    answer.add(row, "flowersCount", people.flowers(show));
    answer.add(row, "isflowers", people.hasGivenFlower(show, viewer) ? 1 : 0);
    return row;
}

// `first` is a zero-based position in the sorted list. With 6 shows, first 4 and count 3 add only
// positions 4 and 5; a start past the end adds nothing.
void addSlice(PeopleAnswer& answer, Json& list, const Shows& shows, int first, int count,
              const std::function<Json(const Json&)>& row) {
    for (int i = first; i < static_cast<int>(shows.size()) && i < first + count; ++i) {
        Json entry = row(*shows[static_cast<size_t>(i)]);
        // PushBack takes the value over instead of copying it, so the row has to be built with
        // this same allocator.
        list.PushBack(entry, answer.allocator());
    }
}

}  // namespace

Answer FanShowRoads::shopFanShows(const RoadCall& call) {
    const auto shop = PeopleAnswer::intMember(call, "shopUserId");
    const auto start = PeopleAnswer::intMember(call, "startNum");
    const auto count = PeopleAnswer::intMember(call, "num");
    const auto viewer = viewerOf(call);
    if (!shop || !start || !count || !viewer)
        return call.refuse("\"shopUserId\", \"startNum\", \"num\" and \"userId\" are needed");
    if (*start < 0 || *count < 1 || *count > kMaxPage) return call.refuse("no such page");
    const PeopleDirectory people(call);
    PeopleDirectory::Kind kind = PeopleDirectory::kNobody;
    // Also fills in `kind`, which decides below how "startNum" is read.
    if (!people.star(*shop, &kind)) return call.refuse("no shop of user " + std::to_string(*shop));
    Shows shows = ownedBy(people, *shop);
    order(call, shows, byDate(true));
    // For a celebrity "startNum" is a page number from 1, with 0 treated as 1; for other shops it
    // is a row offset. With "startNum" 3 and "num" 10, a celebrity's list starts at row 20 and
    // another shop's at row 3.
    const long first = kind == PeopleDirectory::kCelebrity
                           ? (std::max(*start, 1) - 1) * static_cast<long>(*count)
                           : *start;
    PeopleAnswer answer;
    Json list(rapidjson::kArrayType);
    // Compared as long first, so the narrowing to int only happens for a start inside the list. A
    // page past the end is an empty list, not a refusal.
    if (first < static_cast<long>(shows.size()))
        addSlice(answer, list, shows, static_cast<int>(first), *count,
                 [&](const Json& show) { return showRow(answer, people, show, *viewer); });
    answer.add(answer.root(), "fansShowList", list);
    return answer.json();
}

Answer FanShowRoads::fanShowList(const RoadCall& call) {
    const auto sex = PeopleAnswer::intMember(call, "sex");
    const auto style = PeopleAnswer::intMember(call, "style");
    const std::string sort = call.request.member("sort");
    const auto start = PeopleAnswer::intMember(call, "pageNo");
    const auto count = PeopleAnswer::intMember(call, "pageSize");
    const auto viewer = viewerOf(call);
    if (!sex || !style || !start || !count || !viewer)
        return call.refuse("\"sex\", \"style\", \"sort\", \"pageNo\" and \"pageSize\" are needed");
    // The sort is matched by its exact text, so a missing one is refused as well.
    const auto sortAt = std::find(std::begin(kSorts), std::end(kSorts), sort);
    if (sortAt == std::end(kSorts)) return call.refuse("no sort " + sort);
    if (*start < 0 || *count < 1 || *count > kMaxPage) return call.refuse("no such page");
    const PeopleDirectory people(call);
    Shows shows;
    for (const Json* show : people.shows()) {
        // A "sex" of 3 in the request takes all shows. One without the member reads as -1 and so
        // fails a filter for 0, 1 or 2.
        if (*sex != 3 && JsonText::intMember(*show, "sex", -1) != *sex) continue;
        // Here -1 takes all styles, and a show without a style counts as style 0.
        if (*style != -1 && JsonText::intMember(*show, "style", 0) != *style) continue;
        shows.push_back(show);
    }
    // Index 0 is newest first, 1 oldest first, 2 most flowers first and 3 fewest first.
    const long sortIndex = sortAt - std::begin(kSorts);
    const auto before = sortIndex < 2 ? byDate(sortIndex == 0) : byFlowers(people, sortIndex == 2);
    // Same tie rule as order() but without the pin rank: pins lift a show only in the lists of a
    // single owner.
    std::stable_sort(shows.begin(), shows.end(), [&](const Json* a, const Json* b) {
        if (before(*a, *b)) return true;
        if (before(*b, *a)) return false;
        return orderIdOf(*a) < orderIdOf(*b);
    });
    PeopleAnswer answer;
    answer.add(answer.root(), "sort", sort);
    answer.add(answer.root(), "sex", *sex);
    answer.add(answer.root(), "style", *style);
    answer.add(answer.root(), "systemTime", std::string(PeopleAnswer::kSystemTime));
    Json list(rapidjson::kArrayType);
    // "pageNo" is used as a row offset and is not multiplied by the page size: "pageNo" 20 with
    // "pageSize" 10 gives rows 20 to 29.
    addSlice(answer, list, shows, *start, *count, [&](const Json& show) {
        Json row = showRow(answer, people, show, *viewer);
        for (const char* member : {"id", "userType", "approver"}) answer.copy(row, show, member);
        return row;
    });
    answer.add(answer.root(), "fansShowList", list);
    return answer.json();
}

Answer FanShowRoads::fanShowPage(const RoadCall& call) {
    const std::string orderId = call.request.member("orderId");
    const auto viewer = viewerOf(call);
    if (orderId.empty() || !viewer) return call.refuse("\"orderId\" and \"userId\" are needed");
    const PeopleDirectory people(call);
    const Json* show = people.show(orderId);
    if (!show) return call.refuse("no fan show " + orderId);
    const int composerId = JsonText::intMember(*show, "approver", 0);
    PeopleDirectory::Kind kind = PeopleDirectory::kNobody;
    // The composer is looked up among the stars by the show's "approver". Half of the detail comes
    // from that record, so a show without it is refused.
    const Json* composer = people.star(composerId, &kind);
    if (!composer) return call.refuse("the fan show " + orderId + " has no composer");
    PeopleAnswer answer;
    Json detail(rapidjson::kObjectType);
    for (const char* member : {"collocationImageUrl", "message", "applyer", "approver", "orderId"})
        answer.copy(detail, *show, member);
    answer.add(detail, "sign_image_id", JsonText::stringMember(*show, "collocationImageUrl"));
    // The show's own photo and nickname move to the "user" names here, because "photo" and
    // "nick_name" hold the composer's in this answer. In the list rows those two names hold the
    // show's.
    answer.add(detail, "userPhoto", JsonText::stringMember(*show, "photo"));
    answer.add(detail, "userNickName", JsonText::stringMember(*show, "nick_name"));
    answer.add(detail, "photo", JsonText::stringMember(*composer, "photo"));
    answer.add(detail, "nick_name", PeopleDirectory::displayName(*composer));
    answer.add(detail, "name", JsonText::stringMember(*composer, "name"));
    answer.add(detail, "buyCount", JsonText::intMember(*composer, "buyCount", 0));
    answer.add(detail, "fansCount", people.fansCount(composerId, *composer));
    // "followers" is the show's flower count, the number the list rows call "flowersCount"; the
    // composer's followers are in "fansCount".
    answer.add(detail, "followers", people.flowers(*show));
    // The enum's numeric value goes out to the client, so renumbering Kind would change the
    // answers.
    answer.add(detail, "bStarIcon", static_cast<int>(kind));
    answer.add(detail, "isGuanZhu", people.isFollowing(*viewer, composerId) ? 1 : 0);
    answer.add(answer.root(), "orderDetail", detail);
    Json givers(rapidjson::kArrayType);
    for (int id : people.givers(*show)) {
        PeopleDirectory::Kind giverKind = PeopleDirectory::kUser;
        const Json* giver = people.anyone(id, &giverKind);
        // A giver the directory has no record of is left out, so this list can be shorter than the
        // list of ids.
        if (!giver) continue;
        Json entry(rapidjson::kObjectType);
        answer.add(entry, "id", id);
        answer.add(entry, "bStarIcon", static_cast<int>(giverKind));
        answer.copy(entry, *giver, "photo");
        answer.add(entry, "name", PeopleDirectory::displayName(*giver));
        answer.add(entry, "nick_name", PeopleDirectory::displayName(*giver));
        givers.PushBack(entry, answer.allocator());
    }
    answer.add(answer.root(), "orderFlowers", givers);
    return answer.json();
}

Answer FanShowRoads::flowerGivers(const RoadCall& call) {
    const std::string orderId = call.request.member("orderId");
    const auto page = PeopleAnswer::intMember(call, "pageNo");
    const auto size = PeopleAnswer::intMember(call, "pageSize");
    if (orderId.empty() || !page || !size)
        return call.refuse("\"orderId\", \"pageNo\" and \"pageSize\" are needed");
    // The upper bound on the page number keeps the start position computed below small.
    if (*page < 0 || *size < 1 || *size > kMaxPage || *page > kMaxPage * kMaxPage)
        return call.refuse("no such page");
    const PeopleDirectory people(call);
    const Json* show = people.show(orderId);
    if (!show) return call.refuse("no fan show " + orderId);
    const std::vector<int> ids = people.givers(*show);
    PeopleAnswer answer;
    Json list(rapidjson::kArrayType);
    // Here "pageNo" is a real page number from 0, unlike in fanShowList: page 2 of size 10 starts
    // at index 20. A start past the last giver leaves the list empty.
    for (size_t i = static_cast<size_t>(*page) * static_cast<size_t>(*size);
         i < ids.size() && list.Size() < static_cast<rapidjson::SizeType>(*size); ++i) {
        PeopleDirectory::Kind kind = PeopleDirectory::kUser;
        const Json* giver = people.anyone(ids[i], &kind);
        if (!giver) continue;
        Json entry(rapidjson::kObjectType);
        answer.add(entry, "id", ids[i]);
        answer.add(entry, "nick_name", PeopleDirectory::displayName(*giver));
        answer.add(entry, "fensixiu", JsonText::intMember(*giver, "fensixiu", 0));
        answer.add(entry, "guanzhuCount", JsonText::intMember(*giver, "guanzhuCount", 0));
        answer.add(entry, "bStarIcon", static_cast<int>(kind));
        answer.copy(entry, *giver, "photo");
        list.PushBack(entry, answer.allocator());
    }
    answer.add(answer.root(), "flowersList", list);
    return answer.json();
}

Answer FanShowRoads::fansManagement(const RoadCall& call) {
    const auto owner = PeopleAnswer::intMember(call, "userId");
    const auto sort = PeopleAnswer::intMember(call, "sort");
    const auto start = PeopleAnswer::intMember(call, "pageNo");
    const auto count = PeopleAnswer::intMember(call, "pageSize");
    if (!owner || !sort || !start || !count)
        return call.refuse("\"userId\", \"sort\", \"pageNo\" and \"pageSize\" are needed");
    // The sort is a number here, with the same meaning as the positions in kSorts.
    if (*sort < 0 || *sort > 3 || *start < 0 || *count < 1 || *count > kMaxPage)
        return call.refuse("no such page");
    const PeopleDirectory people(call);
    Shows shows = ownedBy(people, *owner);
    // Pinned shows lead whatever the sort; 0 and 1 then go by date, newest or oldest first, and 2
    // and 3 by flowers, most or fewest first.
    order(call, shows, *sort < 2 ? byDate(*sort == 0) : byFlowers(people, *sort == 2));
    PeopleAnswer answer;
    answer.add(answer.root(), "sort", *sort);
    answer.add(answer.root(), "systemTime", std::string(PeopleAnswer::kSystemTime));
    Json list(rapidjson::kArrayType);
    addSlice(answer, list, shows, *start, *count, [&](const Json& show) {
        // The owner is passed as the viewer, so "isflowers" tells whether the owner gave the show
        // a flower.
        Json row = showRow(answer, people, show, *owner);
        answer.copy(row, show, "userType");
        // Keeps the first ten characters, so "2001-02-03 04:05:06" becomes "2001-02-03"; a shorter
        // or empty date goes out as it is.
        answer.add(row, "date", JsonText::stringMember(show, "date").substr(0, 10));
        const long pin = pinRank(call, show);
        // Only whether the show is pinned can be read from "sortTime": it is the show's own date
        // when pinned and empty when not. The rank shows only in the order of the rows.
        answer.add(row, "sortTime",
                   pin == 0 ? std::string() : JsonText::stringMember(show, "date"));
        return row;
    });
    answer.add(answer.root(), "fansShowList", list);
    return answer.json();
}

Answer FanShowRoads::pinFanShow(const RoadCall& call) {
    const auto owner = PeopleAnswer::intMember(call, "userId");
    const std::string orderId = call.request.member("orderId");
    const auto sort = PeopleAnswer::intMember(call, "sort");
    if (!owner || orderId.empty() || !sort)
        return call.refuse("\"userId\", \"orderId\" and \"sort\" are needed");
    if (*sort != 0 && *sort != 1) return call.refuse("\"sort\" is 1 to pin or 0 to unpin");
    const PeopleDirectory people(call);
    const Json* show = people.show(orderId);
    // An unknown show or another owner's is no refusal but an answer with "res" 0. The test for a
    // positive owner keeps user 0 from matching shows without an approver.
    bool done = show && JsonText::intMember(*show, "approver", 0) == *owner && *owner > 0;
    // The limit matters only when an unpinned show is to be pinned. Unpinning, or pinning a pinned
    // show again, passes even when the limit is reached.
    if (done && *sort == 1 && pinRank(call, *show) == 0) {
        long pinned = 0;
        // Pins from the fixtures count towards the limit along with those made here. The show
        // itself is not among them, so a count of kMaxPinned - 1 still leaves room for it.
        for (const Json* own : ownedBy(people, *owner)) pinned += pinRank(call, *own) > 0 ? 1 : 0;
        done = pinned < kMaxPinned;
    }
    // Reached with `done` true only after the ownership and limit tests, so a failed request
    // leaves the pins as they were.
    if (done) call.state.people().setPinned(orderId, *sort == 1);
    PeopleAnswer answer(done ? "成功" : "置顶失败");
    answer.add(answer.root(), "res", done ? 1 : 0);
    return answer.json();
}

}  // namespace tv::demo
