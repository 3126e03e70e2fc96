#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/UserBaseInfo.h"

// The public page of one finished outfit order (a fan show) with the users who sent it flowers.
// Field names follow the answer's members. It owns its flower givers.
class ChuanDaMingRenInfo {
public:
    ChuanDaMingRenInfo();
    ~ChuanDaMingRenInfo();
    ChuanDaMingRenInfo(const ChuanDaMingRenInfo&) = delete;
    ChuanDaMingRenInfo& operator=(const ChuanDaMingRenInfo&) = delete;

    int code = 0;
    std::string responseMsg;
    std::string collocationImageUrl;
    std::string sign_image_id;
    std::string message;  // the gift words
    std::string userPhoto;
    std::string userNickName;
    std::string photo;
    std::string nick_name;  // of the stylist or celebrity who composed the outfit
    int buyCount = 0;
    int fansCount = 0;
    int followers = 0;
    int applyer = 0;   // the requester's user id
    int approver = 0;  // the stylist's user id
    std::vector<std::unique_ptr<UserBaseInfo>> flowers;
    int bStarIcon = 0;  // 3 (ordinary user) when the order detail leaves it out
    std::string orderId;
    int isGuanZhu = 0;  // 1 when the viewer follows the approver
};
