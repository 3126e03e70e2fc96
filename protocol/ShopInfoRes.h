#pragma once

#include <string>
#include <vector>

// A shop's profile with the style catalogue to choose from.
class ShopInfoRes {
public:
    ShopInfoRes();

    int code = 0;  // the answer's "responseCode"
    std::string message;
    std::string photo;
    int sex = 0;
    std::string audit_time;
    int fansCount = 0;
    int buyCount = 0;
    int commtnCount = 0;  // comments received
    int score = 0;
    std::string slogan;
    int reply_longer = 0;
    int operation_longer = 0;
    float price = 0;
    std::string majorStyle;  // the shop's style ids joined by ","
    std::string nick_name;
    // The catalogue "allmajorStyle", index for index.
    std::vector<int> styleIds;
    std::vector<std::string> styleNames;
    std::string formerly;
};
