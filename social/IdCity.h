#pragma once

#include <string>

// The city the city picker hands to the shadow list.
struct IdCity {
    int id = 0;
    std::string name;
};
