#pragma once

#include <string>

// One outfit diary seen from the stylist who composed it.
class DarenWearDetail {
public:
    DarenWearDetail();

    std::string message;
    std::string nick_name;
    std::string collocationImageUrl;
    std::string name;
    std::string date;
    std::string orderId;
    std::string demand;
    std::string approverPhoto;
    std::string photo;
    int buyCount = 0;
    int userType = 0;
    int isSend = 0;
    int fansCount = 0;
    int followers = 0;
    int isFans = 0;
    int approver = 0;
};
