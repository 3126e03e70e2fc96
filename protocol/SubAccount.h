#pragma once

#include <string>

// One staff login of a shop.
class SubAccount {
public:
    SubAccount();

    int id = 0;
    std::string regDatetime;
    std::string mobile;
};
