#pragma once

#include <string>
#include <vector>

#include "protocol/weardiaryGogeinfo.h"

// One outfit diary of a diary list.
class ChuandarijiInfo {
public:
    ChuandarijiInfo();

    std::string message;  // the stylist's message
    std::string nick_name;
    int followers = 0;
    std::string collocationImageUrl;
    std::string name;
    std::string date;  // "今天", "昨天" or a date
    std::string orderId;
    std::string demand;  // the diary text
    int userType = 0;
    int isSend = 0;  // non-zero when the viewer already sent a flower
    int sex = 1;
    std::string photo;
    std::vector<weardiaryGogeinfo> GoGe;
};
