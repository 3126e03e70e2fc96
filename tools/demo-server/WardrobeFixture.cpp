/*
 * Turns the fixture JSON of wardrobes into the garments the server's state starts from, and turns
 * garments back into JSON for answers. The constructor parses the file, ownerEntry finds a user's
 * part of it, and seedFor packs that part's garments for WardrobeState. Picture addresses are cut
 * down to bare names on the way in and get the server's base address on the way out.
 */
#include "tools/demo-server/WardrobeFixture.h"

#include <memory>
#include <vector>

#include "tools/demo-server/JsonText.h"

namespace tv::demo {
namespace {

constexpr const char* kImagesPath = "/images/";

// A missing or non-array list gives an empty wardrobe, and entries that are not objects are
// skipped.
std::vector<WardrobeState::Garment> garmentsOf(const rapidjson::Value& owner) {
    std::vector<WardrobeState::Garment> garments;
    const auto list = owner.FindMember("userWardrobeLlist");
    if (list == owner.MemberEnd() || !list->value.IsArray()) return garments;
    for (const rapidjson::Value& entry : list->value.GetArray()) {
        if (entry.IsObject()) garments.push_back(WardrobeFixture::garmentOf(entry));
    }
    return garments;
}

}  // namespace

// Reads the same file whichever command is being answered, since each of them may have to seed the
// wardrobe.
WardrobeFixture::WardrobeFixture(const RoadCall& call) {
    m_loaded = JsonText::parseObject(call.answerFile(kFile), m_document);
}

// The pointer leads into m_document, so it holds only while this fixture lives and the document is
// not changed.
const rapidjson::Value* WardrobeFixture::ownerEntry(int userId) const {
    if (!m_loaded) return nullptr;
    if (JsonText::intMember(m_document, "userId", 0) == userId) return &m_document;
    const auto others = m_document.FindMember("otherWardrobes");
    if (others == m_document.MemberEnd() || !others->value.IsArray()) return nullptr;
    for (const rapidjson::Value& owner : others->value.GetArray()) {
        if (JsonText::intMember(owner, "userId", 0) == userId) return &owner;
    }
    return nullptr;
}

WardrobeState::Seed WardrobeFixture::seedFor(int userId) const {
    const rapidjson::Value* owner = ownerEntry(userId);
    if (!owner) return {};
    // The garments are copied out of the JSON, and the callable shares ownership of them, so it
    // stays usable after the fixture is gone.
    auto garments = std::make_shared<std::vector<WardrobeState::Garment>>(garmentsOf(*owner));
    return [garments] { return *garments; };
}

WardrobeState::Garment WardrobeFixture::garmentOf(const rapidjson::Value& entry) {
    WardrobeState::Garment garment;
    garment.apparelId = JsonText::intMember(entry, "apparelId", 0);
    garment.picture = pictureName(JsonText::stringMember(entry, "imageUrl"));
    garment.type = JsonText::intMember(entry, "type", 0);
    garment.prior = JsonText::intMember(entry, "prior", 0);
    // A garment that does not say is shown: the default here is 1, not 0.
    garment.isShow = JsonText::intMember(entry, "isShow", 1);
    garment.dispose = JsonText::intMember(entry, "dispose", 0);
    garment.style = JsonText::intMember(entry, "style", 0);
    garment.pattern = JsonText::intMember(entry, "pattern", 0);
    garment.season = JsonText::stringMember(entry, "season");
    garment.loveDegree = JsonText::intMember(entry, "loveDegree", 0);
    garment.priceInterval = JsonText::stringMember(entry, "priceInterval");
    return garment;
}

std::string WardrobeFixture::pictureName(const std::string& url) {
    // Searches from the end, so the last "/images/" counts; an address without one is kept whole
    // as the name.
    const size_t at = url.rfind(kImagesPath);
    return at == std::string::npos ? url
                                   : url.substr(at + std::char_traits<char>::length(kImagesPath));
}

rapidjson::Value WardrobeFixture::garmentJson(const WardrobeState::Garment& garment,
                                              const std::string& baseUrl,
                                              rapidjson::Document::AllocatorType& allocator) {
    rapidjson::Value entry(rapidjson::kObjectType);
    const std::string url = baseUrl + kImagesPath + garment.picture;
    entry.AddMember("apparelId", garment.apparelId, allocator);
    // The allocator makes the document copy the text, as `url` ends with this function.
    entry.AddMember("imageUrl", rapidjson::Value(url.c_str(), allocator), allocator);
    entry.AddMember("type", garment.type, allocator);
    entry.AddMember("prior", garment.prior, allocator);
    entry.AddMember("isShow", garment.isShow, allocator);
    entry.AddMember("dispose", garment.dispose, allocator);
    return entry;
}

}  // namespace tv::demo
