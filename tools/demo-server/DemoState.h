#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/demo-server/AccountState.h"
#include "tools/demo-server/BusinessState.h"
#include "tools/demo-server/ContentState.h"
#include "tools/demo-server/ModelState.h"
#include "tools/demo-server/OrderBook.h"
#include "tools/demo-server/PeopleState.h"
#include "tools/demo-server/UploadStore.h"
#include "tools/demo-server/WardrobeState.h"

namespace tv::demo {

// The little the server remembers between requests: who is known (the fixture accounts and
// every profile a host login saved) and who gave which fan show a flower. Shared by the
// server's threads.
class DemoState {
public:
    using Profile = std::map<std::string, std::string>;

    void addAccounts(const std::vector<int>& userIds);
    void saveProfile(int userId, Profile profile);
    bool isKnownUser(int userId) const;
    // Empty for an account that came from the fixtures without a saved profile.
    Profile profile(int userId) const;

    // False when this user has already given this fan show a flower.
    bool giveFlower(const std::string& orderId, int userId);
    int flowersGiven(const std::string& orderId) const;
    bool hasGivenFlower(const std::string& orderId, int userId) const;
    // The users who gave the fan show a flower here, by user id.
    std::vector<int> flowerGivers(const std::string& orderId) const;

    // Follows and pinned fan shows of the people pages.
    PeopleState& people() { return m_people; }
    const PeopleState& people() const { return m_people; }

    // The styling and service orders (locks of its own).
    OrderBook& orders() { return m_orders; }
    const OrderBook& orders() const { return m_orders; }

    // Logins, SMS codes and money (guarded on their own).
    AccountState& account() { return m_account; }
    // Applications, shops, celebrity profiles and staff logins (guarded on their own).
    BusinessState& business() { return m_business; }
    // The diaries, messages and shadows (ContentRoads, ShadowRoads).
    ContentState& content() { return m_content; }
    // The users' virtual models (ModelRoads).
    ModelState& models() { return m_models; }
    // Pictures uploaded to be fetched again by their address.
    UploadStore& uploads() { return m_uploads; }
    const UploadStore& uploads() const { return m_uploads; }

    // The wardrobes, their uploaded pictures and batch cut-out orders (guarded on their own).
    WardrobeState& wardrobe() { return m_wardrobe; }

private:
    mutable std::mutex m_mutex;
    std::set<int> m_knownUsers;
    std::map<int, Profile> m_profiles;
    std::set<std::pair<std::string, int>> m_flowers;
    std::map<std::string, int> m_flowerCounts;
    OrderBook m_orders;
    PeopleState m_people;
    AccountState m_account;
    BusinessState m_business;
    ContentState m_content;
    ModelState m_models;
    UploadStore m_uploads;
    WardrobeState m_wardrobe;
};

}  // namespace tv::demo
