#pragma once

#include <string>

// The owner of a follow list that another user opens (view 57): handed over by pointer and
// copied by the list while it enters.
struct HisInfo {
    int userId = 0;
    std::string name;
    std::string photo;  // picture URL
};
