/*
 * Keeps follow and pin changes in memory beside the fixtures, which it never reads: the caller
 * passes in the fixture's follow state. One mutex guards both maps and the counter that numbers
 * the changes, and every method holds it for its whole body. Follows and pins draw on the same
 * counter, so a higher number is a later change.
 */
#include "tools/demo-server/PeopleState.h"

#include <algorithm>

namespace tv::demo {

void PeopleState::setFollowing(int fanId, int starId, bool following, bool atStart) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A pair seen for the first time gets an entry with order 0, which the next line takes as not
    // yet set, since real changes number from 1. Repeating the current state returns early and
    // keeps the old place in the order.
    Follow& follow = m_follows[{fanId, starId}];
    if (follow.order != 0 && follow.following == following) return;
    follow.following = following;
    follow.atStart = atStart;
    follow.order = ++m_sequence;
}

bool PeopleState::isFollowing(int fanId, int starId, bool atStart) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_follows.find({fanId, starId});
    return found == m_follows.end() ? atStart : found->second.following;
}

int PeopleState::followerChange(int starId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    int change = 0;
    for (const auto& [pair, follow] : m_follows) {
        // Only a difference from the fixtures counts: a fixture follower who leaves gives -1, and
        // if he follows again both flags match and he gives 0.
        if (pair.second != starId || follow.following == follow.atStart) continue;
        change += follow.following ? 1 : -1;
    }
    return change;
}

std::vector<int> PeopleState::newlyFollowed(int fanId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::pair<long, int>> followed;
    for (const auto& [pair, follow] : m_follows) {
        if (pair.first == fanId && follow.following && !follow.atStart)
            followed.emplace_back(follow.order, pair.second);
    }
    // Sorting through reverse iterators puts the highest order first, so orders 3 and 7 come out
    // as 7, 3.
    std::sort(followed.rbegin(), followed.rend());
    std::vector<int> stars;
    for (const auto& [order, star] : followed) stars.push_back(star);
    return stars;
}

std::vector<int> PeopleState::unfollowed(int fanId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<int> stars;
    for (const auto& [pair, follow] : m_follows) {
        if (pair.first == fanId && !follow.following) stars.push_back(pair.second);
    }
    return stars;
}

void PeopleState::setPinned(const std::string& orderId, bool pinned) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Unpinning stores 0 instead of erasing the entry, so that pinOrder can tell it from a show
    // never touched here.
    m_pins[orderId] = pinned ? ++m_sequence : 0;
}

std::optional<long> PeopleState::pinOrder(const std::string& orderId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_pins.find(orderId);
    if (found == m_pins.end()) return std::nullopt;
    return found->second;
}

}  // namespace tv::demo
