#pragma once

#include <string>

// One template garment of the fitting room.
class YifuTemplete {
public:
    YifuTemplete();

    int syId = 0;
    int type = 0;  // clothes category code
    std::string imageUrl;
};
