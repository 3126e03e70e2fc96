/*
 * Answers requests about outfit diaries, person search and messages. A road first checks the
 * request's parameters and refuses with a text when one is missing or out of range; numbers are
 * narrowed to int after such a check or a clamp. Diaries and messages live in the shared content
 * state and are reached through two helpers that offer the answer file as starting content before
 * handing the store over, while the search reads its people from the answer file on each request.
 * Answers are built as a JSON document whose allocator also owns the parts added to it, then
 * written out as text.
 */
#include "tools/demo-server/ContentRoads.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

#include "tools/demo-server/JsonText.h"
#include "tools/demo-server/UploadStore.h"

namespace tv::demo {
namespace {

using Allocator = rapidjson::Document::AllocatorType;

// Held as long long so that request numbers are compared at full width, before a cast to int could
// wrap them.
constexpr long long kMaxId = std::numeric_limits<int>::max();
constexpr int kOrdinaryUser = 3;

// A missing value fails as well. Once this holds, the value can be dereferenced and cast to int
// without loss.
bool isId(const std::optional<long long>& value) { return value && *value > 0 && *value <= kMaxId; }

bool isPageSize(const std::optional<long long>& value) {
    // Both ends are included, and a missing size is refused instead of getting a default.
    return value && *value >= 1 && *value <= ContentRoads::kMaxPageSize;
}

// Pages numbered from 1, page 0 being the first one too.
size_t firstOfPage(long long pageNo, long long pageSize) {
    // Page 3 of 20 starts at (3 - 1) * 20 = 40; pages 0 and 1 both start at 0. The callers have
    // limited the page to kMaxId and the size to kMaxPageSize, so the product fits a long long.
    return static_cast<size_t>((std::max(pageNo, 1LL) - 1) * pageSize);
}

// Response code 1 stands for success. Members added later must be built with the allocator of the
// returned document, since it owns their memory.
rapidjson::Document successAnswer(const char* message = "成功") {
    rapidjson::Document answer(rapidjson::kObjectType);
    auto& allocator = answer.GetAllocator();
    answer.AddMember("responseCode", 1, allocator);
    answer.AddMember("responseMsg", rapidjson::Value(message, allocator), allocator);
    return answer;
}

// The old member is removed first because AddMember does not look for an existing name and would
// leave two members with the same one.
void setInt(rapidjson::Value& object, const char* name, int value, Allocator& allocator) {
    object.RemoveMember(name);
    object.AddMember(rapidjson::Value(name, allocator), rapidjson::Value(value), allocator);
}

// Replaces like setInt. Name and value are copied into the allocator, so callers may pass
// temporaries; the copy ends at the first NUL byte, because the value goes in as a C string.
void setText(rapidjson::Value& object, const char* name, const std::string& value,
             Allocator& allocator) {
    object.RemoveMember(name);
    object.AddMember(rapidjson::Value(name, allocator), rapidjson::Value(value.c_str(), allocator),
                     allocator);
}

// Flowers given here add to those a diary started with; "isSend" tells whether this user gave one.
void applyFlowers(rapidjson::Value& diary, const DemoState& state, int userId,
                  Allocator& allocator) {
    // A diary that started with 5 flowers and got 2 here shows 7. The sum is written into the
    // value passed in, so applying this twice to the same value would count the 2 again. User id 0
    // means nobody is asking, and "isSend" then stays as it was.
    const std::string orderId = JsonText::stringMember(diary, "orderId");
    setInt(diary, "followers",
           JsonText::intMember(diary, "followers", 0) + state.flowersGiven(orderId), allocator);
    if (userId > 0 && state.hasGivenFlower(orderId, userId)) setInt(diary, "isSend", 1, allocator);
}

// The roads in this file take the book from here and not from the state directly, so that it has
// been offered its starting diaries before it is read or changed. When the answer file is no JSON
// object the book is handed out as it is.
DiaryBook& diaries(const RoadCall& call) {
    DiaryBook& book = call.state.content().diaries;
    rapidjson::Document fixture;
    if (JsonText::parseObject(call.answerFile("110-diaries"), fixture)) book.seedOnce(fixture);
    return book;
}

// Works like diaries(): the starting messages are offered before the store is used.
MessageStore& messages(const RoadCall& call) {
    MessageStore& store = call.state.content().messages;
    rapidjson::Document fixture;
    if (JsonText::parseObject(call.answerFile("152-messages"), fixture)) store.seedOnce(fixture);
    return store;
}

// "12,7,30": the ids in order; nothing when a piece is not a positive whole number.
std::optional<std::vector<int>> idList(const std::string& text) {
    std::vector<int> ids;
    // An empty text is a valid empty list, not a failure. Publishing accepts that as a diary
    // without garments, while deleting messages refuses it with a check of its own.
    if (text.empty()) return ids;
    size_t start = 0;
    // The bound is inclusive so that a trailing comma is noticed: in "12," the next start is 3,
    // equal to the size, and the empty piece found there refuses the list. For "12,7" the start
    // goes 0, 3, 5 and the loop ends with both ids.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        int id = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + comma;
        const auto [next, code] = std::from_chars(first, last, id);
        // A piece must be used up to its end, so "7x" and " 7" are refused, as is a number too
        // large for int. from_chars accepts a minus sign, hence the separate check for ids below
        // 1.
        if (code != std::errc() || next != last || first == last || id <= 0) return std::nullopt;
        ids.push_back(id);
        start = comma + 1;
    }
    return ids;
}

// Counts the bytes that begin a character, skipping UTF-8 continuation bytes, whose top bits are
// 10. "成功" takes 6 bytes and counts as 2, so the limit on diary texts is in characters and not in
// bytes.
int utf8Chars(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The author's block for the diary list: the owner the book knows, else one made from the
// profile the host login handed over.
rapidjson::Value ownerBlock(const RoadCall& call, int userId, Allocator& allocator) {
    const DemoState::Profile profile = call.state.profile(userId);
    // An absent field reads as an empty text, so the fallbacks below treat absent and empty alike.
    auto field = [&profile](const char* name) {
        const auto found = profile.find(name);
        return found == profile.end() ? std::string() : found->second;
    };
    std::string nick = field("nickName");
    // User 7 without a nickname becomes "用户7". The name in turn falls back to this nickname, so
    // neither is ever empty.
    if (nick.empty()) nick = "用户" + std::to_string(userId);
    rapidjson::Value block(rapidjson::kObjectType);
    block.AddMember("id", userId, allocator);
    setText(block, "name", field("name").empty() ? nick : field("name"), allocator);
    setText(block, "nick_name", nick, allocator);
    setText(block, "photo", field("photo"), allocator);
    block.AddMember("userType", kOrdinaryUser, allocator);
    block.AddMember("sex", 1, allocator);
    return block;
}

// The garments of the wardrobe answer file by id.
bool garmentsOf(const RoadCall& call, const std::vector<int>& ids, const std::string& orderId,
                rapidjson::Value& pictures, Allocator& allocator, std::string& missing) {
    rapidjson::Document wardrobe;
    JsonText::parseObject(call.answerFile(ContentRoads::kWardrobeFixture), wardrobe);
    // Stays null when the answer file holds no garment array. The first id is then reported as
    // missing, while an empty id list still succeeds.
    const rapidjson::Value* list = nullptr;
    if (wardrobe.IsObject() && wardrobe.HasMember("userWardrobeLlist") &&
        wardrobe["userWardrobeLlist"].IsArray())
        list = &wardrobe["userWardrobeLlist"];
    pictures.SetArray();
    int number = 0;
    for (int id : ids) {
        const rapidjson::Value* garment = nullptr;
        if (list) {
            // The scan goes on after a match, so of two entries with the same id the later one is
            // used.
            for (const rapidjson::Value& entry : list->GetArray())
                if (JsonText::intMember(entry, "apparelId", 0) == id) garment = &entry;
        }
        // One unknown id fails the whole call and is handed back in "missing" for the refusal
        // text; the pictures gathered so far are not meant to be used then.
        if (!garment) {
            missing = std::to_string(id);
            return false;
        }
        rapidjson::Value picture(rapidjson::kObjectType);
        picture.AddMember("apparelId", id, allocator);
        // The pictures are numbered from 1 in the order of the request: garments 30 and 12 get the
        // picture ids 1 and 2.
        picture.AddMember("id", ++number, allocator);
        picture.AddMember("type", JsonText::intMember(*garment, "type", 0), allocator);
        setText(picture, "imageUrl", JsonText::stringMember(*garment, "imageUrl"), allocator);
        setText(picture, "orderId", orderId, allocator);
        pictures.PushBack(picture, allocator);
    }
    return true;
}

}  // namespace

// --- diaries

Answer ContentRoads::diaryPage(const RoadCall& call) {
    const auto owner = call.request.integerMember("userId");
    const auto lookUser = call.request.integerMember("lookUser");
    const auto page = call.request.integerMember("startNum");
    const auto size = call.request.integerMember("num");
    if (!isId(owner) || !lookUser || !page || *page < 0 || *page > kMaxId || !isPageSize(size))
        return call.refuse("\"userId\", \"lookUser\", \"startNum\" and \"num\" are needed");
    rapidjson::Document answer = successAnswer();
    auto& allocator = answer.GetAllocator();
    rapidjson::Value owners;
    rapidjson::Value list;
    // This page index counts from 0, unlike those that go through firstOfPage(): index 2 with 20 a
    // page skips 40 diaries. The loop below needs the list to come back as an array, since
    // GetArray() requires one.
    diaries(call).page(static_cast<int>(*owner), static_cast<size_t>(*page * *size),
                       static_cast<size_t>(*size), owners, list, allocator);
    // The asking user is not refused for being out of range but clamped, so the cast cannot wrap.
    // Anything below 0 becomes 0, which applyFlowers() takes as nobody.
    const int viewer = static_cast<int>(std::clamp(*lookUser, 0LL, kMaxId));
    for (rapidjson::Value& diary : list.GetArray())
        applyFlowers(diary, call.state, viewer, allocator);
    // AddMember moves the value and leaves the source null, so the flowers have to be counted in
    // before this point.
    answer.AddMember("userInfo", owners, allocator);
    answer.AddMember("wearDiary", list, allocator);
    return Answer::json(JsonText::write(answer));
}

Answer ContentRoads::diaryDetail(const RoadCall& call) {
    const std::string orderId = call.request.member("orderId");
    const auto lookUser = call.request.integerMember("lookUser");
    if (orderId.empty() || !lookUser) return call.refuse("\"orderId\" and \"lookUser\" are needed");
    rapidjson::Document answer = successAnswer();
    auto& allocator = answer.GetAllocator();
    rapidjson::Value diary;
    // The diary is built with the answer's allocator so that it can be moved into the answer. The
    // refusal quotes at most 40 bytes of the id to keep its text short.
    if (!diaries(call).find(orderId, diary, allocator))
        return call.refuse("no diary " + orderId.substr(0, 40));
    applyFlowers(diary, call.state, static_cast<int>(std::clamp(*lookUser, 0LL, kMaxId)),
                 allocator);
    answer.AddMember("wearDiaryDetail", diary, allocator);
    return Answer::json(JsonText::write(answer));
}

Answer ContentRoads::stylistDiary(const RoadCall& call) {
    const std::string orderId = call.request.member("orderId");
    const auto lookUser = call.request.integerMember("lookUser");
    if (orderId.empty() || !lookUser) return call.refuse("\"orderId\" and \"lookUser\" are needed");
    // The answer file serves as a template here: the members set below are replaced, and the
    // others in it go out unchanged.
    rapidjson::Document answer;
    if (!JsonText::parseObject(call.fixture, answer) || !answer.HasMember("wearDetail") ||
        !answer["wearDetail"].IsObject())
        return call.refuse("the stylist diary fixture holds no \"wearDetail\"");
    auto& allocator = answer.GetAllocator();
    rapidjson::Value diary;
    DiaryBook& book = diaries(call);
    if (!book.find(orderId, diary, allocator))
        return call.refuse("no diary " + orderId.substr(0, 40));
    // Must come before the numbers are copied below, or "followers" and "isSend" would lack the
    // flowers given here.
    applyFlowers(diary, call.state, static_cast<int>(std::clamp(*lookUser, 0LL, kMaxId)),
                 allocator);
    rapidjson::Value& entry = answer["wearDetail"];
    for (const char* text :
         {"orderId", "date", "demand", "message", "name", "nick_name", "collocationImageUrl"})
        setText(entry, text, JsonText::stringMember(diary, text), allocator);
    // The entry's own picture is the outfit; the stylist's head is the author's.
    setText(entry, "photo", JsonText::stringMember(diary, "collocationImageUrl"), allocator);
    setText(entry, "approverPhoto", JsonText::stringMember(diary, "photo"), allocator);
    for (const char* number : {"followers", "isSend", "userType"})
        setInt(entry, number, JsonText::intMember(diary, number, 0), allocator);
    // Without a known owner the "approver" of the answer file stays.
    if (const std::optional<int> owner = book.ownerOf(orderId))
        setInt(entry, "approver", *owner, allocator);
    return Answer::json(JsonText::write(answer));
}

Answer ContentRoads::deleteDiary(const RoadCall& call) {
    const std::string orderId = call.request.member("orderId");
    if (orderId.empty()) return call.refuse("\"orderId\" is needed");
    // Deleting is idempotent: a diary that is gone already stays gone.
    diaries(call).remove(orderId);
    rapidjson::Document answer = successAnswer("删除成功");
    answer.AddMember("isDele", 1, answer.GetAllocator());
    return Answer::json(JsonText::write(answer));
}

Answer ContentRoads::publishDiary(const RoadCall& call) {
    const auto userId = call.request.integerMember("userId");
    // The range check stands first because the cast to int relies on it. A well-formed id is still
    // refused when the state does not know the user.
    if (!isId(userId) || !call.state.isKnownUser(static_cast<int>(*userId)))
        return call.refuse("a logged-in \"userId\" is needed");
    const std::string text = call.request.member("commentContent");
    if (utf8Chars(text) > kMaxDiaryChars)
        return call.refuse("the diary text is over 200 characters");
    const std::optional<std::vector<int>> ids = idList(call.request.member("appId"));
    if (!ids) return call.refuse("\"appId\" holds garment ids joined by \",\"");
    std::string photoUrl;
    // The first part with content is the photo; empty parts are passed over and later ones are not
    // looked at. With no such part the address stays empty and the diary is published without a
    // photo.
    for (const FilePart& part : call.request.files) {
        if (part.bytes.empty()) continue;
        if (!UploadStore::isPicture(part.bytes))
            return call.refuse("the photo is no PNG or JPEG picture");
        const std::string name =
            call.state.uploads().keep("diary-" + std::to_string(*userId), part.bytes);
        // Kept uploads are served under the same path as the fixture pictures;
        // DemoServer::answerPicture() looks in both places.
        photoUrl = call.baseUrl + "/images/" + name;
        break;
    }
    const int owner = static_cast<int>(*userId);
    DiaryBook& book = diaries(call);
    rapidjson::Document author;
    // The owner has to exist before the lookup below, which fills the author. Until then the
    // author document only lends its allocator to the new block.
    book.ensureOwner(owner, ownerBlock(call, owner, author.GetAllocator()));
    if (!book.owner(owner, author, author.GetAllocator())) return call.refuse("no author");

    rapidjson::Document diary(rapidjson::kObjectType);
    auto& allocator = diary.GetAllocator();
    rapidjson::Value pictures;
    std::string missing;
    // The pictures, like the diary itself, carry an empty order id up to the call of publish().
    if (!garmentsOf(call, *ids, "", pictures, allocator, missing))
        return call.refuse("no garment " + missing + " in the wardrobe");
    setText(diary, "orderId", "", allocator);
    // A fixed word for today, not a computed date, so it does not change as the diary gets older.
    setText(diary, "date", "今天", allocator);
    setText(diary, "demand", text, allocator);
    setText(diary, "message", "", allocator);
    setText(diary, "name", JsonText::stringMember(author, "name"), allocator);
    setText(diary, "nick_name", JsonText::stringMember(author, "nick_name"), allocator);
    // Flowers given here are kept apart in the state and added by applyFlowers() on reading, so
    // the diary itself starts at 0.
    diary.AddMember("followers", 0, allocator);
    setText(diary, "collocationImageUrl", photoUrl, allocator);
    diary.AddMember("userType", JsonText::intMember(author, "userType", kOrdinaryUser), allocator);
    diary.AddMember("isSend", 0, allocator);
    diary.AddMember("sex", JsonText::intMember(author, "sex", 1), allocator);
    setText(diary, "photo", JsonText::stringMember(author, "photo"), allocator);
    // The pictures are moved in, which works because they were built with this diary's allocator.
    diary.AddMember("GoGe", pictures, allocator);
    book.publish(owner, diary);
    return Answer::json(JsonText::write(successAnswer("发布成功")));
}

std::optional<int> ContentRoads::diaryFollowers(const RoadCall& call, const std::string& orderId) {
    // This count does not pass through applyFlowers(), so flowers given here are not added to it.
    return diaries(call).followers(orderId);
}

// --- search

Answer ContentRoads::search(const RoadCall& call) {
    const auto type = call.request.integerMember("type");
    const auto pageNo = call.request.integerMember("pageNo");
    const auto pageSize = call.request.integerMember("pageSize");
    const std::string value = call.request.member("value");
    // An empty search text is refused, since as a prefix it would match everybody of the kind.
    if (!type || *type < 1 || *type > 3 || !pageNo || *pageNo < 0 || *pageNo > kMaxId ||
        !isPageSize(pageSize) || value.empty())
        return call.refuse("\"type\" (1 to 3), \"pageNo\", \"pageSize\" and \"value\" are needed");
    rapidjson::Document people;
    if (!JsonText::parseObject(call.fixture, people) || !people.HasMember("searchList") ||
        !people["searchList"].IsArray())
        return call.refuse("the search fixture holds no \"searchList\"");
    rapidjson::Document answer = successAnswer();
    auto& allocator = answer.GetAllocator();
    rapidjson::Value hits(rapidjson::kArrayType);
    const size_t first = firstOfPage(*pageNo, *pageSize);
    // Counts matches, not people in the file. With page 2 of 10, "first" is 10 and the matches 10
    // to 19 are returned.
    size_t index = 0;
    for (const rapidjson::Value& person : people["searchList"].GetArray()) {
        if (JsonText::intMember(person, "userType", 0) != *type) continue;
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test. It compares bytes, so upper and lower case differ.
        const bool matches = JsonText::stringMember(person, "name").rfind(value, 0) == 0 ||
                             JsonText::stringMember(person, "nick_name").rfind(value, 0) == 0;
        if (!matches) continue;
        // The person is copied with the answer's allocator, because the source is read through a
        // const reference and cannot be moved.
        if (index >= first && index < first + static_cast<size_t>(*pageSize))
            hits.PushBack(rapidjson::Value(person, allocator), allocator);
        // Matches before the page must be counted too, or the index would never reach the start of
        // a later page.
        ++index;
    }
    answer.AddMember("searchList", hits, allocator);
    return Answer::json(JsonText::write(answer));
}

// --- messages

Answer ContentRoads::messagePage(const RoadCall& call) {
    const auto userId = call.request.integerMember("userId");
    const auto pageNo = call.request.integerMember("pageNo");
    const auto pageSize = call.request.integerMember("pageSize");
    if (!isId(userId) || !pageNo || *pageNo < 0 || *pageNo > kMaxId || !isPageSize(pageSize))
        return call.refuse("\"userId\", \"pageNo\" and \"pageSize\" are needed");
    rapidjson::Document answer = successAnswer();
    auto& allocator = answer.GetAllocator();
    // Created as an array up front, so a page without messages is sent as an empty list and not as
    // null.
    rapidjson::Value list(rapidjson::kArrayType);
    for (const MessageStore::Message& message :
         messages(call).page(static_cast<int>(*userId), firstOfPage(*pageNo, *pageSize),
                             static_cast<size_t>(*pageSize))) {
        rapidjson::Value entry(rapidjson::kObjectType);
        entry.AddMember("id", message.id, allocator);
        setText(entry, "createDate", message.createDate, allocator);
        setText(entry, "message", message.message, allocator);
        entry.AddMember("type", message.type, allocator);
        entry.AddMember("status", message.status, allocator);
        list.PushBack(entry, allocator);
    }
    // The list goes out one level deeper than in the other pages, as "list" inside "sysInfoList".
    rapidjson::Value info(rapidjson::kObjectType);
    info.AddMember("list", list, allocator);
    answer.AddMember("sysInfoList", info, allocator);
    return Answer::json(JsonText::write(answer));
}

Answer ContentRoads::deleteMessages(const RoadCall& call) {
    const auto userId = call.request.integerMember("userId");
    const std::optional<std::vector<int>> ids = idList(call.request.member("id"));
    // At least one id is required; a single malformed id refuses the request before anything is
    // deleted.
    if (!isId(userId) || !ids || ids->empty())
        return call.refuse("\"userId\" and \"id\" (ids joined by \",\") are needed");
    // Deleting is idempotent: messages that are gone already stay gone.
    messages(call).remove(static_cast<int>(*userId), *ids);
    return Answer::json(JsonText::write(successAnswer("删除成功")));
}

Answer ContentRoads::messageDetail(const RoadCall& call) {
    const auto userId = call.request.integerMember("userId");
    const auto id = call.request.integerMember("id");
    if (!isId(userId) || !isId(id)) return call.refuse("\"userId\" and \"id\" are needed");
    // More than a lookup: the message counts as read afterwards, which lowers the numbers
    // messageCounts() and unreadMessages() give.
    const std::optional<MessageStore::Message> message =
        messages(call).read(static_cast<int>(*userId), static_cast<int>(*id));
    if (!message) return call.refuse("no message " + std::to_string(*id));
    rapidjson::Document answer = successAnswer();
    auto& allocator = answer.GetAllocator();
    answer.AddMember("id", message->id, allocator);
    // The creation date is called "datetime" here but "createDate" in the list, and the long text
    // "sysInfoMsg" replaces the list's "message".
    setText(answer, "datetime", message->createDate, allocator);
    answer.AddMember("type", message->type, allocator);
    setText(answer, "sysInfoMsg", message->detail, allocator);
    return Answer::json(JsonText::write(answer));
}

int ContentRoads::unreadMessages(const RoadCall& call, int userId) {
    // The id is not checked here as it is in messageCounts(), so that is up to the caller. With 2,
    // 1 and 3 unread messages the result is 6.
    const MessageStore::Counts counts = messages(call).unread(userId);
    return counts.orders + counts.account + counts.system;
}

Answer ContentRoads::messageCounts(const RoadCall& call) {
    const auto userId = call.request.integerMember("userId");
    if (!isId(userId)) return call.refuse("\"userId\" is needed");
    const MessageStore::Counts counts = messages(call).unread(static_cast<int>(*userId));
    rapidjson::Document answer = successAnswer();
    auto& allocator = answer.GetAllocator();
    // The three kinds go out separately; their sum equals unreadMessages() as long as nothing is
    // read or added in between.
    answer.AddMember("myColMsgCount", counts.orders, allocator);
    answer.AddMember("myAccountMsgCount", counts.account, allocator);
    answer.AddMember("mySystemMsgCount", counts.system, allocator);
    return Answer::json(JsonText::write(answer));
}

}  // namespace tv::demo
