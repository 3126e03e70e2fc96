#pragma once

#include <string>

// One pattern of a wardrobe decoration package: a main element and its children of type 4 and 5.
class YiGuiPatternCell {
public:
    YiGuiPatternCell();

    int id = 0;
    std::string url;
    std::string childUrl4;
    std::string childUrl5;
    std::string attribute;
    int childId4 = 0;
    int childId5 = 0;
    int parent = 0;
    int type = -1;
};
