#include "tools/demo-server/AccountRoads.h"

#include <limits>

namespace tv::demo {
namespace {

constexpr long long kMaxId = std::numeric_limits<int>::max();

}  // namespace

Answer AccountRoads::checkAccount(const RoadCall& call) {
    const auto userId = call.request.integerMember("userId");
    if (!userId) return call.refuse("\"userId\" is missing or not a number");
    if (*userId <= 0 || *userId > kMaxId || !call.state.isKnownUser(static_cast<int>(*userId))) {
        return call.refuse("no account " + std::to_string(*userId));
    }
    return Answer::json(call.fixture);
}

Answer AccountRoads::saveLoginProfile(const RoadCall& call) {
    const auto userId = call.request.integerMember("uId");
    if (!userId || *userId <= 0 || *userId > kMaxId) return call.refuse("\"uId\" is not a user id");
    DemoState::Profile profile;
    for (const auto& [name, member] : call.request.members) profile[name] = member.text;
    call.state.saveProfile(static_cast<int>(*userId), std::move(profile));
    return Answer::json(call.fixture);
}

}  // namespace tv::demo
