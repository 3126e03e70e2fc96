/*
 * Checks how a DarenListHandler turns a kStylists answer into a DarenListRes and announces it with
 * kDarenListSuccess. Tests go through page(), which offers a body and hands back a copy of the
 * dispatched result, so the fields can be compared after the event is over. A refusal dispatches
 * nothing and shows the server's text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/DarenListHandler.h"
#include "protocol/DarenListRes.h"

namespace tvtest {
namespace {

class DarenListHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({DarenListHandler::kDarenListSuccess});
    }

    DarenListRes page(const std::string& body) {
        DarenListRes copy;
        // Marks a copy that was never filled: a dispatched page has a count of 0 or more, so -1
        // means that no event came.
        copy.count = -1;
        offer(m_handler, Cmd::kStylists, body,
              with<DarenListRes>([&copy](const DarenListRes& p) { copy = p; }));
        return copy;
    }

    DarenListHandler m_handler;
};

TEST_F(DarenListHandlerTest, ReadsEveryStylistOfTheSlice) {
    const DarenListRes p = page(R"({"responseCode":1,"sortTypeId":2,"sex":1,"talentList":[
        {"id":8,"nick_name":"阿梅","attribute":"韩系","avgScore":4.5,"buyCount":30,"price":88.5,
         "fansCount":120,"photo":"p8"},
        {"id":9,"avgScore":5,"price":100}]})");
    EXPECT_EQ(p.sortTypeId, 2);
    EXPECT_EQ(p.sex, 1);
    ASSERT_EQ(p.count, 2);
    ASSERT_EQ(p.list.size(), 2u);
    const DarenSingle& d = p.list[0];
    EXPECT_EQ(d.id, 8);
    EXPECT_EQ(d.nick_name, "阿梅");
    EXPECT_EQ(d.attribute, "韩系");
    EXPECT_DOUBLE_EQ(d.avgScore, 4.5);
    EXPECT_EQ(d.buyCount, 30);
    EXPECT_DOUBLE_EQ(d.price, 88.5);
    EXPECT_EQ(d.fansCount, 120);
    EXPECT_EQ(d.photo, "p8");
    EXPECT_DOUBLE_EQ(p.list[1].avgScore, 5.0) << "whole numbers are numbers";
    EXPECT_DOUBLE_EQ(p.list[1].price, 100.0);
}

TEST_F(DarenListHandlerTest, EveryEntryIsARowAndMissingMembersAreDefaults) {
    const DarenListRes empty = page(R"({"responseCode":1})");
    EXPECT_EQ(empty.count, 0);
    EXPECT_EQ(empty.sortTypeId, 0);
    // A missing sex reads as 3, unlike the other numbers, which fall back to 0. The text "1" below
    // gives 3 as well.
    EXPECT_EQ(empty.sex, 3);
    const DarenListRes odd = page(R"({"responseCode":1,"sex":"1","talentList":[7,null,
        {"id":1e12,"price":"5","avgScore":1e300}]})");
    EXPECT_EQ(odd.sex, 3);
    // The number and the null each take up a row of defaults, so the count matches the length of
    // the server's list.
    ASSERT_EQ(odd.count, 3);
    EXPECT_EQ(odd.list[0].id, 0);
    // 1e12 does not fit a 32-bit int, so the id falls back to 0 instead of being cut down.
    EXPECT_EQ(odd.list[2].id, 0);
    EXPECT_DOUBLE_EQ(odd.list[2].price, 0.0);
    // 1e300 is a valid JSON number, yet the score reads as 0.
    EXPECT_DOUBLE_EQ(odd.list[2].avgScore, 0.0);
    EXPECT_EQ(page(deepAnswer("talentList")).count, 1);
}

TEST_F(DarenListHandlerTest, ARefusalShowsTheServerText) {
    EXPECT_EQ(offer(m_handler, Cmd::kStylists, R"({"responseCode":0,"responseMsg":"暂无达人"})"),
              1);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "暂无达人");
}

TEST_F(DarenListHandlerTest, ClaimsOnlyItsCommand) {
    for (const int mainCMD : {Cmd::kCertification, Cmd::kShopProfile, Cmd::kCelebrities})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kStylists});
}

}  // namespace
}  // namespace tvtest
