#pragma once

#include <string>
#include <vector>

#include "protocol/MyOrderTrackSingle.h"

// An order's track log with the order's own header.
class MyOrderTrackRes {
public:
    MyOrderTrackRes();

    int count = 0;
    int userType = 0;
    int id = 0;
    std::string name = "no name";
    std::string createDate;
    std::string photo;
    float price = 0;
    std::vector<MyOrderTrackSingle> steps;
};
