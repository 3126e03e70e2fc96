#pragma once

#include <memory>
#include <vector>

class CompleteOrderRes;
class WaitingDaPeiRes;
class WaitingOrderRes;
class WaitingValidateRes;

// One page of an order-management tab: the tab's total and its rows, of the tab's row type
// (WaitingOrderRes, WaitingDaPeiRes, WaitingValidateRes or CompleteOrderRes). Owns its rows.
template <class Row>
class OrderGMTabRes {
public:
    OrderGMTabRes();
    ~OrderGMTabRes();
    OrderGMTabRes(const OrderGMTabRes&) = delete;
    OrderGMTabRes& operator=(const OrderGMTabRes&) = delete;

    int count = 0;  // orders in the tab, not rows on this page
    std::vector<std::unique_ptr<Row>> rows;
};

extern template class OrderGMTabRes<WaitingOrderRes>;
extern template class OrderGMTabRes<WaitingDaPeiRes>;
extern template class OrderGMTabRes<WaitingValidateRes>;
extern template class OrderGMTabRes<CompleteOrderRes>;
