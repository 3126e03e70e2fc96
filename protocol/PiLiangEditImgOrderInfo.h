#pragma once

#include <string>

// The detail of a batch cut-out order.
class PiLiangEditImgOrderInfo {
public:
    PiLiangEditImgOrderInfo();

    int status = 0;
    std::string orderId;
    std::string ordertime;
    int price = 0;
    int imageNum = 0;  // number of garments
    int unitprice = 0;
};
