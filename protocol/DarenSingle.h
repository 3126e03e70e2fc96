#pragma once

#include <string>

// One stylist of the stylist list.
class DarenSingle {
public:
    DarenSingle();

    int id = 0;
    std::string nick_name;
    std::string attribute;  // the stylist's styles
    double avgScore = 0;
    int buyCount = 0;
    double price = 0;
    int fansCount = 0;
    std::string photo;
};
