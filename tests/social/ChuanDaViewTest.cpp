/*
 * Tests a celebrity's home page, from the shop data at the top to the grid of fan shows below.
 * Opening it sends two requests, and the helpers build the two answers, which a test may give in
 * either order. Presses then lead on to following, giving a flower or opening another view, and
 * scrolling to the bottom asks for more fan shows. The page changes the follow button and the
 * flowers after the server's success, not on the press. The last test runs the same paging against
 * the demo server.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PeopleScreenFixture.h"
#include "app/AppConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "protocol/Cmd.h"
#include "social/ChuanDaView.h"

namespace tvtest {
namespace {

// The default owner of the page; a test that logs in with this id visits its own page.
constexpr int kCelebrity = 2001;
constexpr int kViewer = 57;

// Varies what the tests need, the follow state and the number of photos; zero photos gives an
// empty shopShows list. The remaining values are fixed, and the first test compares them with the
// labels.
std::string shop(int isFans, int photos) {
    std::string shows;
    for (int i = 1; i <= photos; ++i)
        shows += std::string(i > 1 ? "," : "") + R"({"id":)" + std::to_string(i) +
                 R"(,"imageUrl":"http://img.test/p)" + std::to_string(i) + R"(.jpg"})";
    return PeopleScreenFixture::success(
        R"("isFans":)" + std::to_string(isFans) +
        R"(,"systemTime":"2015-06-01 10:30","shopShows":[)" + shows +
        R"(],"shopinfo":{"name":"艾米","photo":"http://img.test/a.png","reply_longer":6,)"
        R"("operation_longer":24,"fansCount":3248,"orderCount":371,"price":1288,)"
        R"("scorce":5,"majorStyle":"明星同款","slogan":"衣服是心情的颜色","formerly":"演员"})");
}

// The orderId identifies a tile: tileOf() finds it by this, and a second show with the same one is
// not added.
struct Show {
    std::string orderId;
    // 1 means that the viewer has already given this show a flower.
    int isflowers = 0;
    int flowers = 3;
};

std::string fans(const std::vector<Show>& shows) {
    std::string list;
    for (const Show& show : shows)
        list += std::string(list.empty() ? "" : ",") + R"({"orderId":")" + show.orderId +
                R"(","nick_name":"粉丝","photo":"http://img.test/u.png",)"
                R"("collocationImageUrl":"http://img.test/o.jpg","flowersCount":)" +
                std::to_string(show.flowers) + R"(,"applyer":1001,"isflowers":)" +
                std::to_string(show.isflowers) + "}";
    return PeopleScreenFixture::success(R"("fansShowList":[)" + list + "]");
}

// Names the shows FS1, FS2 and so on, so numbered(5, 4) continues with FS5 to FS8 after
// numbered(1, 4).
std::vector<Show> numbered(int from, int count) {
    std::vector<Show> shows;
    for (int i = from; i < from + count; ++i) shows.push_back({"FS" + std::to_string(i)});
    return shows;
}

class ChuanDaViewTest : public PeopleScreenFixture {
protected:
    ChuanDaView* openHome(int celebrity = kCelebrity) {
        return openAs<ChuanDaView>(ViewId::ChuanDaView, tv::Value(celebrity));
    }
    tv::Button* followButton() {
        return dynamic_cast<tv::Button*>(widgetAt("ScrollView_32/Button_guanzhu"));
    }
    static tv::Margin marginOf(tv::Widget* widget) {
        return widget->getLayoutParameter()->margin();
    }
};

TEST_F(ChuanDaViewTest, TheShopAnswerFillsThePage) {
    ChuanDaView* home = openHome();
    ASSERT_NE(home, nullptr);
    // Both requests leave on opening, the shop first, without waiting for each other's answer.
    EXPECT_EQ(commands(), (std::vector<int>{Cmd::kShopPage, Cmd::kShopFanShows}));
    EXPECT_EQ(requestMember(Cmd::kShopPage, "shopUserId"), "2001");
    EXPECT_EQ(requestMember(Cmd::kShopFanShows, "startNum"), "0");
    EXPECT_EQ(requestMember(Cmd::kShopFanShows, "num"), "4");
    ASSERT_TRUE(answer(Cmd::kShopPage, shop(0, 6)));
    EXPECT_EQ(textAt("ScrollView_32/Image_12/Label_14_0"), "3248");
    EXPECT_EQ(textAt("ScrollView_32/Image_12/Label_14_2"), "371");
    // This label takes operation_longer and the next takes reply_longer. The values 24 and 6
    // differ, so a swap would be noticed.
    EXPECT_EQ(textAt("ScrollView_32/Image_12/Label_20"), "24");
    EXPECT_EQ(textAt("ScrollView_32/Image_12/Label_20_0"), "6");
    EXPECT_EQ(textAt("ScrollView_32/Image_12/Label_20_1"), "1288.00");
    EXPECT_EQ(textAt("ScrollView_32/Image_12/Label_mingyan"), "衣服是心情的颜色");
    auto* name = dynamic_cast<tv::Text*>(widgetAt("ScrollView_32/Label_4"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "艾米");
    EXPECT_EQ(name->localZOrder(), 100);
    EXPECT_EQ(name->outlineColor(), (tv::Color3B{0, 0, 255}));

    // Six photos in a row, 20 apart, in a strip as wide as they need.
    auto* strip = dynamic_cast<tv::ScrollView*>(widgetAt("ScrollView_32/ScrollView_gundong"));
    ASSERT_NE(strip, nullptr);
    const std::vector<tv::Node*> photos = strip->getInnerContainer()->children();
    ASSERT_EQ(photos.size(), 6u);
    const float width = dynamic_cast<tv::Widget*>(photos[0])->contentSize().width;
    // A gap of 20 stands before each photo and one after the last. With a width of 100 the strip
    // would be 6 * 120 + 20 = 740 wide, and the third photo would start at 260.
    EXPECT_FLOAT_EQ(strip->getInnerContainerSize().width, 6 * (width + 20) + 20);
    for (size_t i = 0; i < photos.size(); ++i)
        EXPECT_FLOAT_EQ(marginOf(dynamic_cast<tv::Widget*>(photos[i])).left,
                        20 + static_cast<float>(i) * (width + 20));
    ASSERT_TRUE(press("ScrollView_32/Image_13"));
    ASSERT_EQ(currentId(), ViewId::HeadShowView);
    EXPECT_EQ(current()->value().asInt(), kCelebrity);
}

TEST_F(ChuanDaViewTest, FollowAndAskAreHiddenWhereTheyMakeNoSense) {
    struct Row {
        bool celebrityEdition;
        int viewer;
        bool follow;
        bool ask;
    };
    // An ordinary visitor sees both buttons, a celebrity on their own page may ask but not follow,
    // and the celebrity edition hides both.
    const Row rows[] = {{false, kViewer, true, true},
                        {false, kCelebrity, false, true},
                        {true, kViewer, false, false}};
    for (const Row& row : rows) {
        APP_DEFINE = row.celebrityEdition ? kMingrenAppDef : kUserAppDef;
        logIn(row.viewer);
        ASSERT_NE(openHome(), nullptr);
        // Button visibility is checked once the shop answer is in, as that answer brings the
        // follow state.
        ASSERT_TRUE(answer(Cmd::kShopPage, shop(0, 1)));
        EXPECT_EQ(followButton()->isVisible(), row.follow) << row.viewer;
        EXPECT_EQ(widgetAt("Button_qingtachuanda")->isVisible(), row.ask) << row.viewer;
        // Closed at the end of each turn, so the next edition and viewer meet a newly opened page.
        close(ViewId::ChuanDaView);
    }
}

TEST_F(ChuanDaViewTest, TheFollowButtonChangesOnceTheServerAgrees) {
    ASSERT_NE(openHome(), nullptr);
    ASSERT_TRUE(answer(Cmd::kShopPage, shop(1, 0)));
    ASSERT_TRUE(press(followButton()));
    // The press is turned into a login request, and no follow request is sent in the viewer's
    // absence.
    EXPECT_EQ(requestCount(Cmd::kFollow), 0);
    EXPECT_EQ(loginRequests(), 1) << "logged out, the login comes first";

    logIn(kViewer);
    ASSERT_NE(openHome(), nullptr);
    ASSERT_TRUE(answer(Cmd::kShopPage, shop(1, 0)));
    // isFans is 1, so the button offers to unfollow, and the press below sends type 0.
    EXPECT_EQ(followButton()->normalPicture().name(), ChuanDaView::kUnfollowPicture);
    ASSERT_TRUE(press(followButton()));
    EXPECT_EQ(requestMember(Cmd::kFollow, "type"), "0");
    EXPECT_EQ(requestMember(Cmd::kFollow, "fansId"), "57");
    EXPECT_EQ(requestMember(Cmd::kFollow, "userId"), "2001");
    // A refused request keeps the picture, so the button goes on showing the state the server
    // holds.
    ASSERT_TRUE(answer(Cmd::kFollow, refusal("取消关注失败")));
    EXPECT_EQ(followButton()->normalPicture().name(), ChuanDaView::kUnfollowPicture);
    ASSERT_TRUE(press(followButton()));
    ASSERT_TRUE(answer(Cmd::kFollow, success("")));
    EXPECT_EQ(followButton()->normalPicture().name(), ChuanDaView::kFollowPicture);
    ASSERT_TRUE(press(followButton()));
    // Now that the viewer no longer follows, the same button sends type 1.
    EXPECT_EQ(requestMember(Cmd::kFollow, "type"), "1");

    ASSERT_TRUE(press("Button_qingtachuanda"));
    ASSERT_EQ(currentId(), ViewId::DapeiTableView);
    EXPECT_EQ(current()->value().asInt(), kCelebrity);
}

TEST_F(ChuanDaViewTest, FanShowsFillTwoColumnsAndPageByFour) {
    ChuanDaView* home = openHome();
    ASSERT_NE(home, nullptr);
    // The fan shows come first: the time badge has no time yet.
    ASSERT_TRUE(answer(Cmd::kShopFanShows, fans(numbered(1, 4))));
    EXPECT_EQ(textAt(home->grid(), "Image_time/Label_4"), "");
    ASSERT_EQ(home->tileCount(), 4);
    // The distance between two tiles in one column: the tile's height plus a tenth.
    const float step = home->tileOf("FS1")->contentSize().height * 1.1f;
    // Odd tiles go left and even tiles right, where the column starts 104 lower, at 124 and not
    // 20. FS3 and FS4 repeat the first pair one step down.
    const tv::Margin places[] = {
        {20, 20, 0, 0}, {0, 124, 20, 0}, {20, step + 20, 0, 0}, {0, step + 124, 20, 0}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(marginOf(home->tileOf("FS" + std::to_string(i + 1))), places[i]) << i;
    EXPECT_EQ(marginOf(findWidget(home->grid(), "Image_time")), tv::Margin(380, 10, 0, 0));

    const size_t before = sent().count();
    scrollToBottom(home->scrollView());
    // startNum counts pages and not shows: with four tiles present the next page is 2, although
    // the first request said 0.
    EXPECT_EQ(requestMember(Cmd::kShopFanShows, "startNum"), "2");
    EXPECT_EQ(home->requestMark(), 8);
    scrollToBottom(home->scrollView());
    // A second arrival at the bottom must not ask again while the answer is pending, or the same
    // page would be requested twice.
    EXPECT_EQ(sent().count(), before + 1) << "the page is on its way";
    const float inner = home->scrollView()->getInnerContainerSize().height;
    std::vector<Show> next = numbered(5, 4);
    // The answer holds five shows, but FS2 is already in the grid, so four are added and the count
    // becomes 8.
    next.push_back({"FS2"});
    ASSERT_TRUE(answer(Cmd::kShopFanShows, fans(next)));
    EXPECT_EQ(home->tileCount(), 8) << "a fan show already shown is not added again";
    // Two rows of two tiles were added, and each row adds a step plus 124 to the height.
    EXPECT_FLOAT_EQ(home->scrollView()->getInnerContainerSize().height, inner + 2 * (step + 124));
    scrollToBottom(home->scrollView());
    // Follows from the eight tiles shown and not from the nine entries received: two full pages
    // are there, so page 3 is next.
    EXPECT_EQ(requestMember(Cmd::kShopFanShows, "startNum"), "3");
}

// A fan show the viewer has given a flower is marked given and takes no flower.
TEST_F(ChuanDaViewTest, OnlyFanShowsWithoutTheViewersFlowerTakeOne) {
    logIn(kViewer);
    ChuanDaView* home = openHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(answer(Cmd::kShopFanShows, fans({{"FS1", 1, 5}, {"FS2", 0, 3}})));
    EXPECT_EQ(pictureAt(home->tileOf("FS1"), "Panel_77/Image_80"), ChuanDaView::kFlowerGiven);
    EXPECT_EQ(pictureAt(home->tileOf("FS2"), "Panel_77/Image_80"), ChuanDaView::kFlowerOpen);
    // A flower already given cannot be pressed, so no second request can come from this tile.
    EXPECT_FALSE(findWidget(home->tileOf("FS1"), "Panel_77/Image_80")->isTouchEnabled());
    // Scrolls the tile into view before the press, since the grid lies below the shop data.
    home->scrollView()->jumpToBottom();
    ASSERT_TRUE(press(findWidget(home->tileOf("FS2"), "Panel_77/Image_80")));
    EXPECT_EQ(requestMember(Cmd::kGiveFlower, "orderId"), "FS2");

    // A refusal changes nothing; the success marks the tile.
    ASSERT_TRUE(answer(Cmd::kGiveFlower, R"({"responseCode":0,"flowersCount":9})"));
    // The refusal carries a count of 9, which must be ignored: the label keeps 3, and the flower
    // can be pressed again below.
    EXPECT_EQ(textAt(home->tileOf("FS2"), "Panel_77/Label_num"), "3");
    ASSERT_TRUE(press(findWidget(home->tileOf("FS2"), "Panel_77/Image_80")));
    ASSERT_TRUE(answer(Cmd::kGiveFlower, R"({"responseCode":1,"flowersCount":4})"));
    // The number comes from the answer's flowersCount.
    EXPECT_EQ(textAt(home->tileOf("FS2"), "Panel_77/Label_num"), "4");
    EXPECT_EQ(pictureAt(home->tileOf("FS2"), "Panel_77/Image_80"), ChuanDaView::kFlowerGiven);
    EXPECT_FALSE(findWidget(home->tileOf("FS2"), "Panel_77/Image_80")->isTouchEnabled());

    // The tile outside its flower opens the show, with the orderId as a string value, even where
    // the flower is spent.
    ASSERT_TRUE(press(home->tileOf("FS1")));
    ASSERT_EQ(currentId(), ViewId::MingRenInfoView);
    EXPECT_EQ(current()->value().asString(), "FS1");
}

}  // namespace
}  // namespace tvtest

namespace tvtest {
namespace {

// The demo celebrity's eleven fan shows, four to a page, all arrive and none twice.
TEST_F(ChuanDaViewTest, OverLoopbackTheFanShowsPageToTheirEnd) {
    useDemoServer();
    ChuanDaView* home = openHome(59);
    ASSERT_NE(home, nullptr);
    settle();
    // Five turns are more than the paging needs, so a request sent after the end would appear in
    // the list of starts below.
    for (int turn = 0; turn < 5; ++turn) {
        scrollToBottom(home->scrollView());
        settle();
    }
    // Pages of 4, 4 and 3 make 11. The repeated third page brings three known shows and leaves the
    // count alone.
    EXPECT_EQ(home->tileCount(), 11);
    std::vector<std::string> starts;
    for (const auto& request : received(Cmd::kShopFanShows))
        starts.push_back(request.member("startNum"));
    // The short third page is asked for once more; its repeats end the paging.
    EXPECT_EQ(starts, (std::vector<std::string>{"0", "2", "3", "3"}));
}

}  // namespace
}  // namespace tvtest
