#pragma once

#include <vector>

#include "protocol/MyOrderSingle.h"

// A page of the user's own orders.
class MyOrderListRes {
public:
    MyOrderListRes();

    int count = 0;
    int status = 0;  // the status filter the page was asked with
    std::vector<MyOrderSingle> orders;
};
