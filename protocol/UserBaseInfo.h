#pragma once

#include <string>

// One user who sent flowers to a fan show.
class UserBaseInfo {
public:
    UserBaseInfo();

    int id = 0;
    int bStarIcon = 3;  // 1 stylist, 2 celebrity, 3 ordinary user
    std::string photo;
    std::string name;
};
