/*
 * Offers canned JSON bodies to a FansListHandler and checks the FensListRes it sends with its
 * success event. page() copies that result while the event is dispatched, so the tests judge a
 * copy after the call returns. Sort names become numbers, members of the wrong kind fall back to
 * defaults, and a refused answer leads to a message instead of an event.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/FansListHandler.h"
#include "protocol/FensListRes.h"

namespace tvtest {
namespace {

class FansListHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({FansListHandler::kFensListSuccess});
    }

    FensListRes page(const std::string& body) {
        FensListRes copy;
        // No row expects -99, so a check of sort fails if the event never comes.
        copy.sort = -99;
        offer(m_handler, Cmd::kFanShowList, body,
              with<FensListRes>([&copy](const FensListRes& p) { copy = p; }));
        return copy;
    }

    FansListHandler m_handler;
};

TEST_F(FansListHandlerTest, ReadsThePageAndItsFilter) {
    const FensListRes p = page(R"({"responseCode":1,"sort":"renqiLow","sex":0,"style":4,
        "systemTime":"2015-06-01","fansShowList":[
        {"nick_name":"林","flowersCount":5,"photo":"p","id":57,"collocationImageUrl":"c",
         "userType":2,"orderId":"O1","approver":9,"isflowers":1},
        "x",
        {}]})");
    EXPECT_EQ(p.sort, 3);
    // The sent 0 arrives as 1 and, in the table below, a sent 1 as 2. This leaves 0 for a missing
    // or unusable value.
    EXPECT_EQ(p.sex, 1);
    EXPECT_EQ(p.style, 4);
    EXPECT_EQ(p.systemTime, "2015-06-01");
    // Of the three entries the text "x" is dropped, while the empty object stays and takes
    // defaults.
    ASSERT_EQ(p.list.size(), 2u);
    const FensListVo& show = p.list[0];
    EXPECT_EQ(show.nick_name, "林");
    EXPECT_EQ(show.flowersCount, 5);
    EXPECT_EQ(show.photo, "p");
    EXPECT_EQ(show.id, 57);
    EXPECT_EQ(show.collocationImageUrl, "c");
    EXPECT_EQ(show.userType, 2);
    EXPECT_EQ(show.orderId, "O1");
    EXPECT_EQ(show.approver, 9);
    EXPECT_EQ(show.isflowers, 1);
    EXPECT_EQ(p.list[1].userType, 3);
}

TEST_F(FansListHandlerTest, SortAndSexFollowTheirTables) {
    struct Row {
        std::string members;
        int sort;
        int sex;
        int style;
    };
    // Names match by exact case, so "RENQILOW" falls back to 0, the same number as "dateDes". The
    // sex 2147483647 also reads as 0; adding one to it would overflow an int. A style of 1e40 fits
    // no int and reads as -1, like a missing one.
    const std::vector<Row> rows = {
        {R"("sort":"dateDes")", 0, 0, -1},
        {R"("sort":"dateAsc","sex":1)", 1, 2, -1},
        {R"("sort":"renqiHigt","sex":3,"style":0)", 2, 0, 0},
        {R"("sort":"renqiLow","sex":-1)", 3, 0, -1},
        {R"("sort":"RENQILOW","sex":"1")", 0, 0, -1},
        {R"("sort":7,"sex":2147483647,"style":1e40)", 0, 0, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.members);
        const FensListRes p = page(R"({"responseCode":1,)" + row.members + "}");
        EXPECT_EQ(p.sort, row.sort);
        EXPECT_EQ(p.sex, row.sex);
        EXPECT_EQ(p.style, row.style);
        EXPECT_TRUE(p.list.empty());
    }
}

TEST_F(FansListHandlerTest, ARefusalShowsTheServerText) {
    // The 1 tells that the command was claimed, even though the answer was refused.
    EXPECT_EQ(
        offer(m_handler, Cmd::kFanShowList, R"({"responseCode":0,"responseMsg":"没有粉丝秀"})"), 1);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "没有粉丝秀");
}

TEST_F(FansListHandlerTest, WrongKindsReadAsDefaults) {
    EXPECT_TRUE(page(R"({"responseCode":1,"fansShowList":{"id":1}})").list.empty());
    // A number sent as text is not converted, so "57" gives 0, and neither is one beyond the int
    // range, such as 1e20.
    const FensListRes p = page(R"({"responseCode":1,"fansShowList":[{"id":"57","flowersCount":1e20,
        "nick_name":[],"userType":null}]})");
    ASSERT_EQ(p.list.size(), 1u);
    EXPECT_EQ(p.list[0].id, 0);
    EXPECT_EQ(p.list[0].flowersCount, 0);
    EXPECT_EQ(p.list[0].nick_name, "");
    EXPECT_EQ(p.list[0].userType, 3);
    EXPECT_TRUE(page(deepAnswer("fansShowList")).list.empty());
}

TEST_F(FansListHandlerTest, ClaimsOnlyItsCommand) {
    for (const int mainCMD : {Cmd::kCelebrities, Cmd::kShopPage, Cmd::kFansManagement})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kFanShowList});
}

}  // namespace
}  // namespace tvtest
