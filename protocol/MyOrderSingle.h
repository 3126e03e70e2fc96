#pragma once

#include <string>

// One row of the user's own orders.
class MyOrderSingle {
public:
    // Values of orderType.
    enum OrderType {
        kSubAccount = 4,
        kBatchCutOut = 7,
        kPaidPhoto = 8,
        kStyling = 9,
        kWardrobeDecoration = 10,
    };

    MyOrderSingle();

    std::string orderId = "no id in server";
    std::string name = "no name";
    std::string createDate = "no createDate";
    double price = 0;
    std::string photo = "no photo in server";
    int userRole = 0;
    int status = 0;
    int commented = 1;    // 0 only for a requester's order without a comment
    int uncertified = 0;  // 1 for a stylist's order not yet certified
    int orderType = 0;
};
