#pragma once

#include <string>

// One picture of a diary's nine-grid, in a diary list.
class weardiaryGogeinfo {
public:
    weardiaryGogeinfo();

    int apparelId = 0;
    int id = 0;
    int type = 0;
    std::string imageUrl;
    std::string orderId;
};
