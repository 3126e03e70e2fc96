/*
 * Checks the social side of the demo server over HTTP: stylists and celebrities, follows, flowers,
 * fan shows, pins, privacy and profiles. The tests that change something read a list or a count,
 * send the change and read again, often through a second command, because different answers must
 * agree on the same state. They lean on ids and relations that the server's fixtures already hold,
 * so changing those fixtures can break the numbers here. Most requests go through ask(), and the
 * static helpers reduce a list to its ids in answer order.
 */
#include <set>
#include <string>
#include <vector>

#include "DemoServerHarness.h"
#include "protocol/Cmd.h"

namespace demotest {
namespace {

constexpr int kFan = 57;

class PeopleRoadsTest : public DemoServerTest {
protected:
    // The document is returned by value, and references into it live only as long as it does.
    // Chained calls such as ask(...)["res"].GetInt() work because the number is copied out before
    // the temporary goes away.
    rapidjson::Document ask(int command, const std::string& json) {
        return answerOf(postBf(command, json));
    }
    // An answer without the list gives an empty vector, so a refusal shows up as a failed
    // comparison. The order of the answer is kept, and several tests check it.
    static std::vector<int> ids(const rapidjson::Document& answer, const char* list,
                                const char* member = "id") {
        std::vector<int> found;
        if (!answer.HasMember(list)) return found;
        for (const auto& entry : answer[list].GetArray()) found.push_back(entry[member].GetInt());
        return found;
    }
    // Unlike ids(), this expects the list to be present, so use it only on answers that should
    // succeed.
    static std::vector<std::string> orderIds(const rapidjson::Document& answer) {
        std::vector<std::string> found;
        for (const auto& entry : answer["fansShowList"].GetArray())
            found.push_back(entry["orderId"].GetString());
        return found;
    }
    int shopFans(int shop) {
        const rapidjson::Document page =
            ask(Cmd::kShopPage, R"({"userId":57,"shopUserId":)" + std::to_string(shop) + "}");
        return page["shopinfo"]["fansCount"].GetInt();
    }
};

TEST_F(PeopleRoadsTest, RequestsThatCannotBeAnsweredAreRefusedWithTheReason) {
    struct Row {
        int command;
        const char* json;
        // A fragment that must occur somewhere in responseMsg, not the whole text.
        const char* reason;
    };
    // Each row breaks one rule of its command. The first leaves out num altogether, while the
    // second sends it with a negative start. The page of 500 fan shows is too large, though 100 is
    // accepted further down. Among the follows, 58 following 58 is refused as following himself,
    // and type 2 is neither the 1 that follows nor the 0 that drops.
    const Row rows[] = {
        {Cmd::kStylists, R"({"sortTypeId":1,"startNum":0})", "needed"},
        {Cmd::kStylists, R"({"sortTypeId":1,"startNum":-1,"num":5,"minPrice":0,"maxPrice":0})",
         "no such slice"},
        {Cmd::kCelebrities, R"({"condition":"all","sex":-1,"sortType":"","name":""})", "no region"},
        {Cmd::kCelebrities, R"({"condition":"","sex":-1,"sortType":"hot","name":""})", "no sort"},
        {Cmd::kShopPage, R"({"userId":57,"shopUserId":88})", "no shop of user 88"},
        {Cmd::kShopFanShows, R"({"shopUserId":58,"startNum":0,"num":500,"userId":57})",
         "no such page"},
        {Cmd::kFollow, R"({"fansId":999,"userId":58,"type":1})", "not logged in"},
        {Cmd::kFollow, R"({"fansId":57,"userId":1001,"type":1})", "no stylist or celebrity"},
        {Cmd::kFollow, R"({"fansId":58,"userId":58,"type":1})", "himself"},
        {Cmd::kFollow, R"({"fansId":57,"userId":58,"type":2})", "type"},
        {Cmd::kFanShowList,
         R"({"userId":57,"sex":3,"style":-1,"sort":"new","pageNo":0,"pageSize":5})", "no sort"},
        {Cmd::kFanShowPage, R"({"orderId":"NOPE","userId":"57"})", "no fan show NOPE"},
        {Cmd::kFlowerGivers, R"({"orderId":"FS201506001","pageNo":0,"pageSize":0})",
         "no such page"},
        {Cmd::kFansManagement, R"({"userId":58,"sort":4,"pageNo":0,"pageSize":10})",
         "no such page"},
        {Cmd::kPlaceFanOnTop, R"({"userId":58,"orderId":"FS20151001","sort":2})", "sort"},
        {Cmd::kFollows, R"({"userId":57,"type":3,"start":0,"Num":10})", "no such page"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        const rapidjson::Document answer = ask(row.command, row.json);
        EXPECT_EQ(responseCode(answer), 0);
        EXPECT_NE(std::string(answer["responseMsg"].GetString()).find(row.reason),
                  std::string::npos)
            << answer["responseMsg"].GetString();
    }
}

TEST_F(PeopleRoadsTest, StylistsAreFilteredByStyleAndPriceAndSlicedInOrder) {
    // The two codes in majorArray are alternatives: a stylist with either style belongs in the
    // answer, which is why the check below joins the two names with "or".
    const rapidjson::Document cheap = ask(
        Cmd::kStylists,
        R"({"sortTypeId":2,"startNum":0,"num":100,"minPrice":20,"maxPrice":60,"majorArray":"4|1"})");
    // Without this an empty answer would pass, since the loop would check nothing.
    ASSERT_GT(cheap["talentList"].Size(), 0u);
    // Zero lies below the minimum price of 20, so the first stylist always passes the order check.
    double last = 0;
    for (const auto& stylist : cheap["talentList"].GetArray()) {
        const double price = stylist["price"].GetDouble();
        EXPECT_GE(price, 20);
        EXPECT_LE(price, 60);
        EXPECT_GE(price, last) << "code 2 is the cheapest first";
        last = price;
        const std::string styles = stylist["attribute"].GetString();
        EXPECT_TRUE(styles.find("通勤") != std::string::npos ||
                    styles.find("韩系") != std::string::npos)
            << styles;
    }
    // Slices of one order never overlap and together hold every stylist.
    std::set<int> seen;
    // The starts are 0, 7, 14, 21 and 28. With 28 stylists the first four slices are full and the
    // last lies past the end and adds nothing. Both prices at 0 and an empty majorArray leave the
    // filters off.
    for (int start = 0; start < 30; start += 7) {
        const std::vector<int> slice =
            ids(ask(Cmd::kStylists, R"({"sortTypeId":5,"startNum":)" + std::to_string(start) +
                                        R"(,"num":7,"minPrice":0,"maxPrice":0,"majorArray":""})"),
                "talentList");
        // insert() reports false for an id that is already in the set, so a stylist who appears in
        // two slices fails here.
        for (int id : slice) EXPECT_TRUE(seen.insert(id).second) << id;
    }
    EXPECT_EQ(seen.size(), 28u);
}

TEST_F(PeopleRoadsTest, AFollowChangesTheCountsAndTheFollowList) {
    // The count is read first instead of being written into the test, so only the change matters
    // and not the fixture's own figure.
    const int before = shopFans(3001);
    // Asks the server again on each call, so every use sees the follows as they stand at that
    // moment.
    const auto stylistsFollowed = [&] {
        return ids(ask(Cmd::kFollows, R"({"userId":57,"type":2,"start":0,"Num":10})"),
                   "ordersIndexDataByDesc");
    };
    const std::vector<int> start = stylistsFollowed();
    EXPECT_EQ(start, (std::vector<int>{58, 3002, 3008}));

    // The repeated follow is also answered with 1, but the count must end at before + 1 and not
    // before + 2.
    EXPECT_EQ(responseCode(ask(Cmd::kFollow, R"({"fansId":57,"userId":3001,"type":1})")), 1);
    EXPECT_EQ(responseCode(ask(Cmd::kFollow, R"({"fansId":57,"userId":3001,"type":1})")), 1);
    EXPECT_EQ(shopFans(3001), before + 1) << "following twice is one follow";
    // The new follow comes first, ahead of those from the fixtures, whose order does not change.
    EXPECT_EQ(stylistsFollowed(), (std::vector<int>{3001, 58, 3002, 3008}));
    EXPECT_EQ(ask(Cmd::kShopPage, R"({"userId":57,"shopUserId":3001})")["isFans"].GetInt(), 1);

    // Dropping a follow of the fixtures counts down from theirs.
    const int stylistFans = shopFans(58);
    EXPECT_EQ(responseCode(ask(Cmd::kFollow, R"({"fansId":57,"userId":58,"type":0})")), 1);
    EXPECT_EQ(shopFans(58), stylistFans - 1);
    EXPECT_EQ(stylistsFollowed(), (std::vector<int>{3001, 3002, 3008}));
    // This fan show was approved by 58, the stylist just dropped, so its page must report the same
    // lost follow and the same lower count as the shop page.
    const rapidjson::Document show =
        ask(Cmd::kFanShowPage, R"({"orderId":"FS201506002","userId":"57"})");
    EXPECT_EQ(show["orderDetail"]["approver"].GetInt(), 58);
    EXPECT_EQ(show["orderDetail"]["isGuanZhu"].GetInt(), 0);
    EXPECT_EQ(show["orderDetail"]["fansCount"].GetInt(), stylistFans - 1);
}

TEST_F(PeopleRoadsTest, AFlowerShowsInEveryListAndAmongTheGivers) {
    // Returns -1 when the fan show is not in the list, so an absent one cannot be mistaken for one
    // with 0 flowers.
    const auto flowersOf = [&](const rapidjson::Document& answer, const std::string& orderId,
                               const char* member) {
        for (const auto& entry : answer["fansShowList"].GetArray())
            if (orderId == entry["orderId"].GetString()) return entry[member].GetInt();
        return -1;
    };
    // One request text serves both readings, so the flower is the only difference between them.
    // User 1001 is the viewer as well as the giver, which is what lets isflowers go from 0 to 1.
    const std::string shop = R"({"shopUserId":3001,"startNum":0,"num":20,"userId":1001})";
    const rapidjson::Document before = ask(Cmd::kShopFanShows, shop);
    const std::string orderId = before["fansShowList"][0]["orderId"].GetString();
    const int count = before["fansShowList"][0]["flowersCount"].GetInt();
    EXPECT_EQ(before["fansShowList"][0]["isflowers"].GetInt(), 0);
    EXPECT_EQ(
        responseCode(ask(Cmd::kGiveFlower, R"({"orderId":")" + orderId + R"(","userId":1001})")),
        1);
    const rapidjson::Document after = ask(Cmd::kShopFanShows, shop);
    EXPECT_EQ(flowersOf(after, orderId, "flowersCount"), count + 1);
    EXPECT_EQ(flowersOf(after, orderId, "isflowers"), 1);
    // A different command lists the same fan show, and its count has to include the new flower
    // too.
    const rapidjson::Document everyone =
        ask(Cmd::kFanShowList,
            R"({"userId":1001,"sex":3,"style":-1,"sort":"renqiHigt","pageNo":0,"pageSize":100})");
    EXPECT_EQ(flowersOf(everyone, orderId, "flowersCount"), count + 1);
    const std::vector<int> givers = ids(
        ask(Cmd::kFlowerGivers, R"({"orderId":")" + orderId + R"(","pageNo":0,"pageSize":100})"),
        "flowersList");
    ASSERT_FALSE(givers.empty());
    // The latest giver is listed first.
    EXPECT_EQ(givers.front(), 1001);
    // A fixture giver gives no second flower.
    EXPECT_EQ(responseCode(ask(Cmd::kGiveFlower, R"({"orderId":"FS20151002","userId":57})")), 0);
}

TEST_F(PeopleRoadsTest, PinnedFanShowsLeadTheOwnersListsUpToThree) {
    const std::string list = R"({"userId":58,"sort":0,"pageNo":0,"pageSize":100})";
    const std::vector<std::string> start = orderIds(ask(Cmd::kFansManagement, list));
    // Four are needed so that start[1], start[2] and the last one are three different fan shows.
    ASSERT_GE(start.size(), 4u);
    const std::string last = start.back();
    // sort 1 pins and sort 0 unpins. The outcome is read from res here, not from responseCode.
    const rapidjson::Document pin =
        ask(Cmd::kPlaceFanOnTop, R"({"userId":58,"orderId":")" + last + R"(","sort":1})");
    EXPECT_EQ(pin["res"].GetInt(), 1);
    EXPECT_EQ(orderIds(ask(Cmd::kFansManagement, list)).front(), last);
    EXPECT_EQ(
        orderIds(ask(Cmd::kShopFanShows, R"({"shopUserId":58,"startNum":0,"num":5,"userId":57})"))
            .front(),
        last)
        << "the public list too";
    // Somebody else's fan show, and a fourth pin, are refused.
    EXPECT_EQ(
        ask(Cmd::kPlaceFanOnTop, R"({"userId":57,"orderId":")" + start[1] + R"(","sort":1})")["res"]
            .GetInt(),
        0);
    // The same pin as the one just refused, sent by the owner 58 instead of 57. Only the user
    // differs, so the refusal was about ownership.
    EXPECT_EQ(
        ask(Cmd::kPlaceFanOnTop, R"({"userId":58,"orderId":")" + start[1] + R"(","sort":1})")["res"]
            .GetInt(),
        1);
    // The test itself has pinned only two by now, so the third place must be taken by a pin from
    // the fixtures.
    EXPECT_EQ(
        ask(Cmd::kPlaceFanOnTop, R"({"userId":58,"orderId":")" + start[2] + R"(","sort":1})")["res"]
            .GetInt(),
        0)
        << "three are pinned already";
    EXPECT_EQ(
        ask(Cmd::kPlaceFanOnTop, R"({"userId":58,"orderId":")" + last + R"(","sort":0})")["res"]
            .GetInt(),
        1);
    // Once unpinned, the fan show falls back to the place it had at the start.
    EXPECT_EQ(orderIds(ask(Cmd::kFansManagement, list)).back(), last);
}

TEST_F(PeopleRoadsTest, ACelebritysShopCountsPagesAStylistsCountsFanShows) {
    // startNum has two meanings: a page number for the celebrity's shop 59, and an offset in fan
    // shows for the stylist's shop 3001.
    const auto page = [&](int shop, int start, int count) {
        return orderIds(ask(Cmd::kShopFanShows, R"({"shopUserId":)" + std::to_string(shop) +
                                                    R"(,"startNum":)" + std::to_string(start) +
                                                    R"(,"num":)" + std::to_string(count) +
                                                    R"(,"userId":0})"));
    };
    const std::vector<std::string> all = page(59, 0, 100);
    // all[8] is read below, so at least nine fan shows are required.
    ASSERT_GE(all.size(), 9u);
    // Pages 0 and 1 are both the first page. After that, page n starts at (n - 1) * 4: page 2 at
    // index 4 and page 3 at index 8.
    EXPECT_EQ(page(59, 0, 4), page(59, 1, 4));
    EXPECT_EQ(page(59, 2, 4).front(), all[4]);
    EXPECT_EQ(page(59, 3, 4).front(), all[8]);
    const std::vector<std::string> stylist = page(3001, 0, 100);
    // Here 5 is an offset and leads to index 5. Read as a page number it would lead to (5 - 1) * 5
    // = 20.
    EXPECT_EQ(page(3001, 5, 5).front(), stylist[5]);
}

TEST_F(PeopleRoadsTest, PrivacyAndProfilesFollowTheOwner) {
    const auto fit = [&](int owner, int type) {
        return ask(Cmd::kOwnerPrivacy, R"({"ownerId":)" + std::to_string(owner) + R"(,"type":)" +
                                           std::to_string(type) + "}")["fit"]
            .GetInt();
    };
    // Owner 3005 gets 0 for type 3 but 1 for type 4, so each type is answered separately for an
    // owner.
    EXPECT_EQ(fit(3005, 3), 0);
    EXPECT_EQ(fit(3005, 4), 1);
    EXPECT_EQ(fit(3007, 4), 0);
    EXPECT_EQ(fit(57, 3), 1);
    // Customer records are asked for with a form body on a path of their own, and the fields come
    // back under data.
    const httplib::Result record =
        post("/api/customer/query", std::to_string(Cmd::kCustomerRecord), "id=2002");
    const rapidjson::Document celebrity = answerOf(record);
    EXPECT_EQ(std::string(celebrity["data"]["nickName"].GetString()), "白雪");
    EXPECT_EQ(std::string(celebrity["data"]["industry"].GetString()), "演艺");
    const rapidjson::Document own =
        answerOf(post("/api/customer/query", std::to_string(Cmd::kCustomerRecord), "id=57"));
    EXPECT_EQ(std::string(own["data"]["nickName"].GetString()), "小雅") << "everybody else's file";
}

}  // namespace
}  // namespace demotest
