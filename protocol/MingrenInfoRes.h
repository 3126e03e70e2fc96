#pragma once

#include <string>
#include <vector>

#include "protocol/MingrenImage.h"

// A celebrity's profile with at most six show pictures.
class MingrenInfoRes {
public:
    MingrenInfoRes();

    std::string name;
    int fansCount = 0;
    int orderCount = 0;
    std::string photo;
    std::string slogan;
    int reply_longer = 0;
    int operation_longer = 0;
    int price = 0;  // whole units, cut towards zero
    std::vector<MingrenImage> shows;
};
