#pragma once

#include <string>

// What the paid-photo order form asks for, and the shadow it is for.
struct ShadowPhotoWeixin {
    int count = 0;
    std::string weixin;
    std::string name;
    std::string image;  // the shadow's picture URL
    int shadowId = 0;
};
