/*
 * Feeds city list answers to a SelectCityHandler and checks how it groups them for display. The
 * result has two parts: an ordered list of section titles, and a map from a section key to its
 * cities. The cities() helper offers one body and returns a copy of both parts, which the tests
 * then inspect. Malformed members are expected to yield empty or default cities rather than a
 * refusal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/CityInfo.h"
#include "protocol/Cmd.h"
#include "protocol/SelectCityHandler.h"

namespace tvtest {
namespace {

class SelectCityHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({SelectCityHandler::kCityListBack});
    }

    // Returns an empty CityInfo if no event was raised, so the checks on the number of sections
    // fail in that case too.
    CityInfo cities(const std::string& body) {
        CityInfo copy;
        offer(m_handler, Cmd::kCities, body, with<CityInfo>([&copy](const CityInfo& c) {
                  copy.sections = c.sections;
                  copy.cities = c.cities;
              }));
        return copy;
    }

    static std::vector<std::string> names(const std::vector<CitySingle>& list) {
        std::vector<std::string> out;
        for (const CitySingle& city : list) out.push_back(city.c_name);
        return out;
    }

    SelectCityHandler m_handler;
};

TEST_F(SelectCityHandlerTest, FilesEveryCityUnderItsSection) {
    const CityInfo info = cities(R"({"responseCode":1,"city":{"c_id":1,"c_name":"北京"},
        "hotCity":[{"c_id":2,"c_name":"上海"},{"c_id":3,"c_name":"广州"}],
        "cityList":[{"c_id":1,"c_name":"北京","c_initial":"B"},
                    {"c_id":4,"c_name":"包头","c_initial":"b"},
                    {"c_id":5,"c_name":"成都","c_initial":"Chengdu"},
                    {"c_id":6,"c_name":"无","c_initial":""},
                    {"c_id":7,"c_name":"重庆","c_initial":"重"}]})");
    // Two fixed sections plus 26 letters make 28. A letter sits at 2 plus its place in the
    // alphabet, so A is at 2 and Z at 2 + 25 = 27. The count does not grow with keys such as "b"
    // or "重" that the cities bring along.
    ASSERT_EQ(info.sections.size(), 28u);
    EXPECT_EQ(info.sections[0], "当前城市");
    EXPECT_EQ(info.sections[1], "热门城市");
    EXPECT_EQ(info.sections[2], "A");
    EXPECT_EQ(info.sections[27], "Z");
    ASSERT_EQ(info.cities.at("当前城市").size(), 1u);
    EXPECT_EQ(info.cities.at("当前城市")[0].c_id, 1);
    EXPECT_EQ(info.cities.at("当前城市")[0].c_name, "北京");
    EXPECT_EQ(names(info.cities.at("热门城市")), (std::vector<std::string>{"上海", "广州"}));
    EXPECT_EQ(names(info.cities.at("B")), std::vector<std::string>{"北京"});
    EXPECT_EQ(names(info.cities.at("b")), std::vector<std::string>{"包头"}) << "no case change";
    // Only the first character of c_initial counts: "Chengdu" files the city under "C".
    EXPECT_EQ(names(info.cities.at("C")), std::vector<std::string>{"成都"});
    EXPECT_EQ(names(info.cities.at("")), std::vector<std::string>{"无"});
    // The character takes three bytes in UTF-8, so cutting the initial after one byte would
    // produce a broken key, and this lookup would throw.
    EXPECT_EQ(names(info.cities.at("重")), std::vector<std::string>{"重庆"})
        << "an initial is a whole character";
    // Uses count because at() throws for a missing key. Code that walks the sections has to expect
    // letters that have no entry in the map.
    EXPECT_EQ(info.cities.count("A"), 0u) << "a letter without cities holds none";
}

// Each of the three members has the wrong type here. The current city still gets one default entry
// with id 0 and an empty name, the hot section gets no key at all, and the 7 in cityList is kept
// as a nameless city.
TEST_F(SelectCityHandlerTest, TheCurrentCityIsAlwaysThere) {
    const CityInfo info = cities(R"({"responseCode":1,"city":"北京","hotCity":{},"cityList":[7]})");
    EXPECT_EQ(info.sections.size(), 28u);
    ASSERT_EQ(info.cities.at("当前城市").size(), 1u);
    EXPECT_EQ(info.cities.at("当前城市")[0].c_id, 0);
    EXPECT_EQ(info.cities.at("当前城市")[0].c_name, "");
    EXPECT_EQ(info.cities.count("热门城市"), 0u);
    EXPECT_EQ(info.cities.at("").size(), 1u) << "an entry that is no object has no initial";
}

// A refusal raises no event, so a listener waiting for the list learns nothing from it.
TEST_F(SelectCityHandlerTest, ARefusalShowsTheServerText) {
    EXPECT_EQ(offer(m_handler, Cmd::kCities, R"({"responseCode":0,"responseMsg":"定位失败"})"), 1);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "定位失败");
}

TEST_F(SelectCityHandlerTest, ClaimsOnlyItsCommand) {
    for (const int mainCMD : {Cmd::kShadowOrder, 908})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kCities});
}

}  // namespace
}  // namespace tvtest
