/*
 * Builds the city picker's record from one answer and announces it. The section titles are fixed
 * in advance, and the cities are filed under those titles in three steps: current, hot, then by
 * initial. A failed answer announces nothing.
 */
#include "protocol/SelectCityHandler.h"

#include <rapidjson/document.h>

#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/AnswerMembers.h"
#include "protocol/AnswerReader.h"
#include "protocol/CityInfo.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseJson.h"

namespace {

// Gives the display order: current city, hot cities, then A to Z, 28 titles in all. Titles are
// listed whether or not a city falls under them, so a reader must expect sections without cities.
std::vector<std::string> allSections() {
    std::vector<std::string> sections = {CityInfo::kCurrentCity, CityInfo::kHotCities};
    for (char letter = 'A'; letter <= 'Z'; ++letter) sections.emplace_back(1, letter);
    return sections;
}

}  // namespace

int SelectCityHandler::doRes(int mainCMD, int, std::vector<char>* body, const std::string&) {
    if (mainCMD != Cmd::kCities) return 0;
    rapidjson::Document doc;
    if (AnswerReader::read("cmd_main_select_city:%d->%s", mainCMD, body, doc)) onCityList(doc);
    return 1;
}

void SelectCityHandler::onCityList(const Json& root) {
    if (!AnswerReader::succeeded(root)) return;
    CityInfo info;
    info.sections = allSections();
    // Exactly one record is filed here for each successful answer, before the lists are read.
    info.cities[CityInfo::kCurrentCity].push_back(readCity(AnswerMembers::object(root, "city")));
    if (const Json* hot = ResponseJson::array(root, "hotCity")) {
        for (const Json& entry : hot->GetArray())
            info.cities[CityInfo::kHotCities].push_back(readCity(entry));
    }
    if (const Json* all = ResponseJson::array(root, "cityList")) {
        // The initial is filed as sent, one whole character, without a change of case.
        for (const Json& entry : all->GetArray())
            info.cities[getUtf8(getJson(entry, "c_initial", ""), 1)].push_back(readCity(entry));
    }
    EventCenter::getInstance()->dispatch(kCityListBack, info);
}

// Shared by all three sources, so they must use the same member names.
CitySingle SelectCityHandler::readCity(const Json& entry) {
    CitySingle city;
    city.c_id = getJson(entry, "c_id", 0);
    city.c_name = getJson(entry, "c_name", "");
    return city;
}
