#pragma once

#include <string>

// The detail of a paid-photo order.
class YingZiOrderInfoVo {
public:
    YingZiOrderInfoVo();

    std::string orderId;
    std::string ordertime;
    int price = 0;
    int number = 0;  // number of photos
    int cost = 0;    // price of one photo
    std::string cusphoto;
    std::string cusname;
    int status = 0;  // 0 unpaid, 1 paid, 7 finished
};
