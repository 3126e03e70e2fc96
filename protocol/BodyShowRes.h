#pragma once

#include <string>

// The real-person photo of an order.
class BodyShowRes {
public:
    BodyShowRes();

    std::string date;
    std::string imageUrl;
};
