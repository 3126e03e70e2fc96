#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tv::demo {

// What the people pages change on the server: who follows whom (against the follows the
// fixtures start with) and which fan shows their owners pinned or unpinned. Shared by the
// server's threads.
class PeopleState {
public:
    // `atStart`: whether the fan followed the star in the fixtures.
    void setFollowing(int fanId, int starId, bool following, bool atStart);
    bool isFollowing(int fanId, int starId, bool atStart) const;
    // Followers the star gained here, less those it lost.
    int followerChange(int starId) const;
    // The stars the fan began to follow here, latest first, and those he stopped following.
    std::vector<int> newlyFollowed(int fanId) const;
    std::vector<int> unfollowed(int fanId) const;

    // A pinned fan show comes first in its owner's lists, the latest pinned first.
    void setPinned(const std::string& orderId, bool pinned);
    // Unset when the owner never pinned or unpinned it here; else the order of the pin (higher
    // is later) or 0 for unpinned.
    std::optional<long> pinOrder(const std::string& orderId) const;

private:
    struct Follow {
        bool following = false;
        bool atStart = false;
        long order = 0;
    };

    mutable std::mutex m_mutex;
    std::map<std::pair<int, int>, Follow> m_follows;
    std::map<std::string, long> m_pins;
    long m_sequence = 0;
};

}  // namespace tv::demo
