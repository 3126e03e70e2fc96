#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The shop page of a celebrity or a stylist.
class MingxingShopInfo {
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
    int reply_longer = 0;      // reply time
    int operation_longer = 0;  // working time
    int fansCount = 0;
    int orderCount = 0;
    float price = 0;
    std::string name;
    std::string photo;
    float score = 0;
    int isFans = 0;  // the asking user follows the shop
    std::string majorStyle;
    std::string slogan = "no note";
    std::string formerly;
    std::string systemTime = "no time";
};
