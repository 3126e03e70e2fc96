/*
 * Finds a package's entries by linear search and appends new ones. Each entry sits behind its own
 * unique_ptr, so a returned pointer stays valid when the vector grows. Appending checks no ids, so
 * a caller searches first and then sets the id of the new entry.
 */
#include "protocol/YiGuiStyle.h"

#include <algorithm>

YiGuiStyle::YiGuiStyle() = default;

YiGuiStyle::~YiGuiStyle() = default;

YiGuiStyleCell* YiGuiStyle::findConfig(int wId) const {
    const auto it = std::find_if(m_configs.begin(), m_configs.end(),
                                 [wId](const auto& config) { return config->wId == wId; });
    return it == m_configs.end() ? nullptr : it->get();
}

YiGuiPatternCell* YiGuiStyle::findPattern(int id) const {
    const auto it = std::find_if(m_patterns.begin(), m_patterns.end(),
                                 [id](const auto& pattern) { return pattern->id == id; });
    return it == m_patterns.end() ? nullptr : it->get();
}

YiGuiStyleCell* YiGuiStyle::addConfig() {
    m_configs.push_back(std::make_unique<YiGuiStyleCell>());
    return m_configs.back().get();
}

YiGuiPatternCell* YiGuiStyle::addPattern() {
    m_patterns.push_back(std::make_unique<YiGuiPatternCell>());
    return m_patterns.back().get();
}
