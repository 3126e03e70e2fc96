#include "tools/demo-server/SettingsRoads.h"

#include "tools/demo-server/JsonText.h"

namespace tv::demo {
namespace {

constexpr long long kPrivacy = 1;
constexpr long long kSystem = 2;

}  // namespace

Answer SettingsRoads::switches(const RoadCall& call) {
    const auto type = call.request.integerMember("type");
    if (!type || (*type != kPrivacy && *type != kSystem))
        return call.refuse("\"type\" must be 1 (privacy) or 2 (system)");
    rapidjson::Document answer;
    const std::string file = *type == kSystem ? call.answerFile(kSystemFixture) : call.fixture;
    if (!JsonText::parseObject(file, answer))
        return call.refuse("the settings fixture is not an object");
    const std::string status = call.request.member("status");
    if (call.request.member("action") == "submit" && !status.empty()) {
        answer.RemoveMember("status");
        answer.AddMember("status", rapidjson::Value(status.c_str(), answer.GetAllocator()),
                         answer.GetAllocator());
    }
    return Answer::json(JsonText::write(answer));
}

}  // namespace tv::demo
