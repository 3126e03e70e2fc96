#pragma once

#include <vector>

#include "protocol/TradeInfo.h"

// The user's account page: balance, what of it can be spent, and a page of transactions.
class AccountInfoRes {
public:
    AccountInfoRes();

    int sortStyle = 0;  // the sort (tab) the request was sent with
    int balance = 0;
    int available = 0;  // the balance less the cash pledge
    std::vector<TradeInfo> trades;
};
