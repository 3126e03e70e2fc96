#pragma once

#include <string>

// One selectable tag option (category, cut, pattern, season, or an order requirement choice).
class BiaoQianComValue {
public:
    BiaoQianComValue();
    BiaoQianComValue(int id, std::string attribute, std::string type);

    int id = 0;
    std::string attribute;  // the text shown
    std::string type;
};
