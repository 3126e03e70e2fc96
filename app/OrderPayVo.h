#pragma once

#include <string>

// The order about to be paid. The screen that starts a payment sets the order id, the pay flag
// and the order kind; the payment answers fill the time, the price and the balance.
class OrderPayVo {
public:
    enum OrderType {
        OtherPayment = 0,
        SubAccountOrder = 1,
        StylingOrder = 2,
        WardrobePurchase = 3
    };

    OrderPayVo();

    std::string orderTime;
    std::string orderId;
    int payMoney = 0;   // the price
    int userMoney = 0;  // the user's account balance
    int payFlag = 0;    // web payment: 1 the order return address, 0 the system return address
    int orderType = OtherPayment;
};
