/*
 * Serves the user's own page and profile from the account book. Each road first resolves a user id
 * from the request and refuses when the book has no such account. The two reading roads then parse
 * the answer of ShopRoads and lay the book's values over it, while the two writing roads change
 * the shared account state and send back their fixture unchanged.
 */
#include "tools/demo-server/ProfileRoads.h"

#include <rapidjson/document.h>

#include <limits>
#include <optional>

#include "tools/demo-server/ContentRoads.h"
#include "tools/demo-server/JsonText.h"
#include "tools/demo-server/ShopRoads.h"

namespace tv::demo {
namespace {

constexpr long long kMaxId = std::numeric_limits<int>::max();
constexpr const char* kHeadType = "head";

// The range check comes before the cast, so an id of 2147483648 gives no user instead of a wrapped
// number. Missing, zero and negative ids give none either.
std::optional<int> userOf(const RoadCall& call, const char* name) {
    const auto id = call.request.integerMember(name);
    if (!id || *id <= 0 || *id > kMaxId) return std::nullopt;
    return static_cast<int>(*id);
}

// The account's head: the one saved here, else its fixture picture; none for a new account.
std::string headOf(const RoadCall& call, const DemoAccount& account) {
    const std::string saved = call.state.account().heads().nameOf(account.userId);
    if (!saved.empty()) return call.baseUrl + "/images/" + saved;
    if (!account.photo.empty()) return call.baseUrl + "/images/" + account.photo;
    return "";
}

void setMember(rapidjson::Value& object, const char* name, const std::string& text,
               rapidjson::Document::AllocatorType& allocator) {
    // AddMember would leave two members of one name, so the old one goes first. StringRef keeps
    // only a pointer to the name, which must therefore outlive the document, as the literals
    // passed here do; the text is copied into the allocator.
    object.RemoveMember(name);
    object.AddMember(rapidjson::StringRef(name), rapidjson::Value(text.c_str(), allocator),
                     allocator);
}

}  // namespace

Answer ProfileRoads::myPage(const RoadCall& call) {
    const auto userId = userOf(call, "id");
    const auto account = userId ? call.state.account().book().account(*userId) : std::nullopt;
    if (!account) return call.refuse("用户不存在");
    // The role is the shop's: the application roads answer it, the book fills in the rest.
    Answer shop = ShopRoads::platformProfile(call);
    rapidjson::Document answer;
    if (!JsonText::parseObject(shop.body, answer) || !answer.HasMember("data") ||
        !answer["data"].IsObject()) {
        // An answer without a "data" object, such as one that is not JSON, is passed on as the
        // shop gave it.
        return shop;
    }
    auto& allocator = answer.GetAllocator();
    rapidjson::Value& data = answer["data"];
    setMember(data, "photo", headOf(call, *account), allocator);
    // An empty nickname in the book leaves the shop's value standing, whereas the photo and mobile
    // are overwritten even when empty.
    if (!account->nickName.empty()) setMember(data, "nickName", account->nickName, allocator);
    setMember(data, "mobile", account->mobile, allocator);
    data.RemoveMember("msgNum");
    data.AddMember("msgNum", ContentRoads::unreadMessages(call, *userId), allocator);
    return Answer::json(JsonText::write(answer));
}

Answer ProfileRoads::myPageState(const RoadCall& call) {
    const auto userId = userOf(call, "userId");
    const auto account = userId ? call.state.account().book().account(*userId) : std::nullopt;
    if (!account) return call.refuse("用户不存在");
    // The application state is the reviewer's; the head picture is the book's.
    Answer shop = ShopRoads::myPageState(call);
    rapidjson::Document answer;
    if (!JsonText::parseObject(shop.body, answer) || !answer.HasMember("userBaseInfo") ||
        !answer["userBaseInfo"].IsObject()) {
        return shop;
    }
    setMember(answer["userBaseInfo"], "photo", headOf(call, *account), answer.GetAllocator());
    return Answer::json(JsonText::write(answer));
}

Answer ProfileRoads::saveProfile(const RoadCall& call) {
    auto userId = userOf(call, "userId");
    // "userId" wins when both are usable; a missing or out-of-range one falls back to "id".
    if (!userId) userId = userOf(call, "id");
    if (!userId || !call.state.account().book().account(*userId)) return call.refuse("用户不存在");
    const std::string nickName = call.request.member("nickName");
    // An empty or absent nickname changes nothing, yet the save is still answered as done.
    if (!nickName.empty()) call.state.account().book().setNickName(*userId, nickName);
    return Answer::json(call.fixture);
}

Answer ProfileRoads::uploadHead(const RoadCall& call) {
    const auto userId = userOf(call, "userId");
    if (!userId || !call.state.account().book().account(*userId)) return call.refuse("用户不存在");
    const FilePart* picture = call.request.file("fileUp");
    if (!picture) return call.refuse("no \"fileUp\" picture");
    // The type is tested first, so save runs only for a head; other types skip it and get the same
    // fixture answer. An empty name from save means that the picture was not taken.
    if (call.request.member("type") == kHeadType &&
        call.state.account().heads().save(*userId, picture->bytes, call.state.uploads()).empty()) {
        return call.refuse("the head picture is no PNG or JPEG picture");
    }
    return Answer::json(call.fixture);
}

}  // namespace tv::demo
