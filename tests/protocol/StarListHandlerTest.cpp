/*
 * Feeds StarListHandler celebrity answers and checks the records, events and message box that
 * result. SetUp subscribes to the success event first; stars() then offers a body and returns
 * copies, while tests about refusals call offer() directly and look at the recorded events. The
 * rows also fix how odd input reads: fallbacks for names, cut prices, and defaults for values of
 * the wrong kind or size.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ParserFixture.h"
#include "app/EventCenter.h"
#include "protocol/Cmd.h"
#include "protocol/StarListHandler.h"
#include "protocol/StarListVo.h"

namespace tvtest {
namespace {

using StarList = StarListHandler::StarList;

class StarListHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({StarListHandler::kStarListSuccess});
    }

    // Offers the answer and hands back copies of the celebrities the listener was given; the
    // listener owns the list, so it frees it.
    std::vector<StarListVo> stars(const std::string& body) {
        std::vector<StarListVo> copies;
        offer(m_handler, Cmd::kCelebrities, body,
              with<StarList>(
                  [&copies](const StarList& list) {
                      // Values are copied rather than the list's pointers, so the result stays
                      // usable once the list is freed.
                      for (const auto& star : list) copies.push_back(*star);
                  },
                  true));
        return copies;
    }

    StarListHandler m_handler;
};

TEST_F(StarListHandlerTest, ReadsEveryCelebrityOfTheList) {
    const auto list = stars(R"({"responseCode":1,"starList":[
        {"nick_name":"","name":"Lin","fansCount":12,"photo":"p1","buyCount":3,"id":7,"sex":1,
         "name_PY":"L","price":99.9,"slogan":"s1"},
        7,
        {"nick_name":"苏苏","name":"Su","name_PY":"","price":100}]})");
    // The bare 7 is not an object and is dropped, so three elements give two records.
    ASSERT_EQ(list.size(), 2u);
    // An empty nick_name falls back to name, giving "Lin"; the last entry has both and keeps its
    // nick_name over "Su".
    EXPECT_EQ(list[0].nick_name, "Lin");
    EXPECT_EQ(list[0].fansCount, 12);
    EXPECT_EQ(list[0].photo, "p1");
    EXPECT_EQ(list[0].buyCount, 3);
    EXPECT_EQ(list[0].id, 7);
    EXPECT_EQ(list[0].sex, 1);
    EXPECT_EQ(list[0].name_PY, "l");
    // The fraction is cut off, not rounded: 99.9 reads as 99.
    EXPECT_EQ(list[0].price, 99);
    EXPECT_EQ(list[0].slogan, "s1");
    EXPECT_EQ(list[1].nick_name, "苏苏");
    EXPECT_EQ(list[1].name_PY, "a");
    EXPECT_EQ(list[1].price, 100) << "a whole price is a price";
    EXPECT_EQ(events(), std::vector<std::string>{StarListHandler::kStarListSuccess});
}

TEST_F(StarListHandlerTest, IndexLettersBecomeLowerCase) {
    // A single capital is lowered, an empty text becomes "a", and "#" or a Chinese character
    // passes unchanged. Length matters too: "XYZ" yields its first letter as "x", while the
    // two-letter "AZ" comes back whole.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"L", "l"}, {"A", "a"}, {"Z", "z"},   {"", "a"},    {"XYZ", "x"},
        {"l", "l"}, {"#", "#"}, {"AZ", "AZ"}, {"林", "林"},
    };
    for (const auto& [in, out] : rows) EXPECT_EQ(StarListHandler::indexLetter(in), out) << in;
}

TEST_F(StarListHandlerTest, RefusalsAndAnswersWithoutAListAnnounceNothing) {
    struct Row {
        std::string body;
        std::string message;
    };
    // The last row has a well-formed list, but its responseCode is the text "1", which does not
    // count as the number 1. Only the first row has a responseMsg, so only it fills the message
    // box.
    const std::vector<Row> rows = {
        {R"({"responseCode":0,"responseMsg":"没有名人"})", "没有名人"},
        {R"({"responseCode":2})", ""},
        {R"({"responseCode":1})", ""},
        {R"({"responseCode":1,"starList":{"id":1}})", ""},
        {R"({"responseCode":"1","starList":[]})", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        EXPECT_EQ(offer(m_handler, Cmd::kCelebrities, row.body), 1);
        EXPECT_TRUE(events().empty());
        EXPECT_EQ(shownMessage(), row.message);
    }
}

TEST_F(StarListHandlerTest, MembersOfTheWrongKindOrSizeReadAsDefaults) {
    const auto list = stars(R"({"responseCode":1,"starList":[
        {"nick_name":5,"name":["x"],"id":"7","fansCount":1e300,"buyCount":99999999999,
         "sex":true,"price":1e30,"name_PY":3,"slogan":null},
        {"price":-5e20,"id":-3}]})");
    // Bad members do not cost the entry its place: both objects still become records.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].nick_name, "");
    EXPECT_EQ(list[0].id, 0);
    // 1e300 here and 99999999999 for buyCount do not fit an int; they read as 0 and are not
    // clamped to the largest int.
    EXPECT_EQ(list[0].fansCount, 0);
    EXPECT_EQ(list[0].buyCount, 0);
    EXPECT_EQ(list[0].price, 0) << "a price beyond the int range is no price";
    EXPECT_EQ(list[0].name_PY, "a");
    EXPECT_EQ(list[1].price, 0);
    EXPECT_EQ(list[1].id, -3);
    EXPECT_TRUE(stars(deepAnswer("starList")).empty());
}

TEST_F(StarListHandlerTest, AListNobodyTakesIsFreedBySender) {
    // The listener from SetUp has to go first, or the event would still have a receiver and the
    // case under test would not arise.
    EventCenter::getInstance()->removeListener(StarListHandler::kStarListSuccess);
    EXPECT_EQ(
        offer(m_handler, Cmd::kCelebrities, R"({"responseCode":1,"starList":[{"id":1},{"id":2}]})"),
        1);
    // LeakSanitizer reports the list at exit if it was dropped.
}

TEST_F(StarListHandlerTest, ClaimsOnlyItsCommand) {
    for (const int mainCMD : {0, 227, Cmd::kFanShowList, Cmd::kShopPage, Cmd::kStylists}) {
        // This body is a valid success answer, so the 0 can only come from the command number.
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"responseCode":1,"starList":[]})"), 0) << mainCMD;
    }
    EXPECT_TRUE(events().empty());
    expectClaimedQuietly(m_handler, {Cmd::kCelebrities});
}

}  // namespace
}  // namespace tvtest
