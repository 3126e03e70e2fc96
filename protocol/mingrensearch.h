#pragma once

#include <string>

#include "protocol/searchcommon.h"

// A celebrity found by a search.
class mingrensearch : public searchcommon {
public:
    mingrensearch();

    void parjson(const rapidjson::Value& entry) override;

    int fansCount = 0;
    float price = 0;
    int buyCount = 0;
    std::string slogan;
};
