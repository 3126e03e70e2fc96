#pragma once

#include <string>

// One fan show of the public fan-show list.
class FensListVo {
public:
    FensListVo();

    std::string nick_name;
    int flowersCount = 0;
    std::string photo;
    int id = 0;  // the requester's user id
    std::string collocationImageUrl;
    int userType = 3;  // 1 stylist, 2 celebrity, 3 fan
    std::string orderId;
    int approver = 0;
    int isflowers = 0;
};
