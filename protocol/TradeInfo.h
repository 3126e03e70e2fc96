#pragma once

#include <string>

// One transaction of the user's account.
class TradeInfo {
public:
    TradeInfo();

    std::string orderid;
    int id = 0;
    std::string createtime;
    int fee = 0;
    std::string content;
};
