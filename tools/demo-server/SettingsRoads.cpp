/*
 * Answers the privacy or system switches by laying a status over the fixture chosen by type. A
 * submission is stored per user and type and echoed; otherwise the stored status is looked up.
 */
#include "tools/demo-server/SettingsRoads.h"

#include "tools/demo-server/JsonText.h"

namespace tv::demo {
namespace {

constexpr long long kPrivacy = 1;
constexpr long long kSystem = 2;
constexpr long long kMaxId = 2147483647;

}  // namespace

Answer SettingsRoads::switches(const RoadCall& call) {
    const auto type = call.request.integerMember("type");
    if (!type || (*type != kPrivacy && *type != kSystem))
        return call.refuse("\"type\" must be 1 (privacy) or 2 (system)");
    rapidjson::Document answer;
    const std::string file = *type == kSystem ? call.answerFile(kSystemFixture) : call.fixture;
    if (!JsonText::parseObject(file, answer))
        return call.refuse("the settings fixture is not an object");
    // A submission is kept for the user and answered back; a question gets what was kept.
    const auto userId = call.request.integerMember("userId");
    // 0 stands for no usable user: a submission is then echoed without being kept, and a question
    // gets the fixture's status.
    const int user = userId && *userId > 0 && *userId <= kMaxId ? static_cast<int>(*userId) : 0;
    SwitchSettings& kept = call.state.account().switches();
    std::string status = call.request.member("status");
    // A submission with an empty status is handled as a question, so it cannot wipe what was kept.
    if (call.request.member("action") == "submit" && !status.empty()) {
        if (user != 0) kept.save(user, static_cast<int>(*type), status);
    } else {
        status = user != 0 ? kept.status(user, static_cast<int>(*type)) : std::string();
    }
    if (!status.empty()) {
        // The old member goes first, since AddMember would add a second "status" beside it.
        answer.RemoveMember("status");
        answer.AddMember("status", rapidjson::Value(status.c_str(), answer.GetAllocator()),
                         answer.GetAllocator());
    }
    return Answer::json(JsonText::write(answer));
}

}  // namespace tv::demo
