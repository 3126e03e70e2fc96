/*
 * Keeps who is known and who gave which flower in ordered containers, and every method here holds
 * the one mutex for its whole body. That mutex is not recursive, so none of these methods may call
 * another. Saving a profile also makes its user known.
 */
#include "tools/demo-server/DemoState.h"

#include <limits>

namespace tv::demo {

void DemoState::addAccounts(const std::vector<int>& userIds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_knownUsers.insert(userIds.begin(), userIds.end());
}

void DemoState::saveProfile(int userId, Profile profile) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_knownUsers.insert(userId);
    m_profiles[userId] = std::move(profile);
}

bool DemoState::isKnownUser(int userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_knownUsers.count(userId) > 0;
}

DemoState::Profile DemoState::profile(int userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_profiles.find(userId);
    return it == m_profiles.end() ? Profile() : it->second;
}

bool DemoState::giveFlower(const std::string& orderId, int userId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The insert is both the test and the record: a second flower from the same user adds no pair
    // and returns before the counter moves, so the count stays equal to the number of pairs.
    if (!m_flowers.insert({orderId, userId}).second) return false;
    ++m_flowerCounts[orderId];
    return true;
}

int DemoState::flowersGiven(const std::string& orderId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_flowerCounts.find(orderId);
    return it == m_flowerCounts.end() ? 0 : it->second;
}

bool DemoState::hasGivenFlower(const std::string& orderId, int userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_flowers.count({orderId, userId}) > 0;
}

std::vector<int> DemoState::flowerGivers(const std::string& orderId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<int> givers;
    // Pairs sort by order id, then user id, so the smallest int lands on the order's first giver.
    for (auto it = m_flowers.lower_bound({orderId, std::numeric_limits<int>::min()});
         it != m_flowers.end() && it->first == orderId; ++it)
        givers.push_back(it->second);
    return givers;
}

}  // namespace tv::demo
