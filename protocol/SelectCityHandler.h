#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/EventKey.h"
#include "protocol/IHandler.h"

class CityInfo;

class CitySingle;

// The cities of the city picker (907): the current city, the hot cities and every city under
// its initial. The record lives only during the dispatch.
class SelectCityHandler : public IHandler {
public:
    static constexpr EventKey<CityInfo> kCityListBack{"CITY_LIST_BACK"};

    int doRes(int mainCMD, int subCMD, std::vector<char>* body, const std::string& tag) override;

private:
    using Json = rapidjson::Value;

    static void onCityList(const Json& root);
    static CitySingle readCity(const Json& entry);
};
