#pragma once

#include <map>
#include <string>
#include <vector>

#include "protocol/BiaoQianComValue.h"

// A garment's tags and the options to choose them from.
class BiaoQianQueryRes {
public:
    enum OptionKey { kCategories = 0, kCuts = 1, kPatterns = 2, kSeasons = 3 };

    // Every option key is present, with an empty list until filled.
    BiaoQianQueryRes();

    std::map<int, std::vector<BiaoQianComValue>> options;
    int type = 0;  // the garment's category code
    int style = 0;
    int pattern = 0;
    std::string season;  // the chosen seasons as the server wrote them
    int loveDegree = 0;
    float priceLow = 0;
    float priceHigh = 0;
};
