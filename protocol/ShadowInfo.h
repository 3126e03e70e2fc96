#pragma once

#include <vector>

#include "protocol/ShadowBaseInfo.h"
#include "protocol/ShadowComment.h"

// A shadow's profile with a page of its reviews.
class ShadowInfo : public ShadowBaseInfo {
public:
    ShadowInfo();

    int reviewCount = 0;  // the reviews the answer listed
    std::vector<ShadowComment> reviews;
};
