#pragma once

#include <string>

// The detail of a wardrobe-decoration order.
class YiGuiOrderVo {
public:
    YiGuiOrderVo();

    int status = 0;
    std::string orderId;
    std::string ordertime;
    std::string packageType;
    std::string effectivePeriod;
    int price = 0;
};
