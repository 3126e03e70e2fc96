/*
 * Answers the wardrobe commands from per-user garments held in the server's state. Each road
 * checks its request members first, then builds a WardrobeFixture whose seed goes along with every
 * call on the state, and writes its answer on the basis of the command's own fixture. Uploaded
 * pictures go to the upload store, and the garment keeps only the name given there. Garments
 * tagged, added or deleted by one road therefore show in the next answer of the others.
 */
#include "tools/demo-server/WardrobeRoads.h"

#include <optional>
#include <string>
#include <vector>

#include "tools/demo-server/JsonText.h"
#include "tools/demo-server/WardrobeFixture.h"

namespace tv::demo {
namespace {

constexpr long long kMaxId = 1'000'000'000;

// Absent, negative and over-large values all come back as nothing. The limit of 1,000,000,000 fits
// an int, so the cast loses nothing. 0 is let through, which garmentTags relies on for its "type".
std::optional<int> idMember(const RoadCall& call, const char* name) {
    const auto value = call.request.integerMember(name);
    if (!value || *value < 0 || *value > kMaxId) return std::nullopt;
    return static_cast<int>(*value);
}

// "2001,2003": every piece must be an id.
std::optional<std::vector<int>> idList(const std::string& text) {
    std::vector<int> ids;
    size_t start = 0;
    // Runs once more after a trailing comma, so "2001," ends in an empty piece and is refused. An
    // empty text is refused the same way, unlike in TextChecks::ids.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string piece = text.substr(start, comma - start);
        // Nine digits at most keep std::stoi in range: 999,999,999 fits an int, while ten digits
        // might not and would throw.
        if (piece.empty() || piece.size() > 9 ||
            piece.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        ids.push_back(std::stoi(piece));
        start = comma + 1;
    }
    return ids;
}

// Whether the bytes begin as a PNG or a JPEG does.
bool isPicture(const std::string& bytes) {
    static const std::string kPng("\x89PNG\r\n\x1a\n", 8);
    if (bytes.compare(0, kPng.size(), kPng) == 0) return true;
    // The size test comes first so that the three bytes exist. The casts matter where char is
    // signed, as 0xFF would otherwise compare as -1.
    return bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 &&
           static_cast<unsigned char>(bytes[2]) == 0xFF;
}

// The uploaded picture, when there is one of a kind the server serves.
const FilePart* uploadedPicture(const RoadCall& call) {
    // The pointer leads into the request and is good only while the call is. A missing file and
    // one of another kind both give null.
    const FilePart* file = call.request.file("fileUp");
    return file && isPicture(file->bytes) ? file : nullptr;
}

void replaceMember(rapidjson::Value& object, const char* name, rapidjson::Value value,
                   rapidjson::Document::AllocatorType& allocator) {
    // AddMember appends without looking for the name, so the old member has to go first or the
    // object would hold it twice. Removing an absent name does no harm.
    object.RemoveMember(name);
    // StringRef keeps the pointer and copies nothing, so `name` must outlive the document; the
    // callers pass literals.
    object.AddMember(rapidjson::StringRef(name), value, allocator);
}

void copyMember(rapidjson::Document& answer, const rapidjson::Value& from, const char* name) {
    const auto found = from.FindMember(name);
    if (found == from.MemberEnd()) return;
    // A deep copy with the answer's own allocator, because the source belongs to another document.
    rapidjson::Value copy(found->value, answer.GetAllocator());
    replaceMember(answer, name, std::move(copy), answer.GetAllocator());
}

}  // namespace

Answer WardrobeRoads::wardrobe(const RoadCall& call) {
    const auto userId = idMember(call, "userId");
    if (!userId) return call.refuse("\"userId\" is needed");
    // Has to outlive the use of `owner` below, which points into its document.
    WardrobeFixture fixture(call);
    if (!fixture.isLoaded()) return call.refuse("the wardrobe fixture is not an object");
    const std::vector<WardrobeState::Garment> garments =
        call.state.wardrobe().garments(*userId, fixture.seedFor(*userId));

    rapidjson::Document answer;
    JsonText::parseObject(call.fixture, answer);
    auto& allocator = answer.GetAllocator();
    // Another owner's entry overrides the names, photo and decoration the answer starts with; a
    // member it lacks leaves the answer's value. The demo user's entry is the document itself, so
    // nothing is copied. For an unknown user the name and photo are blanked so that the demo
    // user's do not appear.
    if (const rapidjson::Value* owner = fixture.ownerEntry(*userId);
        owner && owner != &fixture.document()) {
        for (const char* name : {"nick_name", "photo", "WardrobeUserConfigList"})
            copyMember(answer, *owner, name);
    } else if (!owner) {
        replaceMember(answer, "nick_name", rapidjson::Value(""), allocator);
        replaceMember(answer, "photo", rapidjson::Value(""), allocator);
    }
    // The list comes from the state, not from the fixture, so that uploads and deletions show.
    rapidjson::Value list(rapidjson::kArrayType);
    for (const WardrobeState::Garment& garment : garments)
        list.PushBack(WardrobeFixture::garmentJson(garment, call.baseUrl, allocator), allocator);
    replaceMember(answer, "userWardrobeLlist", std::move(list), allocator);
    // These two only serve the lookup of owners in the fixture and are kept out of the answer.
    answer.RemoveMember("otherWardrobes");
    answer.RemoveMember("userId");
    return Answer::json(JsonText::write(answer));
}

Answer WardrobeRoads::deleteGarments(const RoadCall& call) {
    const auto userId = idMember(call, "userId");
    const auto ids = idList(call.request.member("apparelId"));
    if (!userId || !ids)
        return call.refuse("\"userId\" and \"apparelId\" (ids joined by \",\") are needed");
    WardrobeFixture fixture(call);
    // The count tells whether anything matched: with two ids of which one is in the wardrobe, one
    // garment goes and the status is 1.
    const int removed =
        call.state.wardrobe().removeGarments(*userId, fixture.seedFor(*userId), *ids);
    rapidjson::Document answer;
    JsonText::parseObject(call.fixture, answer);
    replaceMember(answer, "ordresStatus", rapidjson::Value(removed > 0 ? 1 : 0),
                  answer.GetAllocator());
    // Nothing removed is still a normal answer, with status 0 and a message, not a refusal.
    if (removed == 0)
        replaceMember(answer, "responseMsg", rapidjson::Value("衣柜里没有这件衣服"),
                      answer.GetAllocator());
    return Answer::json(JsonText::write(answer));
}

Answer WardrobeRoads::garmentTags(const RoadCall& call) {
    const auto userId = idMember(call, "userId");
    const auto apparelId = idMember(call, "trappId");
    const auto category = idMember(call, "type");
    if (!userId || !apparelId || !category)
        return call.refuse("\"userId\", \"trappId\" and \"type\" are needed");
    WardrobeFixture fixture(call);
    const auto garment =
        call.state.wardrobe().garment(*userId, fixture.seedFor(*userId), *apparelId);
    if (!garment) return call.refuse("衣柜里没有这件衣服");
    rapidjson::Document answer;
    if (!JsonText::parseObject(call.fixture, answer))
        return call.refuse("the tag fixture is not an object");
    auto& allocator = answer.GetAllocator();
    // Cuts depend on the category: the one asked for, or the garment's own.
    const std::string cuts = std::to_string(*category != 0 ? *category : garment->type);
    const auto lists = answer.FindMember("styleLists");
    if (lists != answer.MemberEnd() && lists->value.IsObject()) {
        const auto list = lists->value.FindMember(cuts.c_str());
        rapidjson::Value copy(rapidjson::kArrayType);
        // A category without cuts gives an empty list. The copy is complete before replaceMember
        // runs, as removing and adding members can leave `lists` and `list` invalid.
        if (list != lists->value.MemberEnd()) copy.CopyFrom(list->value, allocator);
        replaceMember(answer, "styleList", std::move(copy), allocator);
    }
    // The client gets the one chosen list, not the table of all categories.
    answer.RemoveMember("styleLists");
    rapidjson::Value info(rapidjson::kObjectType);
    info.AddMember("type", garment->type, allocator);
    info.AddMember("style", garment->style, allocator);
    info.AddMember("pattern", garment->pattern, allocator);
    info.AddMember("season", rapidjson::Value(garment->season.c_str(), allocator), allocator);
    info.AddMember("loveDegree", garment->loveDegree, allocator);
    info.AddMember("priceInterval", rapidjson::Value(garment->priceInterval.c_str(), allocator),
                   allocator);
    replaceMember(answer, "trappInfo", std::move(info), allocator);
    return Answer::json(JsonText::write(answer));
}

Answer WardrobeRoads::saveTags(const RoadCall& call) {
    const auto userId = idMember(call, "userId");
    const auto apparelId = idMember(call, "apparelId");
    WardrobeState::Tags tags;
    const auto type = idMember(call, "type");
    const auto style = idMember(call, "style");
    const auto pattern = idMember(call, "pattern");
    const auto love = idMember(call, "loveDegree");
    // The love degree is read last, once its presence is known. Negative values were already
    // turned away by idMember, so only the upper end is tested here.
    if (!userId || !apparelId || !type || !style || !pattern || !love || *love > 5)
        return call.refuse(
            "the garment, its category, cut, pattern and love degree (0 to 5) are needed");
    tags.type = *type;
    tags.style = *style;
    tags.pattern = *pattern;
    tags.loveDegree = *love;
    // Season and price interval are stored as sent, without a check.
    tags.season = call.request.member("season");
    tags.priceInterval = call.request.member("priceInterval");
    WardrobeFixture fixture(call);
    // Finding the garment and changing it is one call on the state; false means the user has no
    // such garment.
    if (!call.state.wardrobe().setTags(*userId, fixture.seedFor(*userId), *apparelId, tags))
        return call.refuse("衣柜里没有这件衣服");
    return Answer::json(call.fixture);
}

Answer WardrobeRoads::uploadGarment(const RoadCall& call) {
    const auto userId = idMember(call, "userId");
    const auto type = idMember(call, "typeId");
    if (!userId || !type) return call.refuse("\"userId\" and \"typeId\" are needed");
    // Checked before anything is stored, so a refused upload leaves neither a picture nor a
    // garment behind.
    const FilePart* picture = uploadedPicture(call);
    if (!picture) return call.refuse("没有收到衣服的照片");
    WardrobeFixture fixture(call);
    // The picture is stored first because the garment needs the name this returns: user 7's upload
    // might become "garment-7-12.png".
    const std::string name =
        call.state.uploads().keep("garment-" + std::to_string(*userId), picture->bytes);
    call.state.wardrobe().addGarment(*userId, fixture.seedFor(*userId), *type, name);
    return Answer::json(call.fixture);
}

Answer WardrobeRoads::uploadCutout(const RoadCall& call) {
    const auto userId = idMember(call, "userId");
    const auto apparelId = idMember(call, "apparelId");
    if (!userId || !apparelId) return call.refuse("\"userId\" and \"apparelId\" are needed");
    const FilePart* picture = uploadedPicture(call);
    if (!picture) return call.refuse("没有收到抠好的图片");
    WardrobeFixture fixture(call);
    WardrobeState& wardrobe = call.state.wardrobe();
    // Looks for the garment before keeping the picture, so that a wrong id does not push an older
    // upload out of the store.
    if (!wardrobe.garment(*userId, fixture.seedFor(*userId), *apparelId))
        return call.refuse("衣柜里没有这件衣服");
    const std::string name =
        call.state.uploads().keep("cutout-" + std::to_string(*userId), picture->bytes);
    // Tested again because another request may have deleted the garment since the check above.
    if (!wardrobe.replacePicture(*userId, fixture.seedFor(*userId), *apparelId, name))
        return call.refuse("衣柜里没有这件衣服");
    return Answer::json(call.fixture);
}

}  // namespace tv::demo
