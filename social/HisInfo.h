#pragma once

#include <string>

// The owner of a follow list that another user opens (view 57): handed over by pointer by the
// screens that open that list, and copied by it while it enters.
struct HisInfo {
    int userId = 0;
    std::string name;
    std::string photo;  // a picture address
};
