#pragma once

#include <string>

// One person of the hot searches.
class hotperson {
public:
    hotperson();

    int userId = 0;
    int searchCounts = 0;
    int searchType = 0;  // 1 stylist, 2 celebrity, 3 user
    std::string name;
    std::string nick_name;
};
