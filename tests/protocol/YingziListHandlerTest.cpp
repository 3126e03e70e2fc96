/*
 * Offers shadow lists and binding answers to a YingziListHandler and checks what it dispatches. A
 * list answer arrives as a page of shadows or as a message box text. A binding answer is claimed
 * only with sub-command 16 and reports its outcome inside the event data, even on failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/BindShadowRes.h"
#include "protocol/Cmd.h"
#include "protocol/YingziListHandler.h"
#include "protocol/YingziListRes.h"

namespace tvtest {
namespace {

class YingziListHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({YingziListHandler::kYingziListSuccess, YingziListHandler::kBindYingziSuccess});
    }

    // Returns a copy of the dispatched page, because the check only borrows it. The count starts
    // at -1, so a page that never arrives cannot be taken for an empty one.
    YingziListRes page(const std::string& body) {
        YingziListRes copy;
        copy.count = -1;
        offer(m_handler, Cmd::kCityShadows, body,
              with<YingziListRes>([&copy](const YingziListRes& p) { copy = p; }));
        return copy;
    }

    YingziListHandler m_handler;
};

TEST_F(YingziListHandlerTest, ReadsEveryShadowOfTheCity) {
    const YingziListRes p = page(R"({"responseCode":1,"shadowList":[
        {"id":5,"name":"阿影","hobby":"h","speciality":"s","imageid":"img","constellation":"狮子",
         "concept":"c"},
        3]})");
    // The bare 3 still counts as a shadow, with default values such as id 0.
    ASSERT_EQ(p.count, 2);
    ASSERT_EQ(p.list.size(), 2u);
    const YingziSingle& s = p.list[0];
    EXPECT_EQ(s.id, 5);
    EXPECT_EQ(s.name, "阿影");
    EXPECT_EQ(s.hobby, "h");
    EXPECT_EQ(s.speciality, "s");
    EXPECT_EQ(s.imageid, "img");
    EXPECT_EQ(s.constellation, "狮子");
    EXPECT_EQ(s.concept_, "c");
    // No member of its own is sent for this one; it repeats imageid.
    EXPECT_EQ(s.imageid2, "img");
    EXPECT_EQ(p.list[1].id, 0);
    // 0 and not -1: a list of the wrong kind still brings an empty page.
    EXPECT_EQ(page(R"({"responseCode":1,"shadowList":{}})").count, 0);
}

TEST_F(YingziListHandlerTest, ARefusalShowsTheServerText) {
    EXPECT_EQ(
        offer(m_handler, Cmd::kCityShadows, R"({"responseCode":0,"responseMsg":"该城市暂无影子"})"),
        1);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "该城市暂无影子");
}

TEST_F(YingziListHandlerTest, ABindingFromTheListIsAnnouncedWhateverItsCode) {
    struct Row {
        std::string tag;
        std::string body;
        int id;
        bool ok;
    };
    // The id is read from the tag: "x" and a number beyond the int range both give 0. Success
    // needs responseCode 1 and isFriend as the number 1, so the text "1" fails.
    const std::vector<Row> rows = {
        {"16", R"({"responseCode":1,"isFriend":1})", 16, true},
        {"16", R"({"responseCode":1,"isFriend":0})", 16, false},
        {"16", R"({"responseCode":0,"isFriend":1,"responseMsg":"已绑定"})", 16, false},
        {"x", R"({"responseCode":1,"isFriend":"1"})", 0, false},
        {"99999999999", R"({"responseCode":1,"isFriend":1})", 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        BindShadowRes result;
        EXPECT_EQ(offer(m_handler, Cmd::kBindShadow, row.body,
                        with<BindShadowRes>([&result](const BindShadowRes& r) { result = r; }), 16,
                        row.tag),
                  1);
        EXPECT_EQ(events(), std::vector<std::string>{YingziListHandler::kBindYingziSuccess});
        EXPECT_EQ(result.kind, BindShadowRes::kFromList);
        EXPECT_EQ(result.id, row.id);
        EXPECT_EQ(result.ok, row.ok);
        // The refusal text "已绑定" is not shown either; the listener gets only the failed result.
        EXPECT_EQ(shownMessage(), "");
    }
}

TEST_F(YingziListHandlerTest, ClaimsOnlyItsCommands) {
    // The same command with another sub-command belongs to other parsers.
    for (const int subCMD : {17, 18, -1, 0}) {
        EXPECT_EQ(offer(m_handler, Cmd::kBindShadow, R"({"responseCode":1})", {}, subCMD, ""), 0)
            << subCMD;
    }
    for (const int mainCMD : {Cmd::kReviewShadow, Cmd::kShadowProfile, Cmd::kShadowOrder})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kCityShadows});
    expectClaimedQuietly(m_handler, {Cmd::kBindShadow}, unreadableBodies(), "", 16);
}

}  // namespace
}  // namespace tvtest
