#pragma once

#include <string>

// One garment of a wardrobe page.
class YiGuiImg {
public:
    YiGuiImg();

    std::string imageUrl;
    int prior = 0;  // 1 marks a preferred garment
    int isShow = 0;
    int apparelId = 0;
    int type = 0;  // clothes category code, 0 unclassified
    int dispose = 0;
};
