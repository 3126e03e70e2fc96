#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/YiGuiPatternCell.h"
#include "protocol/YiGuiStyleCell.h"

// One wardrobe decoration package. It owns its configurations and patterns; entries are found by
// id and updated in place, never removed.
class YiGuiStyle {
public:
    YiGuiStyle();
    ~YiGuiStyle();
    YiGuiStyle(const YiGuiStyle&) = delete;
    YiGuiStyle& operator=(const YiGuiStyle&) = delete;

    // The first configuration or pattern with the id, or null.
    YiGuiStyleCell* findConfig(int wId) const;
    YiGuiPatternCell* findPattern(int id) const;
    // Appends an empty entry and returns it; it stays owned by the package.
    YiGuiStyleCell* addConfig();
    YiGuiPatternCell* addPattern();

    const std::vector<std::unique_ptr<YiGuiStyleCell>>& configs() const { return m_configs; }
    const std::vector<std::unique_ptr<YiGuiPatternCell>>& patterns() const { return m_patterns; }

    int status = 0;  // 1 when the applied package has expired
    std::string ultimateDate;
    int price = 0;
    int count = 0;  // wardrobe capacity the package adds
    int wConfinId = 0;
    int elementId = 0;
    std::string description;
    int wardrobePackageId = 0;

private:
    std::vector<std::unique_ptr<YiGuiStyleCell>> m_configs;
    std::vector<std::unique_ptr<YiGuiPatternCell>> m_patterns;
};
