/*
 * Passes an order to the payment method screen through the order-pay record of DataCenter, and
 * formats amounts with two decimals.
 */
#include "orders/OrderHandOver.h"

#include <cstdio>

#include "app/DataCenter.h"
#include "app/OrderPayVo.h"
#include "app/ViewManger.h"

void OrderHandOver::pay(const std::string& orderId, int payFlag, int orderKind) {
    OrderPayVo* record = DataCenter::getInstance()->getOrderPay();
    record->payFlag = payFlag;
    record->orderId = orderId;
    record->orderType = orderKind;
    // Shown last, when the record already holds this order's values.
    ViewManger::getInstance()->showView(ViewId::PayMethodView);
}

std::string OrderHandOver::price(double amount) {
    char text[48];
    // snprintf cuts off text that would not fit the buffer.
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

std::string OrderHandOver::yuan(double amount) { return "￥" + price(amount); }
