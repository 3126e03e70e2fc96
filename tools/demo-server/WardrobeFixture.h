#pragma once

#include <rapidjson/document.h>

#include <string>

#include "tools/demo-server/RoadCall.h"
#include "tools/demo-server/WardrobeState.h"

namespace tv::demo {

// The wardrobes of the fixtures: the demo user's in the answer file of 139, other owners' in its
// "otherWardrobes" list (each with its "userId", "nick_name", "photo", decoration and garments).
class WardrobeFixture {
public:
    static constexpr const char* kFile = "139-wardrobe";

    explicit WardrobeFixture(const RoadCall& call);

    bool isLoaded() const { return m_loaded; }
    // The owner's entry: the file itself for the demo user, an entry of "otherWardrobes", or
    // null for a user the fixtures do not know.
    const rapidjson::Value* ownerEntry(int userId) const;
    // Seeds a user's wardrobe from the owner's entry (none for an unknown user).
    WardrobeState::Seed seedFor(int userId) const;

    // A garment as the wardrobe answer lists it.
    static rapidjson::Value garmentJson(const WardrobeState::Garment& garment,
                                        const std::string& baseUrl,
                                        rapidjson::Document::AllocatorType& allocator);
    static WardrobeState::Garment garmentOf(const rapidjson::Value& entry);
    // The name a picture address is served under ("a.png" of ".../images/a.png").
    static std::string pictureName(const std::string& url);

    rapidjson::Document& document() { return m_document; }

private:
    rapidjson::Document m_document;
    bool m_loaded = false;
};

}  // namespace tv::demo
