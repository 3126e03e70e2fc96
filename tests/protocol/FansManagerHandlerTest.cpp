/*
 * Offers canned answers to a FansManagerHandler and checks the shows it passes on with its event.
 * shows() copies the list, and on request the sort and system time, out of the FansManager while
 * the event is dispatched. The tests cover the order of the shows, when a show counts as pinned,
 * and answers that are refused or carry no usable list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/FansManager.h"
#include "protocol/FansManagerHandler.h"

namespace tvtest {
namespace {

class FansManagerHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({FansManagerHandler::kFansManagerBack});
    }

    // The two pointers are optional and written only when the event arrives, so a caller's
    // starting value survives if nothing is dispatched.
    std::vector<FansSingle> shows(const std::string& body, int* sort = nullptr,
                                  std::string* systemTime = nullptr) {
        std::vector<FansSingle> copies;
        offer(m_handler, Cmd::kFansManagement, body,
              with<FansManager>([&](const FansManager& page) {
                  copies.assign(page.list.begin(), page.list.end());
                  if (sort) *sort = page.sort;
                  if (systemTime) *systemTime = page.systemTime;
              }));
        return copies;
    }

    FansManagerHandler m_handler;
};

TEST_F(FansManagerHandlerTest, ReadsTheOwnersFanShowsInOrder) {
    int sort = -1;
    std::string systemTime;
    const auto list = shows(R"({"responseCode":1,"sort":2,"systemTime":"t","fansShowList":[
        {"flowersCount":4,"orderId":"O1","photo":"p","collocationImageUrl":"c","nick_name":"苏",
         "userType":1,"date":"d","applyer":57,"isflowers":1,"sortTime":"2015-06-01"},
        9,
        {"orderId":"O2","sortTime":""},
        {"orderId":"O3","sortTime":5}]})",
                            &sort, &systemTime);
    EXPECT_EQ(sort, 2);
    EXPECT_EQ(systemTime, "t");
    // The bare 9 is dropped and the rest keep their order, which puts O2 at index 1 and O3 at
    // index 2.
    ASSERT_EQ(list.size(), 3u);
    const FansSingle& show = list[0];
    EXPECT_EQ(show.flowersCount, 4);
    EXPECT_EQ(show.orderId, "O1");
    EXPECT_EQ(show.photo, "p");
    EXPECT_EQ(show.collocationImageUrl, "c");
    EXPECT_EQ(show.nick_name, "苏");
    EXPECT_EQ(show.userType, 1);
    EXPECT_EQ(show.date, "d");
    EXPECT_EQ(show.applyer, 57);
    EXPECT_EQ(show.isflowers, 1);
    // A sortTime that is a non-empty text pins the show. The empty text of O2 and the number 5 of
    // O3 do not.
    EXPECT_TRUE(show.pinned);
    EXPECT_EQ(list[1].orderId, "O2");
    EXPECT_FALSE(list[1].pinned);
    EXPECT_EQ(list[1].userType, 3);
    EXPECT_FALSE(list[2].pinned) << "a sort time that is no text pins nothing";
}

TEST_F(FansManagerHandlerTest, MissingListsAndRefusals) {
    int sort = -1;
    EXPECT_TRUE(shows(R"({"responseCode":1,"sort":"2","fansShowList":{}})", &sort).empty());
    // The text "2" is not converted. The change from -1 to 0 also proves that the event came,
    // although fansShowList was no array.
    EXPECT_EQ(sort, 0);
    EXPECT_TRUE(shows(deepAnswer("fansShowList")).empty());
    EXPECT_EQ(
        offer(m_handler, Cmd::kFansManagement, R"({"responseCode":0,"responseMsg":"无权限"})"), 1);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "无权限");
}

TEST_F(FansManagerHandlerTest, ClaimsOnlyItsCommand) {
    // Answers to kFanShowList carry a fansShowList too, so the command number has to decide the
    // claim.
    for (const int mainCMD : {Cmd::kPlaceFanOnTop, 237, Cmd::kFanShowList})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kFansManagement});
}

}  // namespace
}  // namespace tvtest
