#pragma once

#include <string>

#include "protocol/searchcommon.h"

// A user found by a search.
class usesrsearch : public searchcommon {
public:
    usesrsearch();

    void parjson(const rapidjson::Value& entry) override;

    int guanzhuCount = 0;
    int colCount = 0;      // outfit diaries
    int apparelCount = 0;  // wardrobe items
};
