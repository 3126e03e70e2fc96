/*
 * Remembers the last text saved for a user and kind, in memory and under one lock; a later save of
 * the same pair overwrites it.
 */
#include "tools/demo-server/SwitchSettings.h"

namespace tv::demo {

void SwitchSettings::save(int userId, int type, const std::string& status) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_statuses[{userId, type}] = status;
}

std::string SwitchSettings::status(int userId, int type) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_statuses.find({userId, type});
    return found == m_statuses.end() ? std::string() : found->second;
}

}  // namespace tv::demo
