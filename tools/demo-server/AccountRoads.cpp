/*
 * Answers the login, the account check at start and the hand-over of a host login's profile. Each
 * method ends early with call.refuse when the request does not hold up. Otherwise it answers from
 * call.fixture, which login rewrites with the account's ids and rights and the other two return
 * unchanged. login and saveLoginProfile also pass the user id to call.state, where checkAccount
 * looks users up.
 */
#include "tools/demo-server/AccountRoads.h"

#include <rapidjson/document.h>

#include <limits>
#include <optional>

#include "tools/demo-server/JsonText.h"
#include "tools/demo-server/SubAccountRoads.h"

namespace tv::demo {
namespace {

// Ids are compared with this before they are cast to int, so that 4294967297 cannot wrap round to
// user 1.
constexpr long long kMaxId = std::numeric_limits<int>::max();
// Every right a main account holds.
constexpr int kMainAccountRights[] = {1, 2, 7, 8, 9, 99, 100};

std::string either(const ReceivedRequest& request, const char* first, const char* second) {
    const std::string value = request.member(first);
    return value.empty() ? request.member(second) : value;
}

void setInt(rapidjson::Document& answer, const char* name, int value) {
    // RapidJSON allows duplicate member names, so the fixture's own value has to go first.
    // StringRef keeps only the pointer, so name must outlive the document, as a string literal
    // does.
    answer.RemoveMember(name);
    answer.AddMember(rapidjson::StringRef(name), value, answer.GetAllocator());
}

}  // namespace

Answer AccountRoads::login(const RoadCall& call) {
    // The user edition's form carries the password's digest, the other edition's JSON the
    // password as typed.
    const bool digest =
        call.request.form == BodyForm::Form || call.request.form == BodyForm::BfForm;
    const std::optional<DemoAccount> account = call.state.account().book().login(
        either(call.request, "account", "mobile"), either(call.request, "pwd", "password"),
        digest ? AccountBook::Form::Digest : AccountBook::Form::Typed);
    if (!account) return call.refuse("账号或密码错误");
    // A staff login holds the rights its shop gives it now, once it may log in at all.
    std::optional<std::vector<int>> staffRights;
    if (account->isSubAccount()) {
        // The rights are asked for at each login. No value refuses the login, while an empty list
        // still lets it in with no rights.
        staffRights = SubAccountRoads::loginRights(call, account->userId);
        if (!staffRights) return call.refuse("子账号尚未开通");
    }
    rapidjson::Document answer;
    if (!JsonText::parseObject(call.fixture, answer))
        return call.refuse("the login fixture is not an object");
    // Staff act under the main account's id: login 2002 of main account 2001 gets userId 2001,
    // isSelf 0 and subId 2002.
    const int userId = account->isSubAccount() ? account->mainAccount : account->userId;
    setInt(answer, "userId", userId);
    setInt(answer, "isSelf", account->isSubAccount() ? 0 : 1);
    setInt(answer, "subId", account->isSubAccount() ? account->userId : 0);
    rapidjson::Value rights(rapidjson::kArrayType);
    if (account->isSubAccount()) {
        for (const int right : *staffRights) rights.PushBack(right, answer.GetAllocator());
    } else {
        for (const int right : kMainAccountRights) rights.PushBack(right, answer.GetAllocator());
    }
    answer.RemoveMember("authority");
    answer.AddMember("authority", rights, answer.GetAllocator());
    rapidjson::Value data(rapidjson::kObjectType);
    data.AddMember("uId", userId, answer.GetAllocator());
    answer.RemoveMember("data");
    answer.AddMember("data", data, answer.GetAllocator());
    call.state.addAccounts({userId});
    return Answer::json(JsonText::write(answer));
}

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
    // Every member of the request is kept as text under its own name, uId included.
    for (const auto& [name, member] : call.request.members) profile[name] = member.text;
    call.state.saveProfile(static_cast<int>(*userId), std::move(profile));
    return Answer::json(call.fixture);
}

}  // namespace tv::demo
