/*
 * Checks that StarShopHandler answers two commands, the shop page and the shop's fan shows, by
 * dispatching two events for each. SetUp listens for all four names, so one offered body runs the
 * check twice and the tests expect two records or two lists. The order of the events is asserted
 * as well, the MingXing name before the Daren one. Refusals must dispatch nothing and leave the
 * server's text in the message box.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/MingxingShopInfo.h"
#include "protocol/StarShopHandler.h"

namespace tvtest {
namespace {

using FansList = StarShopHandler::FansList;

class StarShopHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({StarShopHandler::kMingXingShopInfo, StarShopHandler::kDarenInfoBack,
                StarShopHandler::kMingXingFansList, StarShopHandler::kDarenFansList});
    }

    // The shop as each of the two listeners saw it.
    std::vector<MingxingShopInfo> shops(const std::string& body) {
        std::vector<MingxingShopInfo> seen;
        // The check runs once per event, so a successful answer leaves two copies here, in
        // dispatch order.
        offer(m_handler, Cmd::kShopPage, body,
              with<MingxingShopInfo>([&seen](const MingxingShopInfo& s) { seen.push_back(s); }));
        return seen;
    }

    StarShopHandler m_handler;
};

TEST_F(StarShopHandlerTest, AShopPageGoesToBothPagesWithTheSameRecord) {
    std::vector<const void*> records;
    // Only the addresses are kept, and they are compared but never read after the dispatch. Equal
    // addresses prove that both events carry one record and not two equal ones.
    offer(m_handler, Cmd::kShopPage,
          R"({"responseCode":1,"isFans":1,"systemTime":"2015-06-01 10:00",
        "shopShows":[{"id":3,"imageUrl":"u3"},"x",{"id":70000,"imageUrl":"u4"}],
        "shopinfo":{"reply_longer":2,"operation_longer":8,"fansCount":50,"orderCount":7,
          "price":88.5,"name":"林青","photo":"p","scorce":4.5,"majorStyle":"3,5",
          "slogan":"穿出自己","formerly":"编辑"}})",
          [&records](void* data) { records.push_back(data); });
    EXPECT_EQ(events(), (std::vector<std::string>{StarShopHandler::kMingXingShopInfo,
                                                  StarShopHandler::kDarenInfoBack}));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], records[1]);

    const auto seen = shops(R"({"responseCode":1,"isFans":1,"systemTime":"t",
        "shopShows":[{"id":3,"imageUrl":"u3"},"x",{"id":70000,"imageUrl":"u4"}],
        "shopinfo":{"reply_longer":2,"operation_longer":8,"fansCount":50,"orderCount":7,
          "price":88.5,"name":"林青","photo":"p","scorce":4.5,"majorStyle":"3,5",
          "slogan":"穿出自己","formerly":"编辑"}})");
    ASSERT_EQ(seen.size(), 2u);
    // Taking the second copy shows that the record is still whole after the first event has been
    // handled.
    const MingxingShopInfo& shop = seen[1];
    // The text "x" between the two objects is skipped, so the entry with id 70000 moves up to
    // index 1.
    ASSERT_EQ(shop.shopShows.size(), 2u);
    EXPECT_EQ(shop.shopShows[0].id, 3);
    EXPECT_EQ(shop.shopShows[0].imageUrl, "u3");
    // 70000 does not fit 16 bits and wraps to 70000 - 65536 = 4464.
    EXPECT_EQ(shop.shopShows[1].id, static_cast<int16_t>(70000)) << "ids are 16-bit";
    EXPECT_EQ(shop.reply_longer, 2);
    EXPECT_EQ(shop.operation_longer, 8);
    EXPECT_EQ(shop.fansCount, 50);
    EXPECT_EQ(shop.orderCount, 7);
    EXPECT_FLOAT_EQ(shop.price, 88.5f);
    EXPECT_EQ(shop.name, "林青");
    EXPECT_EQ(shop.photo, "p");
    // The JSON key for this field is spelled "scorce", and the parser has to look for that
    // spelling.
    EXPECT_FLOAT_EQ(shop.score, 4.5f);
    EXPECT_EQ(shop.isFans, 1);
    EXPECT_EQ(shop.majorStyle, "3,5");
    EXPECT_EQ(shop.slogan, "穿出自己");
    EXPECT_EQ(shop.formerly, "编辑");
    EXPECT_EQ(shop.systemTime, "t");
}

TEST_F(StarShopHandlerTest, AShopWithoutItsInfoKeepsTheDefaults) {
    // Three ways to lack the info: no members at all, members of the wrong kind, and a shopinfo
    // whose slogan is empty. Each still counts as a success and reaches both listeners.
    for (const std::string& body :
         {std::string(R"({"responseCode":1})"),
          std::string(R"({"responseCode":1,"shopinfo":[1],"shopShows":{},
                                                   "isFans":"1","systemTime":5})"),
          std::string(R"({"responseCode":1,"shopinfo":{"slogan":""}})")}) {
        SCOPED_TRACE(body);
        const auto seen = shops(body);
        // Stops the test here if an event is missing, since the lines below index into the vector.
        ASSERT_EQ(seen.size(), 2u);
        // An empty slogan is treated like a missing one, so the third body gives "no note" too.
        EXPECT_EQ(seen[0].slogan, "no note");
        EXPECT_EQ(seen[0].systemTime, "no time");
        // The second body sends isFans as the text "1", which is not converted and leaves 0.
        EXPECT_EQ(seen[0].isFans, 0);
        EXPECT_TRUE(seen[0].shopShows.empty());
        EXPECT_FLOAT_EQ(seen[0].score, 0);
    }
}

TEST_F(StarShopHandlerTest, ShopFanShowsGoToBothPages) {
    std::vector<FansList> seen;
    // The lists are copied during the dispatch, one for each event, so they can be inspected after
    // offer() returns.
    offer(m_handler, Cmd::kShopFanShows, R"({"responseCode":1,"fansShowList":[
        {"nick_name":"苏","photo":"p","collocationImageUrl":"c","flowersCount":4,"orderId":"O1",
         "applyer":57,"isflowers":1},
        [1],
        {"flowersCount":"4"}]})",
          with<FansList>([&seen](const FansList& list) { seen.push_back(list); }));
    EXPECT_EQ(events(), (std::vector<std::string>{StarShopHandler::kMingXingFansList,
                                                  StarShopHandler::kDarenFansList}));
    ASSERT_EQ(seen.size(), 2u);
    // The array [1] is not an object and is left out, so three elements give two fans.
    ASSERT_EQ(seen[0].size(), 2u);
    const MingxingFans::FansInfo& fans = seen[0][0];
    EXPECT_EQ(fans.nick_name, "苏");
    EXPECT_EQ(fans.photo, "p");
    EXPECT_EQ(fans.collocationImageUrl, "c");
    EXPECT_EQ(fans.flowersCount, 4);
    EXPECT_EQ(fans.orderId, "O1");
    EXPECT_EQ(fans.applyer, 57);
    EXPECT_EQ(fans.isflowers, 1);
    // The text "4" is not read as a number, but the entry itself stays in the list with a count of
    // 0.
    EXPECT_EQ(seen[0][1].flowersCount, 0);
    EXPECT_EQ(seen[1].size(), 2u);
}

TEST_F(StarShopHandlerTest, RefusalsShowTheServerText) {
    for (const int mainCMD : {Cmd::kShopPage, Cmd::kShopFanShows}) {
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"responseCode":0,"responseMsg":"店铺不存在"})"), 1);
        EXPECT_TRUE(events().empty());
        // Both commands share this behaviour: the answer is claimed, no page is told, and
        // responseMsg is shown.
        EXPECT_EQ(shownMessage(), "店铺不存在");
    }
    offer(m_handler, Cmd::kShopFanShows, deepAnswer("fansShowList"),
          with<FansList>([](const FansList& list) { EXPECT_TRUE(list.empty()); }));
    // The check above would pass unnoticed if it never ran; two events prove that an empty list
    // was really delivered to both pages.
    EXPECT_EQ(events().size(), 2u);
}

TEST_F(StarShopHandlerTest, ClaimsOnlyItsCommands) {
    for (const int mainCMD : {Cmd::kFanShowList, Cmd::kOrderWardrobe, Cmd::kProfileDetail})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kShopPage, Cmd::kShopFanShows});
}

}  // namespace
}  // namespace tvtest
