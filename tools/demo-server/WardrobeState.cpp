/*
 * Keeps garments per user and batch orders per order id in memory, behind one mutex. Each public
 * method takes the lock first; the garment ones then go through wardrobeOf, which seeds a user on
 * first contact. wardrobeOf and find take no lock themselves, because a thread must not lock a
 * std::mutex twice, so they may only be called with it held. Results leave as copies, so a caller
 * holds nothing that another thread can change.
 */
#include "tools/demo-server/WardrobeState.h"

#include <algorithm>
#include <cstdio>

namespace tv::demo {
std::vector<WardrobeState::Garment>& WardrobeState::wardrobeOf(int userId, const Seed& seed) {
    auto found = m_wardrobes.find(userId);
    if (found != m_wardrobes.end()) return found->second;
    // The seed runs with the mutex held, so it must not call back into this object. An empty
    // function gives an empty wardrobe, which is stored too, so a seed passed later for the same
    // user is not run.
    std::vector<Garment> first = seed ? seed() : std::vector<Garment>();
    // New ids must not meet these seeded ones: a seeded 3005 moves the counter from 3001 to 3006,
    // while a seeded 12 leaves it at 3001.
    for (const Garment& garment : first)
        m_nextGarment = std::max(m_nextGarment, garment.apparelId + 1);
    return m_wardrobes.emplace(userId, std::move(first)).first->second;
}

WardrobeState::Garment* WardrobeState::find(int userId, const Seed& seed, int apparelId) {
    for (Garment& garment : wardrobeOf(userId, seed)) {
        // The pointer goes into the vector, so it holds only until a garment is added or removed;
        // callers finish with it before they release the lock.
        if (garment.apparelId == apparelId) return &garment;
    }
    return nullptr;
}

std::vector<WardrobeState::Garment> WardrobeState::garments(int userId, const Seed& seed) {
    std::lock_guard lock(m_mutex);
    return wardrobeOf(userId, seed);
}

std::optional<WardrobeState::Garment> WardrobeState::garment(int userId, const Seed& seed,
                                                             int apparelId) {
    std::lock_guard lock(m_mutex);
    const Garment* found = find(userId, seed, apparelId);
    if (!found) return std::nullopt;
    return *found;
}

int WardrobeState::addGarment(int userId, const Seed& seed, int type, const std::string& picture) {
    std::lock_guard lock(m_mutex);
    std::vector<Garment>& wardrobe = wardrobeOf(userId, seed);
    Garment garment;
    garment.apparelId = m_nextGarment++;
    garment.type = type;
    garment.picture = picture;
    wardrobe.push_back(garment);
    return garment.apparelId;
}

int WardrobeState::removeGarments(int userId, const Seed& seed,
                                  const std::vector<int>& apparelIds) {
    std::lock_guard lock(m_mutex);
    std::vector<Garment>& wardrobe = wardrobeOf(userId, seed);
    const size_t before = wardrobe.size();
    // Ids the user does not have are ignored and a repeated id counts once: {3001, 3001, 9999}
    // with only 3001 present returns 1.
    std::erase_if(wardrobe, [&apparelIds](const Garment& garment) {
        return std::find(apparelIds.begin(), apparelIds.end(), garment.apparelId) !=
               apparelIds.end();
    });
    return static_cast<int>(before - wardrobe.size());
}

bool WardrobeState::setTags(int userId, const Seed& seed, int apparelId, const Tags& tags) {
    std::lock_guard lock(m_mutex);
    Garment* garment = find(userId, seed, apparelId);
    if (!garment) return false;
    // All six tags are overwritten, so a field left at its default in tags resets the stored one;
    // picture, prior, isShow and dispose stay.
    garment->type = tags.type;
    garment->style = tags.style;
    garment->pattern = tags.pattern;
    garment->season = tags.season;
    garment->loveDegree = tags.loveDegree;
    garment->priceInterval = tags.priceInterval;
    return true;
}

bool WardrobeState::replacePicture(int userId, const Seed& seed, int apparelId,
                                   const std::string& picture) {
    std::lock_guard lock(m_mutex);
    Garment* garment = find(userId, seed, apparelId);
    if (!garment) return false;
    garment->picture = picture;
    return true;
}

WardrobeState::BatchOrder WardrobeState::createBatchOrder(int userId,
                                                          const std::vector<int>& apparelIds,
                                                          int unitPrice,
                                                          const std::string& createTime) {
    std::lock_guard lock(m_mutex);
    BatchOrder order;
    char id[32];
    // One counter serves all users and is padded to at least four digits: a first order made by
    // user 12 becomes PL120001.
    std::snprintf(id, sizeof(id), "PL%d%04d", userId, m_nextOrder++);
    order.orderId = id;
    order.userId = userId;
    order.garments = apparelIds;
    order.unitPrice = unitPrice;
    order.createTime = createTime;
    m_orders[order.orderId] = order;
    return order;
}

std::optional<WardrobeState::BatchOrder> WardrobeState::batchOrder(
    const std::string& orderId) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_orders.find(orderId);
    if (found == m_orders.end()) return std::nullopt;
    return found->second;
}

bool WardrobeState::cancelBatchOrder(const std::string& orderId) {
    std::lock_guard lock(m_mutex);
    const auto found = m_orders.find(orderId);
    // Only an unpaid order changes state, so a second cancel returns false.
    if (found == m_orders.end() || found->second.status != kUnpaid) return false;
    found->second.status = kCancelled;
    return true;
}

bool WardrobeState::deleteBatchOrder(const std::string& orderId) {
    std::lock_guard lock(m_mutex);
    return m_orders.erase(orderId) > 0;
}

}  // namespace tv::demo
