#pragma once

#include <string>
#include <vector>

#include "protocol/ShopBaseInfo.h"

// A shop's profile with the style catalogue to choose from.
class ShopInfoRes : public ShopBaseInfo {
public:
    ShopInfoRes();

    int code = 0;  // the answer's "responseCode"
    std::string message;
    int sex = 0;
    std::string audit_time;
    int buyCount = 0;
    int commtnCount = 0;  // comments received
    int score = 0;
    std::string slogan;
    std::string majorStyle;  // the shop's style ids joined by ","
    std::string nick_name;
    // The catalogue "allmajorStyle", index for index.
    std::vector<int> styleIds;
    std::vector<std::string> styleNames;
};
