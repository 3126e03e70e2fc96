#pragma once

#include <string>

// The tags of one garment, as the texts the server shows (not option ids).
class YifuInfoRes {
public:
    YifuInfoRes();

    std::string imageUrl;
    std::string type;
    std::string style;
    std::string season;
    std::string pattern;
    int loveDegree = 0;
    std::string priceInterval;
};
