#pragma once

#include <string>

// The detail of a sub-account order.
class SubAccountOrderVo {
public:
    SubAccountOrderVo();

    int status = 0;
    std::string orderId;
    std::string createtime;
    std::string ordertime;
    std::string mobile;
    int price = 0;
};
