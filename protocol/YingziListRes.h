#pragma once

#include <vector>

#include "protocol/YingziSingle.h"

// A page of the shadows of a city.
class YingziListRes {
public:
    YingziListRes();

    int count = 0;  // the entries the answer listed
    std::vector<YingziSingle> list;
};
