/*
 * A plain value record, copied freely; its text is kept as the server sent it.
 */
#pragma once

#include <string>

// One comment a shop received.
class PinglunMgrInfo {
public:
    PinglunMgrInfo();

    std::string photo;
    std::string nick_name;
    std::string createDate;
    std::string commentContent;
    std::string collocationImageUrl;
    std::string orderId;
    float score = 0;
};
