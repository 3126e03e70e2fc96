#pragma once

#include <string>

// What the order screens hand to the payment screens and how they write prices.
class OrderHandOver {
public:
    // Fills the order-pay record and opens the payment method screen.
    static void pay(const std::string& orderId, int payFlag, int orderKind);
    // "12.50"
    static std::string price(double amount);
    // "￥12.50"
    static std::string yuan(double amount);
};
