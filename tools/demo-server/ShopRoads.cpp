/*
 * Answers the commands for stylist and celebrity applications and for the shops that come of them.
 * Applications are checked field by field and handed to the application desk; a later look at the
 * my page can bring the approval, and that look opens the shop in ShopBook. Reading and saving a
 * shop profile need that shop to exist. Several answers start as the command's fixture and have
 * members overwritten with the kept state. A failed check ends the command with a refusal.
 */
#include "tools/demo-server/ShopRoads.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "tools/demo-server/BusinessRequest.h"
#include "tools/demo-server/FixtureStore.h"
#include "tools/demo-server/JsonText.h"
#include "tools/demo-server/TextChecks.h"

namespace tv::demo {
namespace {

constexpr int kMaxHours = 24;
constexpr size_t kMaxShopText = 30;
constexpr int kMaxPrice = 100000;
constexpr int kMaxPage = 10000;
constexpr int kMaxPageSize = 50;
constexpr int kStylistRole = 1;

using Request = BusinessRequest;

// The name must equal an entry of the list exactly. When the answer file does not parse or has no
// "bankList", no bank is accepted.
bool isBank(const RoadCall& call, const std::string& name) {
    rapidjson::Document banks;
    if (name.empty() || !JsonText::parseObject(call.answerFile(ShopRoads::kBanks), banks)) {
        return false;
    }
    const auto list = banks.FindMember("bankList");
    if (list == banks.MemberEnd() || !list->value.IsArray()) return false;
    for (const rapidjson::Value& bank : list->value.GetArray())
        if (bank.IsString() && name == bank.GetString()) return true;
    return false;
}

// The catalogue of the shop profile's answer file, as {id, name}.
std::vector<std::pair<int, std::string>> catalogue(const rapidjson::Document& fixture) {
    // The text of a style comes from its "attribute" member. Without an "allmajorStyle" array the
    // catalogue is empty.
    std::vector<std::pair<int, std::string>> styles;
    const auto list = fixture.FindMember("allmajorStyle");
    if (list == fixture.MemberEnd() || !list->value.IsArray()) return styles;
    for (const rapidjson::Value& style : list->value.GetArray())
        styles.emplace_back(JsonText::intMember(style, "id", 0),
                            JsonText::stringMember(style, "attribute"));
    return styles;
}

// A JSON object member replaced by a copy of `value`.
void replace(rapidjson::Document& answer, rapidjson::Value& object, const char* name,
             rapidjson::Value value) {
    // AddMember() does not look for an existing name, so without the removal the object would hold
    // the member twice.
    object.RemoveMember(name);
    // StringRef() keeps the pointer and copies nothing, so the name must outlive the document; the
    // callers pass literals.
    object.AddMember(rapidjson::StringRef(name), value, answer.GetAllocator());
}

}  // namespace

Answer ShopRoads::stylistApplication(const RoadCall& call) {
    const auto userId = Request::id(call, "userId");
    if (!userId || !call.state.isKnownUser(*userId)) return call.refuse("用户不存在");
    const ReceivedRequest& request = call.request;
    // Only an approved stylist is turned away; a user in another state may go on to apply.
    if (call.state.business().applications().state(*userId) == ApplicationDesk::kApproved)
        return call.refuse("你已经是达人，无需申请");
    if (request.member("name").empty()) return call.refuse("请填写真实姓名");
    if (!Request::looksLikeIdNumber(request.member("identity")))
        return call.refuse("身份证号码无效");
    // Both bounds are 6, so the password has exactly six digits.
    if (!TextChecks::isDigits(request.member("password"), 6, 6))
        return call.refuse("支付密码须为6位数字");
    if (request.member("cardOwner").empty()) return call.refuse("持卡人不能为空");
    if (!TextChecks::isDigits(request.member("bankCard"), 15, 19))
        return call.refuse("无效的银行卡号");
    if (!isBank(call, request.member("bankName"))) return call.refuse("请选择银行类型");
    // The desk gets the name and the bank only. The id number, password and card number are
    // checked above but not passed on.
    call.state.business().applications().submitStylist(
        *userId, {request.member("name"), request.member("bankName")});
    return Answer::json(call.fixture);
}

Answer ShopRoads::celebrityApplication(const RoadCall& call) {
    const auto userId = Request::id(call, "userId");
    if (!userId || !call.state.isKnownUser(*userId)) return call.refuse("用户不存在");
    const ReceivedRequest& request = call.request;
    // These four only have to be filled in; the id number and the mobile number are also checked
    // for their form.
    for (const char* name : {"name", "nickName", "type", "publicAccount"})
        if (request.member(name).empty()) return call.refuse("数据不能为空");
    if (!Request::looksLikeIdNumber(request.member("identity")))
        return call.refuse("无效的身份证号码");
    if (!Request::isMobile(request.member("mobile"))) return call.refuse("手机号码有误");
    rapidjson::Document experiences;
    // The experiences arrive as JSON text inside one member. Text that does not parse or is no
    // array counts as no experience and meets the refusal below.
    experiences.Parse(request.member("experience").c_str());
    int complete = 0;
    if (!experiences.HasParseError() && experiences.IsArray()) {
        for (const rapidjson::Value& entry : experiences.GetArray()) {
            // An entry counts when it has a witness, a content and a valid mobile number. An
            // incomplete one is passed over, not refused: three entries of which one lacks the
            // mobile number give 2.
            const bool whole = !JsonText::stringMember(entry, "zhengmingren").empty() &&
                               !JsonText::stringMember(entry, "content").empty() &&
                               Request::isMobile(JsonText::stringMember(entry, "mobile"));
            complete += whole ? 1 : 0;
        }
    }
    if (complete == 0) return call.refuse("过往经历至少填写一项");
    call.state.business().applications().submitCelebrity(
        *userId,
        {request.member("name"), request.member("nickName"), request.member("type"), complete});
    return Answer::json(call.fixture);
}

Answer ShopRoads::cardPhoto(const RoadCall& call) {
    const auto userId = Request::id(call, "userId");
    if (!userId || !call.state.isKnownUser(*userId)) return call.refuse("用户不存在");
    const std::string* picture = Request::uploadedPicture(call);
    if (!picture) return call.refuse("请上传证件照片");
    // The picture is kept under a name made from the user id, such as "card-7" for user 7.
    call.state.uploads().keep("card-" + std::to_string(*userId), *picture);
    return Answer::json(call.fixture);
}

// A look at the my page is what lets the reviewer decide: the shop opens with the approval.
Answer ShopRoads::myPageState(const RoadCall& call) {
    const auto userId = Request::id(call, "userId");
    if (!userId) return call.refuse("\"userId\" is not a user id");
    // Starts as false, so the shop opens only when look() reports an approval.
    bool approved = false;
    const int state = call.state.business().applications().look(*userId, &approved);
    if (approved) {
        // The account may be missing; the shop then opens with an empty name and photo. For a user
        // who has a shop already, open() changes nothing.
        const auto account = call.state.account().book().account(*userId);
        const std::string photo = account && !account->photo.empty()
                                      ? BusinessState::pictureAddress(account->photo)
                                      : std::string();
        call.state.business().shops().open(*userId, account ? account->nickName : "", photo);
    }
    // The shop is opened before the fixture is read, so a refusal from here on does not undo it.
    rapidjson::Document answer;
    if (!JsonText::parseObject(call.fixture, answer)) return call.refuse("no my-page fixture");
    const auto info = answer.FindMember("userBaseInfo");
    if (info == answer.MemberEnd() || !info->value.IsObject())
        return call.refuse("the my-page fixture holds no \"userBaseInfo\"");
    // The fixture's own state gives way to the one look() returned, approved or not.
    replace(answer, info->value, "state", rapidjson::Value(state));
    return Answer::json(JsonText::write(answer));
}

Answer ShopRoads::platformProfile(const RoadCall& call) {
    const auto userId = Request::id(call, "id");
    if (!userId) return call.refuse("\"id\" is not a user id");
    rapidjson::Document answer;
    if (!JsonText::parseObject(call.fixture, answer)) return call.refuse("no profile fixture");
    const auto data = answer.FindMember("data");
    // This asks for the state without a look(), and it opens no shop.
    const bool runsShop =
        call.state.business().applications().state(*userId) == ApplicationDesk::kApproved;
    // For other users, or when the fixture has no "data" object, the fixture's profile goes out
    // with its role unchanged.
    if (runsShop && data != answer.MemberEnd() && data->value.IsObject())
        replace(answer, data->value, "role", rapidjson::Value(kStylistRole));
    return Answer::json(JsonText::write(answer));
}

Answer ShopRoads::shopProfile(const RoadCall& call) {
    const auto userId = Request::id(call, "userId");
    if (!userId) return call.refuse("\"userId\" is not a user id");
    // This is a copy, so a save on another thread cannot change the shop halfway through the
    // answer.
    const auto shop = call.state.business().shops().shop(*userId);
    if (!shop) return call.refuse("你还没有开通店铺");
    rapidjson::Document answer;
    if (!JsonText::parseObject(call.fixture, answer)) return call.refuse("no shop fixture");
    auto& allocator = answer.GetAllocator();
    // The fixture's talent gives the members the shop settings do not keep.
    const auto fixtureTalents = answer.FindMember("talentManage");
    // Stays an empty object when the fixture has no talent; the members set below are then all it
    // holds.
    rapidjson::Value talent(rapidjson::kObjectType);
    if (fixtureTalents != answer.MemberEnd() && fixtureTalents->value.IsArray() &&
        !fixtureTalents->value.Empty() && fixtureTalents->value[0].IsObject())
        talent.CopyFrom(fixtureTalents->value[0], allocator);
    // Has to be read before "userId" is set below; afterwards the two ids would be equal for every
    // shop.
    const bool fixtureShop = JsonText::intMember(talent, "userId", 0) == shop->userId;
    // Works like replace(), but on the talent, which is not yet part of the answer. The names must
    // be literals here too.
    auto set = [&](const char* name, rapidjson::Value value) {
        talent.RemoveMember(name);
        talent.AddMember(rapidjson::StringRef(name), value, allocator);
    };
    // Copies the text into the answer's allocator, so a temporary such as the completed photo
    // address may be passed.
    auto text = [&](const std::string& value) {
        return rapidjson::Value(value.c_str(), allocator);
    };
    set("userId", rapidjson::Value(shop->userId));
    set("photo", text(FixtureStore::withBase(shop->photo, call.baseUrl)));
    set("nick_name", text(shop->nickName));
    set("fansCount", rapidjson::Value(shop->fansCount));
    set("buyCount", rapidjson::Value(shop->buyCount));
    set("slogan", text(shop->slogan));
    set("reply_longer", rapidjson::Value(shop->replyHours));
    set("operation_longer", rapidjson::Value(shop->operationHours));
    set("price", rapidjson::Value(shop->price));
    set("formerly", text(shop->formerly));
    // The comment count and score of the fixture belong to its own shop, so another shop shows 0
    // for both.
    if (!fixtureShop) {
        set("commtnCount", rapidjson::Value(0));
        set("score", rapidjson::Value(0));
    }
    rapidjson::Value styles(rapidjson::kArrayType);
    // A chosen style goes out as its id alone. The fixture's other members, such as the catalogue
    // with the style texts, stay in the answer.
    for (const int id : shop->styles) {
        rapidjson::Value style(rapidjson::kObjectType);
        style.AddMember("id", id, allocator);
        styles.PushBack(style, allocator);
    }
    set("majorStyle", std::move(styles));
    rapidjson::Value talents(rapidjson::kArrayType);
    talents.PushBack(talent, allocator);
    // The answer is both document and object here because the member sits at its root. The new
    // list holds this one shop in place of the fixture's talents, and the iterator found above
    // must not be used after this.
    replace(answer, answer, "talentManage", std::move(talents));
    return Answer::json(JsonText::write(answer));
}

// The checks all come before save(), so a refused request leaves the shop as it was, even if only
// one field is wrong.
Answer ShopRoads::saveShopProfile(const RoadCall& call) {
    const auto userId = Request::id(call, "userId");
    if (!userId) return call.refuse("\"userId\" is not a user id");
    if (!call.state.business().shops().shop(*userId)) return call.refuse("你还没有开通店铺");
    // Both ends are allowed: 0 and 24 hours pass, 25 does not.
    const auto reply = Request::number(call, "replyLonger", 0, kMaxHours);
    const auto operation = Request::number(call, "operationLonger", 0, kMaxHours);
    if (!reply || !operation) return call.refuse("回复时间和操作时间须为0到24小时");
    const auto price = Request::number(call, "price", 0, kMaxPrice);
    if (!price) return call.refuse("穿搭价格须为0到100000元");
    const ReceivedRequest& request = call.request;
    ShopBook::Edit edit;
    edit.slogan = request.member("slogan");
    edit.formerly = request.member("formerly");
    // The limit holds for each text by itself, not for the two together.
    if (TextChecks::characters(edit.slogan) > kMaxShopText ||
        TextChecks::characters(edit.formerly) > kMaxShopText)
        return call.refuse("店铺广告和闪亮过往最多30个字");
    const auto styles = TextChecks::ids(request.member("majorStyle"));
    rapidjson::Document fixture;
    JsonText::parseObject(call.answerFile(BusinessState::kShopFixture), fixture);
    const auto known = catalogue(fixture);
    if (!styles) return call.refuse("擅长风格不存在");
    for (const int id : *styles) {
        // One id outside the catalogue refuses the whole request; the known ones are not saved
        // without it.
        const bool listed = std::any_of(known.begin(), known.end(),
                                        [id](const auto& style) { return style.first == id; });
        if (!listed) return call.refuse("擅长风格不存在");
    }
    edit.styles = *styles;
    edit.replyHours = *reply;
    edit.operationHours = *operation;
    edit.price = *price;
    // The result needs no check: the shop was found above, and ShopBook has no way to remove one.
    call.state.business().shops().save(*userId, edit);
    return Answer::json(call.fixture);
}

Answer ShopRoads::comments(const RoadCall& call) {
    const auto userId = Request::id(call, "userId");
    // "startNum" is a page counted from 0, not a row.
    const auto page = Request::number(call, "startNum", 0, kMaxPage);
    const auto size = Request::number(call, "num", 1, kMaxPageSize);
    if (!userId || !page || !size)
        return call.refuse("\"userId\", \"startNum\" and \"num\" are needed");
    rapidjson::Document answer;
    if (!JsonText::parseObject(call.fixture, answer)) return call.refuse("no comment fixture");
    auto& allocator = answer.GetAllocator();
    // The fixture's comments belong to the one shop it names; a question about another shop gets
    // an empty list.
    const bool ours = JsonText::intMember(answer, "shopUserId", 0) == *userId;
    rapidjson::Value shown(rapidjson::kArrayType);
    const auto all = answer.FindMember("commentList");
    if (ours && all != answer.MemberEnd() && all->value.IsArray()) {
        // Page 2 with 10 comments a page starts at index 20 and ends at 29.
        const auto first = static_cast<size_t>(*page) * static_cast<size_t>(*size);
        // The second bound cuts the last page short and leaves a page past the end empty.
        for (size_t i = first; i < first + static_cast<size_t>(*size) && i < all->value.Size(); ++i)
            shown.PushBack(
                rapidjson::Value(all->value[static_cast<rapidjson::SizeType>(i)], allocator),
                allocator);
    }
    // The comments were copied into the new list first, because replacing the member discards the
    // list they came from.
    replace(answer, answer, "commentList", std::move(shown));
    // The shop's id only served to choose the comments and does not go out with the answer.
    answer.RemoveMember("shopUserId");
    return Answer::json(JsonText::write(answer));
}

}  // namespace tv::demo
