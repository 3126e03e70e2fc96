#pragma once

#include <string>

// One fan show on the owner's fans management page.
class FansSingle {
public:
    FansSingle();

    int applyer = 0;
    std::string orderId;
    std::string nick_name;
    int flowersCount = 0;
    std::string photo;
    std::string date;
    int userType = 3;  // 1 stylist, 2 celebrity, 3 ordinary user
    std::string collocationImageUrl;
    bool pinned = false;
    int isflowers = 0;
};
