#pragma once

// The answer to cancelling or deleting an order.
class MyOrderChangeRes {
public:
    MyOrderChangeRes();

    int code = 0;      // always 0
    int orderMsg = 0;  // 1 when done
};
