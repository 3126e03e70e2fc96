#pragma once

#include <string>

// The outcome of an outfit request's submission chain: the order the platform registered and
// its amount (0 for a free order).
class SubmitDapeiRes {
public:
    SubmitDapeiRes();

    int code = 0;
    std::string message;
    std::string orderId;
    float amount = 0;
};
