/*
 * Drives the store screen of one stylist from outside: a test opens it, reads the requests it
 * sent, hands back JSON built by shop or fans, and checks widgets found by their layout path.
 * Nothing is shown until an answer is delivered, so the order in each test is log in, open,
 * answer, then press. The loopback tests replace the canned answers with the demo server, and
 * there settle stands where answer stood. They read starting values from the screen or count what
 * the server received.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PeopleScreenFixture.h"
#include "app/AppConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "protocol/Cmd.h"
#include "social/DarenConceptStoreView.h"
#include "social/HisAttentionListView.h"
#include "social/MyAttentionListView.h"

namespace tvtest {
namespace {

// The owner is passed to the screen as its value and the viewer is the one who logs in. They must
// differ, or the follow button stays hidden.
constexpr int kOwner = 3001;
constexpr int kViewer = 57;

// Builds the answer to the shop page request. Only the follow flag and the name vary; the other
// values are fixed because the header test compares them, so a change here needs the same change
// there.
std::string shop(int isFans, const std::string& name = "安若") {
    return PeopleScreenFixture::success(
        R"("isFans":)" + std::to_string(isFans) +
        R"(,"systemTime":"2015-06-01 10:30","shopShows":[],"shopinfo":{"name":")" + name +
        R"(","photo":"http://img.test/a.png","reply_longer":6,"operation_longer":12,)"
        R"("fansCount":118,"orderCount":307,"price":49,"scorce":4.5,"majorStyle":"街头",)"
        R"("slogan":"简单就是美","formerly":"服装设计师"})");
}

// Builds an answer with consecutive ids: fans(6, 5) holds FS6 to FS10. A count of zero gives an
// empty list, which is the answer that ends paging.
std::string fans(int from, int count) {
    std::string list;
    for (int i = from; i < from + count; ++i)
        list += std::string(list.empty() ? "" : ",") + R"({"orderId":"FS)" + std::to_string(i) +
                R"(","nick_name":"粉丝","photo":"http://img.test/u.png",)"
                R"("collocationImageUrl":"http://img.test/o.jpg","flowersCount":2,"applyer":1002,)"
                R"("isflowers":0})";
    return PeopleScreenFixture::success(R"("fansShowList":[)" + list + "]");
}

class DarenConceptStoreViewTest : public PeopleScreenFixture {
protected:
    DarenConceptStoreView* openStore(int owner = kOwner) {
        return openAs<DarenConceptStoreView>(ViewId::DarenConceptStoreView, tv::Value(owner));
    }
    tv::Button* followButton() {
        return dynamic_cast<tv::Button*>(widgetAt("ScrollView_68/Button_guanzhu"));
    }
    std::string fansShown() { return textAt("ScrollView_68/Image_12/Label_14_0"); }
};

TEST_F(DarenConceptStoreViewTest, TheHeaderAndItsLinks) {
    logIn(kViewer);
    DarenConceptStoreView* store = openStore();
    ASSERT_NE(store, nullptr);
    // Both requests leave on opening, without waiting for each other, and the comparison also
    // fixes their order.
    EXPECT_EQ(commands(), (std::vector<int>{Cmd::kShopPage, Cmd::kShopFanShows}));
    EXPECT_EQ(requestMember(Cmd::kShopFanShows, "startNum"), "0");
    EXPECT_EQ(requestMember(Cmd::kShopFanShows, "num"), "5");
    // The user id sent here is the logged-in viewer, not the owner of the store.
    EXPECT_EQ(requestMember(Cmd::kShopFanShows, "userId"), "57");
    // The name has seven characters and the label keeps six followed by two dots. The cut counts
    // characters, not bytes: in UTF-8 the six kept ones take 18 bytes.
    ASSERT_TRUE(answer(Cmd::kShopPage, shop(0, "欧阳晴天好日子")));
    EXPECT_EQ(textAt("ScrollView_68/Label_name"), "欧阳晴天好日..");
    EXPECT_EQ(fansShown(), "118");
    EXPECT_EQ(textAt("ScrollView_68/Image_12/Label_14_2"), "307");
    EXPECT_EQ(textAt("ScrollView_68/Image_12/Label_24_1_0_1"), "服装设计师");
    EXPECT_EQ(textAt("ScrollView_68/Image_12/Label_24_1_0_3"), "街头");
    EXPECT_EQ(textAt("ScrollView_68/Image_12/Label_24_1_0_4"), "简单就是美");
    // This label takes operation_longer, which is 12, and not reply_longer, which is 6. The price
    // of 49 next to it is always written with two decimals.
    EXPECT_EQ(textAt("ScrollView_68/Image_12/Label_20"), "12");
    EXPECT_EQ(textAt("ScrollView_68/Image_12/Label_20_1"), "49.00");
    EXPECT_EQ(followButton()->normalPicture().name(), DarenConceptStoreView::kFollowPicture);

    struct Row {
        const char* link;
        int view;
    };
    const Row rows[] = {{"ScrollView_68/Image_caidan/Label_ziliao", ViewId::DarenInfoDetailView},
                        {"ScrollView_68/Image_caidan/Label_riji", ViewId::ChuanDaRijiView},
                        {"ScrollView_68/Image_caidan/Label_yigui", ViewId::TaDeYiGuiView},
                        {"ScrollView_68/Label_fensipinglun", ViewId::PingLunGMView},
                        {"Button_qingtachuanda", ViewId::DapeiTableView}};
    for (const Row& row : rows) {
        // Each link leaves the store, so every round opens it again. The shop page is not answered
        // here, which shows that the links need only the owner id the screen was opened with.
        ASSERT_NE(openStore(), nullptr);
        ASSERT_TRUE(press(row.link));
        ASSERT_EQ(currentId(), row.view) << row.link;
        EXPECT_EQ(current()->value().asInt(), kOwner) << row.link;
    }
    // The follow list gets the owner as a record.
    ASSERT_NE(openStore(), nullptr);
    // This link does need the shop answer first, because the record handed over holds the name as
    // well as the id, and the name comes from that answer.
    ASSERT_TRUE(answer(Cmd::kShopPage, shop(0)));
    ASSERT_TRUE(press("ScrollView_68/Image_caidan/Label_guanzhu"));
    ASSERT_EQ(currentId(), ViewId::HisAttentionListView);
    EXPECT_EQ(HisAttentionListView::m_stHisInfo.userId, kOwner);
    EXPECT_EQ(HisAttentionListView::m_stHisInfo.name, "安若");
}

TEST_F(DarenConceptStoreViewTest, NobodyFollowsOrAsksHimself) {
    struct Row {
        const char* edition;
        int viewer;
        bool buttons;
    };
    // The two buttons show only in the user edition and only when the viewer is not the owner.
    // Each of the other rows breaks one of these two conditions.
    const Row rows[] = {{kUserAppDef, kViewer, true},
                        {kUserAppDef, kOwner, false},
                        {kMingrenAppDef, kViewer, false}};
    for (const Row& row : rows) {
        // The edition is a global and the viewer is the current login, so both are set before the
        // store opens.
        APP_DEFINE = row.edition;
        logIn(row.viewer);
        ASSERT_NE(openStore(), nullptr);
        ASSERT_TRUE(answer(Cmd::kShopPage, shop(0)));
        EXPECT_EQ(followButton()->isVisible(), row.buttons) << row.viewer;
        EXPECT_EQ(widgetAt("Button_qingtachuanda")->isVisible(), row.buttons) << row.viewer;
        close(ViewId::DarenConceptStoreView);
    }
}

// The button shows a follow only once the server has done it.
TEST_F(DarenConceptStoreViewTest, AFollowShowsWhenTheServerSaysSo) {
    logIn(kViewer);
    ASSERT_NE(openStore(), nullptr);
    ASSERT_TRUE(answer(Cmd::kShopPage, shop(0)));
    ASSERT_TRUE(press(followButton()));
    // Type 1 asks to follow and type 0, further down, asks to stop following. The direction
    // depends on the state confirmed last, not on the number of presses.
    EXPECT_EQ(requestMember(Cmd::kFollow, "type"), "1");
    EXPECT_EQ(followButton()->normalPicture().name(), DarenConceptStoreView::kFollowPicture);
    // A refusal leaves picture and count alone and frees the button, so the next press sends the
    // same request again.
    ASSERT_TRUE(answer(Cmd::kFollow, refusal("关注失败")));
    EXPECT_EQ(followButton()->normalPicture().name(), DarenConceptStoreView::kFollowPicture);
    EXPECT_EQ(fansShown(), "118");
    ASSERT_TRUE(press(followButton()));
    ASSERT_TRUE(answer(Cmd::kFollow, success("")));
    EXPECT_EQ(followButton()->normalPicture().name(), DarenConceptStoreView::kUnfollowPicture);
    // The shop page is not answered a second time, so the screen moves the number itself: 118 to
    // 119 on a follow and back to 118 afterwards.
    EXPECT_EQ(fansShown(), "119");
    ASSERT_TRUE(press(followButton()));
    EXPECT_EQ(requestMember(Cmd::kFollow, "type"), "0");
    ASSERT_TRUE(answer(Cmd::kFollow, success("")));
    EXPECT_EQ(followButton()->normalPicture().name(), DarenConceptStoreView::kFollowPicture);
    EXPECT_EQ(fansShown(), "118");
}

TEST_F(DarenConceptStoreViewTest, TilesStandBelowTheHeaderAndPageByFive) {
    // Nobody logs in here, and the flower at the end of the test depends on that.
    DarenConceptStoreView* store = openStore();
    ASSERT_NE(store, nullptr);
    // Before any answer the bottom repeats the first request; the repeated tiles are skipped.
    scrollToBottom(store->scrollView());
    EXPECT_EQ(requestCount(Cmd::kShopFanShows), 2);
    EXPECT_EQ(requestMember(Cmd::kShopFanShows, "startNum"), "0");
    ASSERT_TRUE(answer(Cmd::kShopFanShows, fans(1, 5)));
    // Two requests are open, so two answers come. The second brings the same five ids, and a tile
    // is made only for an id not yet shown.
    ASSERT_TRUE(answer(Cmd::kShopFanShows, fans(1, 5)));
    EXPECT_EQ(store->tileCount(), 5);
    const float h = store->tileOf("FS1")->contentSize().height;
    // Tiles stand in two columns, odd ones left and even ones right. The left starts at 600 and
    // the right at 744. FS3 follows FS1 in the left column with a gap of 20: 600 + h + 20.
    EXPECT_FLOAT_EQ(store->tileOf("FS1")->getLayoutParameter()->margin().top, 600);
    EXPECT_FLOAT_EQ(store->tileOf("FS2")->getLayoutParameter()->margin().top, 744);
    EXPECT_FLOAT_EQ(store->tileOf("FS3")->getLayoutParameter()->margin().top, h + 620);
    EXPECT_FLOAT_EQ(store->tileOf("FS2")->getLayoutParameter()->margin().right, 20);
    // Of five tiles the left column holds FS1, FS3 and FS5, so the column height is three tiles
    // without the gaps.
    EXPECT_FLOAT_EQ(store->leftColumnHeight(), 3 * h);
    EXPECT_FLOAT_EQ(store->scrollView()->getInnerContainerSize().height, 3 * h + 884);

    // Twelve fan shows: from 5, then 10 (two come), then 12 once more (none), then no more.
    std::vector<std::string> starts;
    for (const auto& [from, count] : std::vector<std::pair<int, int>>{{6, 5}, {11, 2}, {0, 0}}) {
        scrollToBottom(store->scrollView());
        // The offset is the number of tiles held, not a page number. It has to be read before the
        // answer, which changes what the next request asks for.
        starts.push_back(requestMember(Cmd::kShopFanShows, "startNum"));
        ASSERT_TRUE(answer(Cmd::kShopFanShows, fans(from, count)));
    }
    EXPECT_EQ(starts, (std::vector<std::string>{"5", "10", "12"}));
    const int asked = requestCount(Cmd::kShopFanShows);
    scrollToBottom(store->scrollView());
    EXPECT_EQ(requestCount(Cmd::kShopFanShows), asked);
    EXPECT_EQ(store->tileCount(), 12);

    ASSERT_TRUE(press(findWidget(store->tileOf("FS12"), "Panel_77/Image_80")));
    EXPECT_EQ(loginRequests(), 1) << "a flower asks for the login first";
}

TEST_F(DarenConceptStoreViewTest, OverLoopbackAFollowReachesTheStoreAndTheFollowList) {
    useDemoServer();
    logIn(kViewer);
    ASSERT_NE(openStore(), nullptr);
    settle();
    // The count is read from the screen, so the test works whatever number the demo server starts
    // with. The label must be filled by then, as std::stoi throws on text without a number.
    const int fans = std::stoi(fansShown());
    ASSERT_TRUE(press(followButton()));
    settle();
    EXPECT_EQ(followButton()->normalPicture().name(), DarenConceptStoreView::kUnfollowPicture);
    EXPECT_EQ(fansShown(), std::to_string(fans + 1));

    // The page anew, and one's own list of stylists: the follow is the server's too.
    close(ViewId::DarenConceptStoreView);
    ASSERT_NE(openStore(), nullptr);
    settle();
    EXPECT_EQ(fansShown(), std::to_string(fans + 1));
    EXPECT_EQ(followButton()->normalPicture().name(), DarenConceptStoreView::kUnfollowPicture);
    auto* mine = openAs<MyAttentionListView>(ViewId::MyAttentionListView);
    ASSERT_NE(mine, nullptr);
    settle();
    ASSERT_TRUE(press("Panel_caidan/Label_13_0"));
    settle();
    ASSERT_NE(mine->rowOf(kOwner), nullptr);
    EXPECT_FLOAT_EQ(mine->rowOf(kOwner)->getLayoutParameter()->margin().top, 0)
        << "the latest follow comes first";

    // Unfollowing checks the way back through both screens: the count returns to its first value
    // and the stylist's row is gone from the list.
    ASSERT_NE(openStore(), nullptr);
    settle();
    ASSERT_TRUE(press(followButton()));
    settle();
    EXPECT_EQ(fansShown(), std::to_string(fans));
    mine = openAs<MyAttentionListView>(ViewId::MyAttentionListView);
    settle();
    ASSERT_TRUE(press("Panel_caidan/Label_13_0"));
    settle();
    EXPECT_EQ(mine->rowOf(kOwner), nullptr);
}

}  // namespace
}  // namespace tvtest

namespace tvtest {
namespace {

TEST_F(DarenConceptStoreViewTest, OverLoopbackTheFanShowsPageToTheirEnd) {
    useDemoServer();
    DarenConceptStoreView* store = openStore();
    ASSERT_NE(store, nullptr);
    settle();
    // The server has nine fan shows. Opening brings five, the first scroll four more and the
    // second an empty answer, so the last two turns must send nothing.
    for (int turn = 0; turn < 4; ++turn) {
        scrollToBottom(store->scrollView());
        settle();
    }
    EXPECT_EQ(store->tileCount(), 9);
    std::vector<std::string> starts;
    // These are the requests as they arrived at the server, so a repeated or needless one would
    // appear as an extra entry.
    for (const auto& request : received(Cmd::kShopFanShows))
        starts.push_back(request.member("startNum"));
    EXPECT_EQ(starts, (std::vector<std::string>{"0", "5", "9"}));
}

}  // namespace
}  // namespace tvtest
