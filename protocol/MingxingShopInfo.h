#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/ShopBaseInfo.h"

// The shop page of a celebrity or a stylist.
class MingxingShopInfo : public ShopBaseInfo {
public:
    MingxingShopInfo();

    // One picture of the shop's show wall.
    class PhotoInfo {
    public:
        PhotoInfo();

        int16_t id = 0;
        std::string imageUrl;
    };

    std::vector<PhotoInfo> shopShows;
    int orderCount = 0;
    std::string name;
    float score = 0;
    int isFans = 0;  // the asking user follows the shop
    std::string majorStyle;
    std::string slogan = "no note";
    std::string systemTime = "no time";
};
