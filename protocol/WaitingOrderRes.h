#pragma once

#include <string>

// A row of the stylist's tab of orders waiting for a reply.
class WaitingOrderRes {
public:
    WaitingOrderRes();
    virtual ~WaitingOrderRes();

    std::string photo;
    std::string name;
    std::string demand;
    int page = 0;  // the page the request asked for
    std::string orderId;
    int days = 0;  // remaining time
    int amount = 0;
    int apparels = 0;  // number of garments
};
