#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/BiaoQianComValue.h"

// What the outfit-requirement form needs for a new request to one stylist: the five option
// lists and the garment choices of the user's previous request. It owns its options.
class QueryDingdanNeiRong {
public:
    using Options = std::vector<std::unique_ptr<BiaoQianComValue>>;

    QueryDingdanNeiRong();
    ~QueryDingdanNeiRong();
    QueryDingdanNeiRong(const QueryDingdanNeiRong&) = delete;
    QueryDingdanNeiRong& operator=(const QueryDingdanNeiRong&) = delete;

    Options seasons;
    Options occasions;
    Options styles;
    Options weathers;
    Options identities;
    std::vector<std::string> hideIds;     // garment ids as decimal text
    std::vector<std::string> hideImages;  // index for index with hideIds
    std::string priorId;                  // empty when there is none
    std::string priorImage;
    std::string userName;  // the requester's name
};
