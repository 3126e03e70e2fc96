#pragma once

#include <rapidjson/fwd.h>

#include <string>

// What a shop's profile carries on the shop page and in the shop settings alike.
class ShopBaseInfo {
public:
    ShopBaseInfo();

    // Reads these members of the shop object; a missing one reads as 0 or empty.
    void readShopBase(const rapidjson::Value& shop);

    int reply_longer = 0;      // reply time
    int operation_longer = 0;  // working time
    int fansCount = 0;
    float price = 0;
    std::string photo;
    std::string formerly;
};
