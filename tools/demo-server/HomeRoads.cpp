/*
 * Answers the fan-show list and the giving of flowers by combining fixture JSON with the flowers
 * held in the shared DemoState. Each call parses its own copy of the fixtures, and a shown count
 * is the fixture's starting number plus the flowers given here. A flower taken by giveFlower
 * therefore shows in later fanShowPage answers.
 */
#include "tools/demo-server/HomeRoads.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "tools/demo-server/ContentRoads.h"
#include "tools/demo-server/JsonText.h"
#include "tools/demo-server/PeopleDirectory.h"

namespace tv::demo {
namespace {

constexpr long long kMaxId = std::numeric_limits<int>::max();

// Flowers given here add to the count the fixture starts with.
void applyFlowers(rapidjson::Value& show, const DemoState& state, int userId,
                  rapidjson::Document::AllocatorType& allocator) {
    const std::string orderId = JsonText::stringMember(show, "orderId");
    const int followers = JsonText::intMember(show, "followers", 0) + state.flowersGiven(orderId);
    // AddMember does not look for an existing member, so the old one has to go first or the object
    // would carry the name twice.
    show.RemoveMember("followers");
    show.AddMember("followers", followers, allocator);
    if (userId > 0 && state.hasGivenFlower(orderId, userId)) {
        show.RemoveMember("sendFlowersCount");
        show.AddMember("sendFlowersCount", 1, allocator);
    }
}

// The result points into the given document and lives only as long as it does; null also covers a
// document that is no object or has no such list.
const rapidjson::Value* findShow(const rapidjson::Document& shows, const char* listName,
                                 const std::string& orderId) {
    if (!shows.IsObject()) return nullptr;
    const auto list = shows.FindMember(listName);
    if (list == shows.MemberEnd() || !list->value.IsArray()) return nullptr;
    for (const rapidjson::Value& show : list->value.GetArray()) {
        if (JsonText::stringMember(show, "orderId") == orderId) return &show;
    }
    return nullptr;
}

}  // namespace

Answer HomeRoads::fanShowPage(const RoadCall& call) {
    const auto userId = call.request.integerMember("userId");
    const auto pageNo = call.request.integerMember("pageNo");
    const auto pageSize = call.request.integerMember("pageSize");
    if (!userId || !pageNo || !pageSize)
        return call.refuse("\"userId\", \"pageNo\" and \"pageSize\" are needed");
    if (*pageNo < 0 || *pageNo > kMaxId || *pageSize < 1 || *pageSize > kMaxPageSize) {
        return call.refuse("no such page");
    }
    rapidjson::Document answer;
    if (!JsonText::parseObject(call.fixture, answer) || !answer.HasMember("orderData") ||
        !answer["orderData"].IsArray()) {
        return call.refuse("the fan-show fixture holds no \"orderData\"");
    }
    auto& allocator = answer.GetAllocator();
    rapidjson::Value& all = answer["orderData"];
    // Pages 0 and 1 both start at 0; page 3 of size 10 starts at (3 - 1) * 10 = 20. A start past
    // the end gives an empty page, not a refusal.
    const long long first = (std::max(*pageNo, 1LL) - 1) * *pageSize;
    rapidjson::Value page(rapidjson::kArrayType);
    for (long long i = first; i < first + *pageSize && i < static_cast<long long>(all.Size());
         ++i) {
        // A deep copy, since PushBack moves its argument and the source list stays in use until
        // the loop ends.
        rapidjson::Value show(all[static_cast<rapidjson::SizeType>(i)], allocator);
        // A negative id becomes 0, for which applyFlowers skips the user's own mark.
        applyFlowers(show, call.state, static_cast<int>(std::clamp(*userId, 0LL, kMaxId)),
                     allocator);
        page.PushBack(show, allocator);
    }
    answer["orderData"] = page;
    return Answer::json(JsonText::write(answer));
}

Answer HomeRoads::giveFlower(const RoadCall& call) {
    const std::string orderId = call.request.member("orderId");
    const auto userId = call.request.integerMember("userId");
    if (orderId.empty() || !userId) return call.refuse("\"orderId\" and \"userId\" are needed");
    if (*userId <= 0 || *userId > kMaxId || !call.state.isKnownUser(static_cast<int>(*userId))) {
        return call.refuse("user " + std::to_string(*userId) + " is not logged in");
    }
    // Both documents are declared out here because show points into one of them until the flower
    // is decided.
    rapidjson::Document homeShows;
    rapidjson::Document peopleShows;
    JsonText::parseObject(call.answerFile(kFanShowFixture), homeShows);
    const rapidjson::Value* show = findShow(homeShows, "orderData", orderId);
    if (!show) {
        JsonText::parseObject(call.answerFile(kPeopleFanShowFixture), peopleShows);
        show = findShow(peopleShows, "fansShowList", orderId);
    }
    // Outfit diaries take flowers too.
    const std::optional<int> startCount = show ? JsonText::intMember(*show, "followers", 0)
                                               : ContentRoads::diaryFollowers(call, orderId);
    if (!startCount) return call.refuse("no fan show " + orderId);
    // The fixture's own givers are checked first, so giveFlower is not reached for them and their
    // flower is not counted a second time.
    if ((show && PeopleDirectory::isFixtureGiver(*show, static_cast<int>(*userId))) ||
        !call.state.giveFlower(orderId, static_cast<int>(*userId))) {
        return call.refuse("this user has already given this fan show a flower");
    }
    rapidjson::Document answer;
    if (!JsonText::parseObject(call.fixture, answer))
        return call.refuse("the flower fixture is not an object");
    // Read after giveFlower, so the count includes the new flower: a start of 12 with 3 flowers
    // given here before gives 12 + 4 = 16.
    const int count = *startCount + call.state.flowersGiven(orderId);
    answer.RemoveMember("flowersCount");
    answer.AddMember("flowersCount", count, answer.GetAllocator());
    return Answer::json(JsonText::write(answer));
}

}  // namespace tv::demo
