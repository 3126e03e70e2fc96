/*
 * Feeds DinDanHandler the answers to kRequirementOptions, kShopPreview and kFanShowPage and checks
 * what comes out: an event carrying a filled object, or a message when the answer is refused. The
 * table rows pair a command and a JSON body with the expected event, a check on its payload, the
 * expected message and the commands expected to follow. The fixture registers its listeners in
 * SetUp, before a test offers anything, and the last test takes one away again to cover a page
 * without a receiver.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "app/EventCenter.h"
#include "protocol/ChuanDaMingRenInfo.h"
#include "protocol/Cmd.h"
#include "protocol/DapeiTablePreview.h"
#include "protocol/DinDanHandler.h"
#include "protocol/QueryDingdanNeiRong.h"

namespace tvtest::orderparsers {
namespace {

// Holds one handler per test. The listeners have to be in place before an answer is offered,
// because the payload checks run on what those listeners receive.
class DinDanHandlerOrderTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({DinDanHandler::kDingdaQueryNeirongRes, DinDanHandler::kYulanDapeiTable});
        // This event is registered with its payload type, unlike the two above, because the page
        // object is handed over to whoever listens.
        listenAndKeep<ChuanDaMingRenInfo>(DinDanHandler::kChuanDaMingRen);
    }

    DinDanHandler m_handler;
};

// Flattens each option to its id followed directly by its attribute, so a whole list compares in
// one expectation: id 1 with "spring" becomes "1spring". An option that had neither member shows
// up as "0", which keeps it visible instead of looking like a missing entry.
std::vector<std::string> texts(const QueryDingdanNeiRong::Options& options) {
    std::vector<std::string> out;
    for (const auto& option : options)
        out.push_back(std::to_string(option->id) + option->attribute);
    return out;
}

using Texts = std::vector<std::string>;

TEST_F(DinDanHandlerOrderTest, RequirementFormOptionsAndChoices) {
    // Mixes good entries with a bare number, a bare string, unknown types and entries that lack
    // members, so one answer covers both sorting by type and tolerance of strays.
    const std::string body = R"({"responseCode":1,
        "userInfo":[{"name":"","nickName":"Mia"},{"name":"second"}],
        "showOrPriorList":[{"type":"hide","apparelId":11,"imageUrl":"h1"},7,
            {"type":"prior","apparelId":21,"imageUrl":"p1"},{"type":"hide","imageUrl":"h2"},
            {"type":"other","apparelId":99},{"type":"prior","apparelId":22,"imageUrl":"p2"}],
        "attrubuteList":[{"type":"jijie","id":1,"attribute":"spring"},
            {"type":"tianqi","id":2,"attribute":"sun"},{"type":"changhe","id":3,"attribute":"work"},
            {"type":"fengge","id":4,"attribute":"street"},{"type":"shenfen","id":5,"attribute":"pupil"},
            {"type":"jijie","id":6,"attribute":"autumn"},{"type":"colour","id":7,"attribute":"red"},
            "x",{"type":"jijie"}]})";
    const std::vector<AnswerRow> rows = {
        {"151 form",
         Cmd::kRequirementOptions,
         body,
         DinDanHandler::kDingdaQueryNeirongRes,
         with<QueryDingdanNeiRong>([](const QueryDingdanNeiRong& form) {
             // The first user's name is empty, so the nickname takes its place; the second user
             // has no influence.
             EXPECT_EQ(form.userName, "Mia");
             // The second hide entry has no apparelId and is still added as "0". That keeps ids
             // and images the same length, so index 1 here belongs to "h2" below.
             EXPECT_EQ(form.hideIds, (Texts{"11", "0"}));
             EXPECT_EQ(form.hideImages, (Texts{"h1", "h2"}));
             EXPECT_EQ(form.priorId, "22") << "a later prior entry replaces an earlier one";
             EXPECT_EQ(form.priorImage, "p2");
             // The two seasons keep their order in the answer, and the last entry, which has a
             // type but no id or attribute, still counts as an option. The "colour" entry and the
             // bare "x" reach none of the five lists.
             EXPECT_EQ(texts(form.seasons), (Texts{"1spring", "6autumn", "0"}));
             EXPECT_EQ(texts(form.weathers), (Texts{"2sun"}));
             EXPECT_EQ(texts(form.occasions), (Texts{"3work"}));
             EXPECT_EQ(texts(form.styles), (Texts{"4street"}));
             EXPECT_EQ(texts(form.identities), (Texts{"5pupil"}));
             // The type picks the list an option goes into but is not stored in the option itself.
             EXPECT_TRUE(form.seasons.front()->type.empty());
         }),
         "",
         {}},
        {"151 empty",
         Cmd::kRequirementOptions,
         R"({"responseCode":1,"userInfo":[],"attrubuteList":{}})",
         DinDanHandler::kDingdaQueryNeirongRes,
         with<QueryDingdanNeiRong>([](const QueryDingdanNeiRong& form) {
             // An empty user list gives an empty name, and an attribute list that is an object
             // instead of an array leaves the option lists empty; the event is sent all the same.
             EXPECT_EQ(form.userName, "");
             EXPECT_EQ(form.priorId, "");
             EXPECT_TRUE(form.hideIds.empty());
             EXPECT_TRUE(form.seasons.empty());
         }),
         "",
         {}},
        {"151 name kept",
         Cmd::kRequirementOptions,
         R"({"responseCode":1,"userInfo":[{"name":"Ann","nickName":"A"}]})",
         DinDanHandler::kDingdaQueryNeirongRes,
         with<QueryDingdanNeiRong>(
             [](const QueryDingdanNeiRong& form) { EXPECT_EQ(form.userName, "Ann"); }),
         "",
         {}},
        {"151 refused",
         Cmd::kRequirementOptions,
         R"({"responseCode":0,"responseMsg":"no"})",
         "",
         {},
         "no",
         {}},
        {"407 preview",
         Cmd::kShopPreview,
         R"({"responseCode":0,"starBaseInfoAndShopConfigList":[{"name":"Li","price":88,"photo":"f"},{}]})",
         DinDanHandler::kYulanDapeiTable,
         with<DapeiTablePreview>([](const DapeiTablePreview& p) {
             // This command counts responseCode 0 as success, whereas the requirement form above
             // needs 1. The empty second entry of the list does not wipe the values of the first.
             EXPECT_EQ(p.name, "Li");
             EXPECT_FLOAT_EQ(p.price, 88);
             EXPECT_EQ(p.photo, "f");
         }),
         "",
         {}},
        {"407 fractional price",
         Cmd::kShopPreview,
         R"({"responseCode":0,"starBaseInfoAndShopConfigList":[{"price":8.5}]})",
         DinDanHandler::kYulanDapeiTable,
         with<DapeiTablePreview>([](const DapeiTablePreview& p) {
             // The price is taken from a whole number such as 88; 8.5 is not rounded or cut to 8
             // but comes out as 0, and the preview is still delivered.
             EXPECT_FLOAT_EQ(p.price, 0);
             EXPECT_EQ(p.name, "");
         }),
         "",
         {}},
        {"407 empty list",
         Cmd::kShopPreview,
         R"({"responseCode":0,"starBaseInfoAndShopConfigList":[]})",
         "",
         {},
         "",
         {}},
        {"407 refused",
         Cmd::kShopPreview,
         R"({"responseCode":1,"responseMsg":"r"})",
         "",
         {},
         "r",
         {}},
    };
    runRows(m_handler, rows);
}

TEST_F(DinDanHandlerOrderTest, FanShowPageGoesToTheListener) {
    const std::string body = R"({"responseCode":1,"responseMsg":"ok",
        "orderFlowers":[{"id":3,"bStarIcon":1,"photo":"g","name":"","nick_name":"Kay"},
                        {"id":4,"name":"Bo","nick_name":"b"},"stray"],
        "orderDetail":{"collocationImageUrl":"c","sign_image_id":"s","message":"m",
            "userPhoto":"up","userNickName":"un","photo":"p","nick_name":"","name":"Star",
            "buyCount":5,"fansCount":6,"followers":7,"applyer":8,"approver":9,"orderId":"O-1",
            "isGuanZhu":1}})";
    const std::vector<AnswerRow> rows = {
        {"221 page",
         Cmd::kFanShowPage,
         body,
         DinDanHandler::kChuanDaMingRen,
         with<ChuanDaMingRenInfo>([](const ChuanDaMingRenInfo& info) {
             EXPECT_EQ(info.code, 1);
             EXPECT_EQ(info.responseMsg, "ok");
             EXPECT_EQ(info.collocationImageUrl, "c");
             EXPECT_EQ(info.sign_image_id, "s");
             EXPECT_EQ(info.message, "m");
             EXPECT_EQ(info.userPhoto, "up");
             EXPECT_EQ(info.userNickName, "un");
             EXPECT_EQ(info.photo, "p");
             // An empty nick_name falls back to name, which is the reverse of the flowers below,
             // where an empty name falls back to nick_name.
             EXPECT_EQ(info.nick_name, "Star");
             EXPECT_EQ(info.buyCount, 5);
             EXPECT_EQ(info.fansCount, 6);
             EXPECT_EQ(info.followers, 7);
             EXPECT_EQ(info.applyer, 8);
             EXPECT_EQ(info.approver, 9);
             EXPECT_EQ(info.bStarIcon, 3) << "an order detail without a star icon: ordinary";
             EXPECT_EQ(info.orderId, "O-1");
             EXPECT_EQ(info.isGuanZhu, 1);
             // The bare string "stray" also produces a flower, with every lookup failing, so the
             // list has three entries where the option lists above would have skipped it.
             ASSERT_EQ(info.flowers.size(), 3u);
             EXPECT_EQ(info.flowers[0]->name, "Kay");
             EXPECT_EQ(info.flowers[0]->bStarIcon, 1);
             EXPECT_EQ(info.flowers[1]->name, "Bo");
             // A flower without bStarIcon gets 3, the same default as the order detail.
             EXPECT_EQ(info.flowers[1]->bStarIcon, 3);
             EXPECT_EQ(info.flowers[2]->id, 0);
         }),
         "",
         {}},
        {"221 without detail",
         Cmd::kFanShowPage,
         R"({"responseCode":1})",
         DinDanHandler::kChuanDaMingRen,
         with<ChuanDaMingRenInfo>([](const ChuanDaMingRenInfo& info) {
             EXPECT_EQ(info.code, 1);
             // The default of 3 is applied while an order detail is being read. With no detail at
             // all the field keeps its initial 0, so 0 and 3 tell the two cases apart.
             EXPECT_EQ(info.bStarIcon, 0);
             EXPECT_EQ(info.nick_name, "");
             EXPECT_EQ(info.buyCount, 0);
             EXPECT_TRUE(info.flowers.empty());
         }),
         "",
         {}},
        {"221 refused",
         Cmd::kFanShowPage,
         R"({"responseCode":2,"responseMsg":"gone"})",
         "",
         {},
         "gone",
         {}},
    };
    runRows(m_handler, rows);
}

TEST_F(DinDanHandlerOrderTest, AHandedOverPageNobodyHearsIsFreed) {
    // Undoes the registration made in SetUp, so the page built from the next answer has no
    // receiver to take it over.
    EventCenter::getInstance()->removeListener(DinDanHandler::kChuanDaMingRen);
    // Leak detection under the sanitizer is what checks this.
    EXPECT_EQ(offer(m_handler, Cmd::kFanShowPage, R"({"responseCode":1,"orderFlowers":[{}]})"), 1);
    // The answer still counts as handled, with a return of 1, although no listener heard the
    // event.
    EXPECT_TRUE(m_heard.empty());
}

}  // namespace
}  // namespace tvtest::orderparsers
