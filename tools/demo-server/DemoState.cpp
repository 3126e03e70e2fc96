#include "tools/demo-server/DemoState.h"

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

void DemoState::storePicture(const std::string& name, std::string bytes, std::string contentType) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pictures[name] = Picture{std::move(bytes), std::move(contentType)};
}

bool DemoState::readPicture(const std::string& name, std::string& bytes,
                            std::string& contentType) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_pictures.find(name);
    if (found == m_pictures.end()) return false;
    bytes = found->second.bytes;
    contentType = found->second.contentType;
    return true;
}

}  // namespace tv::demo
