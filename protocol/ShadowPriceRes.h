#pragma once

#include <string>

// A paid photo shoot just ordered.
class ShadowPriceRes {
public:
    ShadowPriceRes();

    float price = 0;
    std::string orderId;
    std::string createTime;
};
