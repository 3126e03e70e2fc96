/*
 * Looks up people, shows, follows and flowers by combining the answer files with what users
 * changed since the start. The constructor parses the files into documents the directory holds,
 * and lookups return pointers into them, so those pointers must not outlive the directory. Counts
 * and follow states add the running state from the call to the file's starting values. A file that
 * cannot be parsed acts as an empty list.
 */
#include "tools/demo-server/PeopleDirectory.h"

#include <algorithm>

#include "tools/demo-server/JsonText.h"

namespace tv::demo {
namespace {

// The list must be an array, which arrayOf sees to. The first match wins.
const rapidjson::Value* byId(const rapidjson::Value& list, int id) {
    for (const rapidjson::Value& entry : list.GetArray()) {
        if (JsonText::intMember(entry, "id", 0) == id) return &entry;
    }
    return nullptr;
}

bool contains(const rapidjson::Value& list, int id) {
    if (!list.IsArray()) return false;
    return std::any_of(list.Begin(), list.End(), [id](const rapidjson::Value& entry) {
        return entry.IsInt() && entry.GetInt() == id;
    });
}

}  // namespace

PeopleDirectory::PeopleDirectory(const RoadCall& call) : m_call(call) {
    m_stylists = arrayOf(kStylists, m_stylistFile, "talentList");
    m_celebrities = arrayOf(kCelebrities, m_celebrityFile, "starList");
    m_users = arrayOf(kUsers, m_userFile, "users");
    m_startFollows = arrayOf(kFollows, m_followFile, "baseline");
    // Home shows are collected first, so show() finds them before fan shows with the same order
    // id.
    for (const auto& [file, document] :
         {std::pair{kHomeShows, &m_homeFile}, std::pair{kShows, &m_showFile}}) {
        const rapidjson::Value* list =
            arrayOf(file, *document, document == &m_homeFile ? "orderData" : "fansShowList");
        for (const rapidjson::Value& show : list->GetArray()) m_allShows.push_back(&show);
    }
}

// The command's own file is the road's fixture; the others are read by name.
const rapidjson::Value* PeopleDirectory::arrayOf(const char* file, rapidjson::Document& document,
                                                 const char* name) {
    // Falling back to m_empty means the pointers are never null, and callers can loop without
    // checking.
    if (!JsonText::parseObject(m_call.answerFile(file), document)) return &m_empty;
    const auto found = document.FindMember(name);
    if (found == document.MemberEnd() || !found->value.IsArray()) return &m_empty;
    return &found->value;
}

// Stylists are searched first, so an id in both lists counts as a stylist. The kind is optional
// and is set to kNobody when nothing is found.
const rapidjson::Value* PeopleDirectory::star(int id, Kind* kind) const {
    if (const rapidjson::Value* stylist = byId(*m_stylists, id)) {
        if (kind) *kind = kStylist;
        return stylist;
    }
    if (const rapidjson::Value* celebrity = byId(*m_celebrities, id)) {
        if (kind) *kind = kCelebrity;
        return celebrity;
    }
    if (kind) *kind = kNobody;
    return nullptr;
}

// The users file comes before the stars, so its entry is returned for an id that both hold. Its
// "bStarIcon" gives the kind, with kUser when the member is missing.
const rapidjson::Value* PeopleDirectory::anyone(int id, Kind* kind) const {
    if (const rapidjson::Value* user = byId(*m_users, id)) {
        if (kind) *kind = static_cast<Kind>(JsonText::intMember(*user, "bStarIcon", kUser));
        return user;
    }
    return star(id, kind);
}

const rapidjson::Value* PeopleDirectory::show(const std::string& orderId) const {
    for (const rapidjson::Value* show : m_allShows) {
        if (JsonText::stringMember(*show, "orderId") == orderId) return show;
    }
    return nullptr;
}

// The first entry for the fan decides; without a "follows" array the answer is false.
bool PeopleDirectory::followedAtStart(int fanId, int starId) const {
    for (const rapidjson::Value& fan : m_startFollows->GetArray()) {
        if (JsonText::intMember(fan, "fan", 0) != fanId) continue;
        const auto follows = fan.FindMember("follows");
        return follows != fan.MemberEnd() && contains(follows->value, starId);
    }
    return false;
}

std::vector<int> PeopleDirectory::followsAtStart(int fanId) const {
    std::vector<int> stars;
    for (const rapidjson::Value& fan : m_startFollows->GetArray()) {
        if (JsonText::intMember(fan, "fan", 0) != fanId) continue;
        const auto follows = fan.FindMember("follows");
        if (follows == fan.MemberEnd() || !follows->value.IsArray()) break;
        for (const rapidjson::Value& star : follows->value.GetArray())
            if (star.IsInt()) stars.push_back(star.GetInt());
    }
    return stars;
}

// The file's count plus the change since the start: 120 with a change of -1 gives 119. The floor
// of 0 keeps unfollows from showing a negative count.
int PeopleDirectory::fansCount(int starId, const rapidjson::Value& star) const {
    return std::max(0, JsonText::intMember(star, "fansCount", 0) +
                           m_call.state.people().followerChange(starId));
}

// The state is given the file's answer as the starting point. An id of 0 or below follows nobody
// and is not looked up.
bool PeopleDirectory::isFollowing(int fanId, int starId) const {
    return fanId > 0 &&
           m_call.state.people().isFollowing(fanId, starId, followedAtStart(fanId, starId));
}

// The show file keeps its starting flower count under "followers"; 12 there and 3 given since make
// 15.
int PeopleDirectory::flowers(const rapidjson::Value& show) const {
    return JsonText::intMember(show, "followers", 0) +
           m_call.state.flowersGiven(JsonText::stringMember(show, "orderId"));
}

// Givers from the running state come first, then those of the file that are not listed yet: 7, 9
// from the state and 9, 4 from the file give 7, 9, 4.
std::vector<int> PeopleDirectory::givers(const rapidjson::Value& show) const {
    std::vector<int> ids = m_call.state.flowerGivers(JsonText::stringMember(show, "orderId"));
    const auto fixture = show.FindMember("givers");
    if (fixture == show.MemberEnd() || !fixture->value.IsArray()) return ids;
    for (const rapidjson::Value& giver : fixture->value.GetArray()) {
        if (giver.IsInt() && std::find(ids.begin(), ids.end(), giver.GetInt()) == ids.end())
            ids.push_back(giver.GetInt());
    }
    return ids;
}

// Either source is enough: a giver named in the show file counts even when the running state has
// no record of the flower.
bool PeopleDirectory::hasGivenFlower(const rapidjson::Value& show, int userId) const {
    if (userId <= 0) return false;
    return isFixtureGiver(show, userId) ||
           m_call.state.hasGivenFlower(JsonText::stringMember(show, "orderId"), userId);
}

bool PeopleDirectory::isFixtureGiver(const rapidjson::Value& show, int userId) {
    const auto fixture = show.FindMember("givers");
    return fixture != show.MemberEnd() && contains(fixture->value, userId);
}

// Falls back to "name" when the nickname is empty.
std::string PeopleDirectory::displayName(const rapidjson::Value& person) {
    const std::string nickname = JsonText::stringMember(person, "nick_name");
    return nickname.empty() ? JsonText::stringMember(person, "name") : nickname;
}

}  // namespace tv::demo
