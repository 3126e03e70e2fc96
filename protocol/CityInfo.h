#pragma once

#include <map>
#include <string>
#include <vector>

#include "protocol/CitySingle.h"

// The city picker's sections and their cities. The sections are always the same 28; a letter
// section holds cities only when one has that initial.
class CityInfo {
public:
    CityInfo();

    static constexpr const char* kCurrentCity = "当前城市";
    static constexpr const char* kHotCities = "热门城市";

    virtual ~CityInfo();

    std::vector<std::string> sections;
    std::map<std::string, std::vector<CitySingle>> cities;
};
