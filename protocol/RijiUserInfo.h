#pragma once

#include <string>

// The owner block of a diary list.
class RijiUserInfo {
public:
    RijiUserInfo();

    std::string nick_name;
    int id = 0;
    std::string photo;
    int userType = 3;
    int sex = 0;
    std::string name;
};
