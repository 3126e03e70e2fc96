#pragma once

#include <string>

// One step of an order's track log, with its text for the user.
class MyOrderTrackSingle {
public:
    MyOrderTrackSingle();

    std::string id;
    std::string name;
    std::string date;
    std::string photo;
    std::string description;
    int userType = 1;
};
