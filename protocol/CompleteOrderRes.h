#pragma once

#include <string>

// A row of the stylist's tab of finished orders.
class CompleteOrderRes {
public:
    CompleteOrderRes();

    std::string collocationImageUrl;
    std::string name;
    std::string createdate;
    int amount = 0;
    int fixed = 50;  // always 50
    int page = 0;
    std::string orderId;
    std::string date;  // the last step's date
    int commentStatus = 0;
    std::string photo;
};
