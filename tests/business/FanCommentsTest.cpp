/*
 * Checks the stylist's comment screen by playing the server: each test opens the screen, answers
 * its kShopComments request with JSON made by comments(), and then reads the rows back from the
 * scroll list. An answer has to follow the opening or a scroll to the end, since the screen builds
 * its rows from replies. The row count links the tests, because it fixes each row's position, the
 * height of the list and the number of the page asked for next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/ViewManger.h"
#include "business/BusinessFixture.h"
#include "business/PingLunGMView.h"
#include "platform/ui/ScrollView.h"
#include "protocol/Cmd.h"

namespace tvtest {
namespace {

struct Comment {
    std::string orderId;
    double score;
};

// Builds a successful reply by joining strings. The comma is written only once a row exists, so an
// empty list gives "commentList":[]. The order id goes unescaped into four fields, which makes
// names and picture addresses predictable but rules out quotes in it.
std::string comments(const std::vector<Comment>& list) {
    std::string rows;
    for (const Comment& comment : list) {
        rows += std::string(rows.empty() ? "" : ",") + R"({"orderId":")" + comment.orderId +
                R"(","nick_name":"客人)" + comment.orderId + R"(","photo":"http://img.test/p-)" +
                comment.orderId + R"(.png","collocationImageUrl":"http://img.test/o-)" +
                comment.orderId +
                R"(.jpg","commentContent":"很喜欢","createDate":"2015-06-01 11:00",)"
                R"("score":)" +
                std::to_string(comment.score) + "}";
    }
    return R"({"responseCode":1,"responseMsg":"","commentList":[)" + rows + "]}";
}

// Ids run on from `from`: numbered(5, 3) gives DP5, DP6 and DP7, which follow a first page of
// numbered(1, 4) without overlap.
std::vector<Comment> numbered(int from, int count) {
    std::vector<Comment> list;
    for (int i = from; i < from + count; ++i) list.push_back({"DP" + std::to_string(i), 9.0});
    return list;
}

class FanCommentsTest : public BusinessFixture {
protected:
    PingLunGMView* openComments() {
        open(ViewId::PingLunGMView, tv::Value(kStylist));
        return ViewManger::getInstance()->getCurrViewAs<PingLunGMView>();
    }
    // The jump puts the list at its end before the drag begins, so the drag is the gesture that
    // asks for more.
    void scrollToBottom(PingLunGMView* screen) {
        screen->list()->jumpToBottom();
        drag(tv::Vec2(360, 600), tv::Vec2(0, 100));
    }
    std::string lastPage() { return requestMember(Cmd::kShopComments, "startNum"); }
    tv::Widget* row(PingLunGMView* screen, size_t index) {
        return dynamic_cast<tv::Widget*>(screen->list()->getChildren().at(index));
    }
};

TEST_F(FanCommentsTest, FirstPageOfTheStylistsCommentsNewestFirst) {
    PingLunGMView* screen = openComments();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(requestMembers(Cmd::kShopComments),
              (std::map<std::string, std::string>{
                  {"userId", "58"}, {"startNum", "0"}, {"num", "4"}, {"type", "time"}}));
    EXPECT_EQ(screen->list()->getChildrenCount(), 0u);
    ASSERT_TRUE(answer(Cmd::kShopComments, comments({{"DP1", 8.5}, {"DP2", 10}})));
    ASSERT_EQ(screen->rowCount(), 2);
    tv::Widget* second = row(screen, 1);
    // Rows are 300 apart after a first offset of 30, so index 1 lies at 1 * 300 + 30 = 330.
    EXPECT_EQ(second->getLayoutParameter()->margin().top, 330);
    EXPECT_EQ(textAt(row(screen, 0), "Panel_1_1/Label_pingfen1"), "8.50");
    EXPECT_EQ(textAt(second, "Label_name"), "客人DP2");
    EXPECT_EQ(textAt(second, "Panel_1_1/Label_dingdanhao1"), "DP2");
    EXPECT_EQ(textAt(second, "Panel_1_1/Label_shijian1"), "2015-06-01 11:00");
    EXPECT_EQ(textAt(second, "Panel_1_1/Label_pingyu1"), "很喜欢");
    EXPECT_FLOAT_EQ(screen->list()->getInnerContainerSize().height,
                    std::max(2 * 300.0f + 30, screen->list()->contentSize().height));
    const auto& urls = downloads().urls();
    EXPECT_NE(std::find(urls.begin(), urls.end(), "http://img.test/o-DP2.jpg"), urls.end());
    EXPECT_NE(std::find(urls.begin(), urls.end(), "http://img.test/p-DP2.png"), urls.end());
}

TEST_F(FanCommentsTest, StarsFollowTheScore) {
    // One star stands for two full points, rounded down and held between 0 and 5: 5.5 / 2 = 2.75
    // gives 2, and 25 gives 5 rather than 12.
    const std::pair<float, int> cases[] = {{1.99f, 0}, {2.0f, 1},  {5.5f, 2}, {9.99f, 4},
                                           {10.0f, 5}, {25.0f, 5}, {-1.0f, 0}};
    for (const auto& [score, stars] : cases)
        EXPECT_EQ(PingLunGMView::starsFor(score), stars) << score;
    PingLunGMView* screen = openComments();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(answer(Cmd::kShopComments, comments({{"DP1", 6.0}})));
    std::string shown;
    for (int k = 1; k <= 5; ++k)
        shown +=
            findWidget(row(screen, 0), "Panel_1_1/Image_" + std::to_string(k) + "_1")->isVisible()
                ? "*"
                : ".";
    EXPECT_EQ(shown, "***..");
}

// Pages are asked for by the rows shown divided by four; a page already shown adds nothing and
// the same page is asked again.
TEST_F(FanCommentsTest, ScrollingToTheEndAsksForTheNextPage) {
    PingLunGMView* screen = openComments();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(answer(Cmd::kShopComments, comments(numbered(1, 4))));
    scrollToBottom(screen);
    EXPECT_EQ(lastPage(), "1");
    ASSERT_TRUE(answer(Cmd::kShopComments, comments(numbered(5, 3))));
    EXPECT_EQ(screen->rowCount(), 7);
    EXPECT_EQ(row(screen, 6)->getLayoutParameter()->margin().top, 6 * 300 + 30);
    const float height = screen->list()->getInnerContainerSize().height;
    EXPECT_FLOAT_EQ(height, 7 * 300 + 30);
    // Seven rows divided by four is 1 in whole numbers, so the incomplete page 1 is requested
    // again instead of page 2.
    scrollToBottom(screen);
    EXPECT_EQ(lastPage(), "1");
    // The same ids DP5 to DP7 arrive a second time, and neither a row nor any height may be added
    // for them.
    ASSERT_TRUE(answer(Cmd::kShopComments, comments(numbered(5, 3))));
    EXPECT_EQ(screen->rowCount(), 7);
    EXPECT_FLOAT_EQ(screen->list()->getInnerContainerSize().height, height);
    ASSERT_TRUE(answer(Cmd::kShopComments, R"({"responseCode":0,"responseMsg":"失败"})"));
    EXPECT_EQ(screen->rowCount(), 7);
}

TEST_F(FanCommentsTest, AnEmptyFirstPageNeverAsksAgain) {
    PingLunGMView* screen = openComments();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(answer(Cmd::kShopComments, comments({})));
    EXPECT_FALSE(screen->hasMorePages());
    // All commands are counted, not just comment requests, so any traffic caused by the scroll
    // fails the test.
    const size_t sentBefore = commands().size();
    scrollToBottom(screen);
    EXPECT_EQ(commands().size(), sentBefore);
}

}  // namespace
}  // namespace tvtest
