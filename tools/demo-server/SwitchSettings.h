#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace tv::demo {

// The switch settings each user submitted, by kind (1 privacy, 2 notifications), as the status
// text the client sent. Shared by the server's threads.
class SwitchSettings {
public:
    void save(int userId, int type, const std::string& status);
    // "" when the user submitted none of the kind.
    std::string status(int userId, int type) const;

private:
    mutable std::mutex m_mutex;
    std::map<std::pair<int, int>, std::string> m_statuses;
};

}  // namespace tv::demo
