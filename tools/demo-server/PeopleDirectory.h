#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The people of the demo server, read from the answer files: the stylists (301), the
// celebrities (228), the users who ask for outfits and give flowers (408), every fan show (the
// home page's, 220, and the people pages', 231) and the follows the fixtures start with (126).
class PeopleDirectory {
public:
    static constexpr const char* kStylists = "301-stylists";
    static constexpr const char* kCelebrities = "228-celebrities";
    static constexpr const char* kUsers = "408-flower-givers";
    static constexpr const char* kHomeShows = "220-fan-shows";
    static constexpr const char* kShows = "231-shop-fan-shows";
    static constexpr const char* kFollows = "126-follows";
    // User kinds.
    enum Kind { kNobody = 0, kStylist = 1, kCelebrity = 2, kUser = 3 };

    explicit PeopleDirectory(const RoadCall& call);

    const rapidjson::Value& stylists() const { return *m_stylists; }
    const rapidjson::Value& celebrities() const { return *m_celebrities; }
    // A stylist or a celebrity, null for anybody else; `kind` tells which.
    const rapidjson::Value* star(int id, Kind* kind = nullptr) const;
    // Anybody with a name and a picture: a user of 408, a stylist or a celebrity.
    const rapidjson::Value* anyone(int id, Kind* kind = nullptr) const;
    const std::vector<const rapidjson::Value*>& shows() const { return m_allShows; }
    const rapidjson::Value* show(const std::string& orderId) const;
    // Whether the fan followed the star in the fixtures.
    bool followedAtStart(int fanId, int starId) const;
    std::vector<int> followsAtStart(int fanId) const;

    // A star's follower count with the follows given here.
    int fansCount(int starId, const rapidjson::Value& star) const;
    bool isFollowing(int fanId, int starId) const;
    // Flowers of a fan show, with those given here.
    int flowers(const rapidjson::Value& show) const;
    // Fixture givers and the users who gave here, the latter first.
    std::vector<int> givers(const rapidjson::Value& show) const;
    bool hasGivenFlower(const rapidjson::Value& show, int userId) const;
    // Whether the fixtures list the user among the fan show's givers.
    static bool isFixtureGiver(const rapidjson::Value& show, int userId);

    // The display name of a stylist or celebrity (the nickname, else the name).
    static std::string displayName(const rapidjson::Value& person);

private:
    const rapidjson::Value* arrayOf(const char* file, rapidjson::Document& document,
                                    const char* name);

    const RoadCall& m_call;
    rapidjson::Document m_stylistFile;
    rapidjson::Document m_celebrityFile;
    rapidjson::Document m_userFile;
    rapidjson::Document m_homeFile;
    rapidjson::Document m_showFile;
    rapidjson::Document m_followFile;
    rapidjson::Value m_empty{rapidjson::kArrayType};
    const rapidjson::Value* m_stylists = &m_empty;
    const rapidjson::Value* m_celebrities = &m_empty;
    const rapidjson::Value* m_users = &m_empty;
    const rapidjson::Value* m_startFollows = &m_empty;
    std::vector<const rapidjson::Value*> m_allShows;
};

}  // namespace tv::demo
