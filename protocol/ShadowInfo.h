#pragma once

#include <string>
#include <vector>

#include "protocol/ShadowComment.h"

// A shadow's profile with a page of its reviews.
class ShadowInfo {
public:
    ShadowInfo();

    int id = 0;
    std::string name;
    std::string provinceid;
    std::string intro;
    std::string imageid;  // the picture URL
    std::string weixin;
    std::string qq;
    std::string hobby;
    std::string speciality;
    std::string concept_;  // "concept" (a keyword)
    int reviewCount = 0;   // the reviews the answer listed
    std::vector<ShadowComment> reviews;
};
