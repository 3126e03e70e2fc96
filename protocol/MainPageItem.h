#pragma once

#include <string>

// One fan show of the home page's grid, as the home page answer lists it.
class MainPageItem {
public:
    MainPageItem();

    int bStarIcon = 3;  // 1 marks the tile with the star badge
    std::string collocationImageUrl;
    std::string photo;  // the requester's avatar
    std::string nick_name;
    int followers = 0;  // the flower count
    int subCMD = 0;     // the page the request asked for
    std::string orderId;
    int base_info_id = 0;      // the requester's user id
    bool sendFlowers = false;  // the asking user has given this fan show a flower
    std::string systemTime;
};
