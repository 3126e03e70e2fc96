/*
 * Answers whether one part of an owner's data is open to others, by searching the fixture's
 * "hidden" list and writing the result into the fixture's own JSON as "fit".
 */
#include "tools/demo-server/PrivacyRoads.h"

#include "tools/demo-server/JsonText.h"

namespace tv::demo {
namespace {

constexpr long long kFirstPart = 1;
constexpr long long kLastPart = 4;

// An entry without a "parts" array hides nothing, and elements that are not integers are skipped.
bool hides(const rapidjson::Value& entry, long long part) {
    const auto parts = entry.FindMember("parts");
    if (parts == entry.MemberEnd() || !parts->value.IsArray()) return false;
    for (const rapidjson::Value& hidden : parts->value.GetArray()) {
        if (hidden.IsInt() && hidden.GetInt() == part) return true;
    }
    return false;
}

}  // namespace

Answer PrivacyRoads::hisPrivacy(const RoadCall& call) {
    const auto owner = call.request.integerMember("ownerId");
    const auto part = call.request.integerMember("type");
    if (!owner || !part || *part < kFirstPart || *part > kLastPart)
        return call.refuse("\"ownerId\" and \"type\" (1 to 4) are needed");
    rapidjson::Document answer;
    if (!JsonText::parseObject(call.fixture, answer))
        return call.refuse("the privacy fixture is not an object");
    // Allowed is the default, so a missing "hidden" list leaves 1.
    int fit = 1;
    const auto hidden = answer.FindMember("hidden");
    if (hidden != answer.MemberEnd() && hidden->value.IsArray()) {
        for (const rapidjson::Value& entry : hidden->value.GetArray()) {
            if (JsonText::intMember(entry, "ownerId", 0) == *owner && hides(entry, *part)) fit = 0;
        }
    }
    // The list goes only after the search, as the iterator points into it. "fit" is removed first
    // because AddMember does not replace: a second member of that name would be written.
    answer.RemoveMember("hidden");
    answer.RemoveMember("fit");
    answer.AddMember("fit", fit, answer.GetAllocator());
    return Answer::json(JsonText::write(answer));
}

}  // namespace tv::demo
