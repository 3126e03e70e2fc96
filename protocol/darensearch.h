/*
 * Extends the common search hit with a stylist's own figures and texts, filled through the virtual
 * parjson.
 */
#pragma once

#include <string>

#include "protocol/searchcommon.h"

// A stylist found by a search.
class darensearch : public searchcommon {
public:
    darensearch();

    void parjson(const rapidjson::Value& entry) override;

    std::string majorStyle;
    std::string slogan;
    float price = 0;
    float avgScore = 0;
    int buyCount = 0;
    int fansCount = 0;
};
