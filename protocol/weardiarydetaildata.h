/*
 * Holds a diary's detail while it is announced. A template shared with the list's record fills it
 * by member name, so the names must stay the same in both.
 */
#pragma once

#include <string>
#include <vector>

#include "protocol/weardiaryGogeitem.h"

// One outfit diary in detail.
class weardiarydetaildata {
public:
    weardiarydetaildata();

    std::string message;
    std::string nick_name;
    int followers = 0;
    std::string collocationImageUrl;
    std::string name;
    std::string date;
    std::string orderId;
    std::string demand;
    int userType = 0;
    int isSend = 0;
    std::vector<weardiaryGogeitem> GoGe;
};
