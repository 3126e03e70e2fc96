/*
 * Checks what SonghuaListHandler makes of a flower-giver answer, when it stays silent and which
 * command it claims. SetUp subscribes to the success event before a test offers a body, and page()
 * copies the record out of the callback so that it can be asserted on afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/SonghuaListHandler.h"
#include "protocol/SonghuaListRes.h"

namespace tvtest {
namespace {

class SonghuaListHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({SonghuaListHandler::kSonghuaListSuccess});
    }

    SonghuaListRes page(const std::string& body) {
        SonghuaListRes copy;
        // A count still at -1 means the listener never ran, which 0 could not tell from an empty
        // list.
        copy.count = -1;
        offer(m_handler, Cmd::kFlowerGivers, body,
              with<SonghuaListRes>([&copy](const SonghuaListRes& p) { copy = p; }));
        return copy;
    }

    SonghuaListHandler m_handler;
};

TEST_F(SonghuaListHandlerTest, ReadsEveryFlowerGiver) {
    const SonghuaListRes p = page(R"({"responseCode":1,"flowersList":[
        {"id":57,"nick_name":"小雅","fensixiu":3,"bStarIcon":2,"photo":"p","guanzhuCount":8},
        {},
        null]})");
    // The empty object and the null keep their places, so three elements give a count of 3.
    ASSERT_EQ(p.count, 3);
    const SonghuaSingle& giver = p.list[0];
    EXPECT_EQ(giver.id, 57);
    EXPECT_EQ(giver.nick_name, "小雅");
    EXPECT_EQ(giver.fensixiu, 3);
    EXPECT_EQ(giver.bStarIcon, 2);
    EXPECT_EQ(giver.photo, "p");
    EXPECT_EQ(giver.guanzhuCount, 8);
    EXPECT_EQ(p.list[1].bStarIcon, 0);
    // A flowersList that is text still announces a record, with count 0 instead of the -1 set in
    // page().
    EXPECT_EQ(page(R"({"responseCode":1,"flowersList":"x"})").count, 0);
}

TEST_F(SonghuaListHandlerTest, ARefusalShowsNothing) {
    for (const std::string& body : {std::string(R"({"responseCode":0,"responseMsg":"失败"})"),
                                    std::string(R"({"flowersList":[{"id":1}]})")}) {
        // The second body carries a list but no responseCode, and the list alone is not enough to
        // announce anything.
        EXPECT_EQ(offer(m_handler, Cmd::kFlowerGivers, body), 1);
        EXPECT_TRUE(events().empty());
        EXPECT_EQ(shownMessage(), "");
    }
}

TEST_F(SonghuaListHandlerTest, ClaimsOnlyItsCommand) {
    for (const int mainCMD : {Cmd::kGiveFlower, Cmd::kShopPreview, Cmd::kMyOrders})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kFlowerGivers});
}

}  // namespace
}  // namespace tvtest
