#pragma once

#include <string>

// One configuration (style) of a wardrobe decoration package.
class YiGuiStyleCell {
public:
    YiGuiStyleCell();

    int wId = 0;
    std::string wName;
    std::string url;
    // Pictures of the configuration's elements of type 1, 2 and 3.
    std::string elementUrl1;
    std::string elementUrl2;
    std::string elementUrl3;
};
