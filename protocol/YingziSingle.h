#pragma once

#include <string>

// One shadow of a city's shadow list.
class YingziSingle {
public:
    YingziSingle();

    int id = 0;
    std::string name;
    std::string hobby;
    std::string speciality;
    std::string imageid;  // the picture URL
    std::string constellation;
    std::string concept_;  // "concept" (a keyword)
    std::string imageid2;  // the picture URL again
};
