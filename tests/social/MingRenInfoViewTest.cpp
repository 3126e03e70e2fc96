/*
 * Checks how the fan show page turns server answers and taps into labels, pictures and requests. A
 * test usually opens the page with openShow(), hands it the JSON that detail() writes and reads
 * the page back through the helpers of the test class, some pressing a button in between. Since
 * the answers are given by hand, a test decides what the page knows at the moment of a tap. The
 * last test talks to the demo server instead and needs settle() before it reads what an exchange
 * has changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PeopleScreenFixture.h"
#include "app/AppConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "protocol/ChuanDaMingRenInfo.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttp.h"
#include "protocol/NetHttpRequest.h"
#include "social/MingRenInfoView.h"
#include "social/SongHuaListView.h"

namespace tvtest {
namespace {

constexpr int kViewer = 57;
constexpr int kStylist = 3001;
const std::string kPhoto = "http://img.test/outfit.jpg";

struct Giver {
    int id;
    // Sent as bStarIcon, it decides which page a tap on the giver's picture opens: 1, 2 and 3 open
    // a page each, 5 opens none.
    int kind = 3;
};

// Writes a success answer in which followers is 12 and buyCount 307, figures the tests expect in
// the labels. Text goes in without JSON escaping, so a message must hold no quote or backslash.
std::string detail(const std::vector<Giver>& givers, int isGuanZhu = 0, int fans = 10,
                   const std::string& message = "穿得好看", int approver = kStylist) {
    std::string list;
    for (const Giver& giver : givers)
        list += std::string(list.empty() ? "" : ",") + R"({"id":)" + std::to_string(giver.id) +
                R"(,"bStarIcon":)" + std::to_string(giver.kind) +
                R"(,"photo":"http://img.test/g.png","name":"送花人"})";
    return PeopleScreenFixture::success(
        R"("orderFlowers":[)" + list + R"(],"orderDetail":{"collocationImageUrl":")" + kPhoto +
        R"(","sign_image_id":"x","message":")" + message +
        R"(","userPhoto":"http://img.test/u.png","userNickName":"小鹿","photo":)"
        R"("http://img.test/s.png","nick_name":"安若","buyCount":307,"fansCount":)" +
        std::to_string(fans) + R"(,"followers":12,"applyer":1005,"approver":)" +
        std::to_string(approver) + R"(,"bStarIcon":1,"orderId":"FS1","isGuanZhu":)" +
        std::to_string(isGuanZhu) + "}");
}

std::vector<Giver> givers(int count) {
    std::vector<Giver> list;
    for (int i = 1; i <= count; ++i) list.push_back({4000 + i});
    return list;
}

class MingRenInfoViewTest : public PeopleScreenFixture {
protected:
    MingRenInfoView* openShow(const std::string& orderId = "FS1") {
        return openAs<MingRenInfoView>(ViewId::MingRenInfoView, tv::Value(orderId));
    }
    // A widget of the page, scrolled into view.
    tv::Widget* inPage(const std::string& path) {
        auto* show = dynamic_cast<MingRenInfoView*>(current());
        if (!show) return nullptr;
        // rfind() with start 0 asks whether the path begins with Panel_center. Those widgets are
        // reached with the page at its top, the rest with it at its bottom, so a test that calls
        // this also moves the page.
        if (path.rfind("Panel_center", 0) == 0)
            show->scrollView()->jumpToTop();
        else
            show->scrollView()->jumpToBottom();
        return findWidget(show->scrollView(), path);
    }
    std::string pageText(const std::string& path) {
        auto* show = dynamic_cast<MingRenInfoView*>(current());
        return show ? textAt(show->scrollView(), path) : "(none)";
    }
    // A path starting with ScrollView_main is looked up from the screen's root and skips the jump
    // in inPage(); other paths are relative to the scroll view. A widget that is no button comes
    // back as null.
    tv::Button* button(const std::string& path) {
        return dynamic_cast<tv::Button*>(path.rfind("ScrollView_main", 0) == 0 ? widgetAt(path)
                                                                               : inPage(path));
    }
    std::string flowerPicture() {
        return button("Panel_56/Button_songhua")->normalPicture().name();
    }
    std::string followPicture() {
        return button("ScrollView_main/Panel_center/Panel_244/Button_guanzhu")
            ->normalPicture()
            .name();
    }
};

TEST_F(MingRenInfoViewTest, WithoutAnOrderIdThePageStaysBlank) {
    logIn(kViewer);
    ASSERT_NE(openShow(""), nullptr);
    EXPECT_EQ(requestCount(Cmd::kFanShowPage), 0);
    EXPECT_FALSE(inPage("Image_tupian")->isVisible());
    EXPECT_FALSE(inPage("Panel_head/Image_jiantou")->isVisible());
    EXPECT_EQ(pageText("Panel_56/Label_songhuashu"), "0");
    EXPECT_EQ(pageText("Panel_center/Panel_neirong/Panel_zengyan/Label_mingren"), "赠言：");
    // With an order id this button fetches the detail again while it is absent, as a later test
    // shows; with an empty one it neither sends nor leaves the page.
    ASSERT_TRUE(press("Button_qingtachuanda"));
    EXPECT_EQ(currentId(), ViewId::MingRenInfoView);
    EXPECT_EQ(requestCount(Cmd::kFanShowPage), 0);
}

TEST_F(MingRenInfoViewTest, TheDetailShowsComposerRequesterGiftWordsAndGivers) {
    logIn(kViewer);
    MingRenInfoView* show = openShow();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(requestMember(Cmd::kFanShowPage, "orderId"), "FS1");
    ASSERT_TRUE(answer(Cmd::kFanShowPage, detail(givers(6), 1)));
    EXPECT_EQ(pageText("Panel_center/Panel_244/Label_xingming"), "安若");
    EXPECT_EQ(pageText("Panel_center/Panel_244/Label_dapeizhe"), "穿搭的达人：");
    EXPECT_EQ(pageText("Panel_center/Panel_244/Label_fensishu"), "10");
    EXPECT_EQ(pageText("Panel_center/Panel_244/Label_goumailiang"), "307");
    EXPECT_EQ(pageText("Panel_center/Panel_neirong/Panel_zengyan/Label_mingren"), "安若的赠言：");
    EXPECT_EQ(pageText("Panel_center/Panel_neirong/Panel_zengyan/Label_zengyanneirong"),
              std::string(26, ' ') + "穿得好看");
    EXPECT_EQ(pageText("Panel_56/Label_name"), "小鹿");
    EXPECT_EQ(pageText("Panel_56/Label_songhuashu"), "12");
    EXPECT_TRUE(inPage("Image_tupian")->isVisible());
    EXPECT_EQ(followPicture(), MingRenInfoView::kFollowingNormal);
    EXPECT_EQ(flowerPicture(), MingRenInfoView::kFlowerNormal);
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(inPage("Panel_head/Image_head_" + std::to_string(i))->isVisible()) << i;
    EXPECT_FALSE(inPage("Panel_head/Image_jiantou")->isVisible()) << "six givers, all shown";

    // A second answer redraws the open page: a seventh giver brings the arrow, and isGuanZhu, back
    // at its default 0, returns the follow picture.
    ASSERT_TRUE(answer(Cmd::kFanShowPage, detail(givers(7))));
    EXPECT_TRUE(inPage("Panel_head/Image_jiantou")->isVisible());
    EXPECT_EQ(followPicture(), MingRenInfoView::kFollowNormal);
}

// The limit counts characters and not bytes, and the 26 leading spaces are not part of the fifty.
TEST_F(MingRenInfoViewTest, GiftWordsAreCutAtFiftyCharacters) {
    const std::string fifty(150, 'x');  // 150 one-byte characters
    std::string chinese;
    // Each of these characters takes 3 bytes in UTF-8, so the 51 make 153 bytes and the first 150
    // bytes are exactly 50 characters.
    for (int i = 0; i < 51; ++i) chinese += "字";
    const std::string indent(26, ' ');
    EXPECT_EQ(MingRenInfoView::giftText(chinese.substr(0, 150)), indent + chinese.substr(0, 150));
    EXPECT_EQ(MingRenInfoView::giftText(chinese), indent + chinese.substr(0, 150));
    EXPECT_EQ(MingRenInfoView::giftText(fifty), indent + fifty.substr(0, 50));
    // The ending decides, with its dot: a bare file name passes, while .gif and a plain jpg do
    // not.
    EXPECT_TRUE(MingRenInfoView::isPictureAddress("http://127.0.0.1:8080/images/a.jpg"));
    EXPECT_TRUE(MingRenInfoView::isPictureAddress("a.png"));
    EXPECT_FALSE(MingRenInfoView::isPictureAddress("http://img.test/a.gif"));
    EXPECT_FALSE(MingRenInfoView::isPictureAddress("jpg"));
}

// Every giver counts, also one not among the six shown; a giver opens the page of his kind.
TEST_F(MingRenInfoViewTest, AViewerAmongTheGiversGivesNoSecondFlower) {
    logIn(kViewer);
    ASSERT_NE(openShow(), nullptr);
    // The first four givers have different kinds, so pictures 1 to 4 below stand for the kinds 1,
    // 2, 3 and 5.
    std::vector<Giver> list = {{58, 1}, {59, 2}, {1001, 3}, {4004, 5}};
    for (int id : {4001, 4002, 4003}) list.push_back({id});
    // Four givers and three more come first, which makes the viewer the eighth, beyond the six
    // pictures.
    list.push_back({kViewer});
    ASSERT_TRUE(answer(Cmd::kFanShowPage, detail(list)));
    EXPECT_EQ(flowerPicture(), MingRenInfoView::kFlowerGivenNormal);
    ASSERT_TRUE(press(button("Panel_56/Button_songhua")));
    EXPECT_EQ(requestCount(Cmd::kGiveFlower), 0);

    struct Row {
        int giver;
        int view;
    };
    const Row rows[] = {
        {1, ViewId::DarenConceptStoreView}, {2, ViewId::ChuanDaView}, {3, ViewId::ChuanDaRijiView}};
    for (const Row& row : rows) {
        ASSERT_NE(openShow(), nullptr);
        ASSERT_TRUE(answer(Cmd::kFanShowPage, detail(list)));
        ASSERT_TRUE(press(inPage("Panel_head/Image_head_" + std::to_string(row.giver))));
        EXPECT_EQ(currentId(), row.view) << row.giver;
    }
    ASSERT_NE(openShow(), nullptr);
    ASSERT_TRUE(answer(Cmd::kFanShowPage, detail(list)));
    ASSERT_TRUE(press(inPage("Panel_head/Image_head_4")));
    EXPECT_EQ(currentId(), ViewId::MingRenInfoView) << "kind 5 opens nothing";
}

TEST_F(MingRenInfoViewTest, AskingBeforeTheDetailCameWaitsForIt) {
    logIn(kViewer);
    ASSERT_NE(openShow(), nullptr);
    // Opening sent the first request; with no detail yet, the press sends a second, and the wish
    // to ask is kept until an answer comes.
    ASSERT_TRUE(press("Button_qingtachuanda"));
    EXPECT_EQ(requestCount(Cmd::kFanShowPage), 2);
    ASSERT_TRUE(answer(Cmd::kFanShowPage, detail({})));
    ASSERT_EQ(currentId(), ViewId::DapeiTableView);
    EXPECT_EQ(current()->value().asInt(), kStylist);
}

TEST_F(MingRenInfoViewTest, FollowsChangeTheCountNeverBelowZero) {
    logIn(kViewer);
    ASSERT_NE(openShow(), nullptr);
    // The viewer already follows and the count is 0, so taking the follow back must stop at 0
    // instead of reaching -1.
    ASSERT_TRUE(answer(Cmd::kFanShowPage, detail({}, 1, 0)));
    ASSERT_TRUE(press(button("ScrollView_main/Panel_center/Panel_244/Button_guanzhu")));
    EXPECT_EQ(requestMember(Cmd::kFollow, "type"), "0");
    EXPECT_EQ(requestMember(Cmd::kFollow, "userId"), "3001");
    ASSERT_TRUE(answer(Cmd::kFollow, success("")));
    EXPECT_EQ(pageText("Panel_center/Panel_244/Label_fensishu"), "0");
    EXPECT_EQ(followPicture(), MingRenInfoView::kFollowNormal);
    ASSERT_TRUE(press(button("ScrollView_main/Panel_center/Panel_244/Button_guanzhu")));
    EXPECT_EQ(requestMember(Cmd::kFollow, "type"), "1");
    // A refused follow leaves the count, and the next press is again a follow: its success brings
    // 0 to 1.
    ASSERT_TRUE(answer(Cmd::kFollow, refusal("关注失败")));
    EXPECT_EQ(pageText("Panel_center/Panel_244/Label_fensishu"), "0");
    ASSERT_TRUE(press(button("ScrollView_main/Panel_center/Panel_244/Button_guanzhu")));
    ASSERT_TRUE(answer(Cmd::kFollow, success("")));
    EXPECT_EQ(pageText("Panel_center/Panel_244/Label_fensishu"), "1");
    EXPECT_EQ(followPicture(), MingRenInfoView::kFollowingNormal);
}

TEST_F(MingRenInfoViewTest, TheFollowButtonIsHiddenOnTheComposersOwnFanShows) {
    struct Row {
        const char* edition;
        int viewer;
        bool follow;
        bool ask;
    };
    // Two conditions hide the follow button: the viewer being the approver, 3001, or the page
    // running in the kMingrenAppDef edition. Of these rows, the ask button is missing in that
    // edition only.
    const Row rows[] = {{kUserAppDef, kViewer, true, true},
                        {kUserAppDef, kStylist, false, true},
                        {kMingrenAppDef, kViewer, false, false}};
    for (const Row& row : rows) {
        APP_DEFINE = row.edition;
        logIn(row.viewer);
        ASSERT_NE(openShow(), nullptr);
        ASSERT_TRUE(answer(Cmd::kFanShowPage, detail({})));
        EXPECT_EQ(widgetAt("ScrollView_main/Panel_center/Panel_244/Button_guanzhu")->isVisible(),
                  row.follow)
            << row.viewer;
        EXPECT_EQ(widgetAt("Button_qingtachuanda")->isVisible(), row.ask) << row.viewer;
        close(ViewId::MingRenInfoView);
    }
}

// The flower answer of another fan show (one given on the page before, say) leaves this one.
TEST_F(MingRenInfoViewTest, OnlyThisFanShowsFlowerAnswerCounts) {
    logIn(kViewer);
    ASSERT_NE(openShow(), nullptr);
    ASSERT_TRUE(answer(Cmd::kFanShowPage, detail({})));
    ASSERT_TRUE(press(button("Panel_56/Button_songhua")));
    // The order id rides on the request as its tag; this is what tells one fan show's answer from
    // another's.
    EXPECT_EQ(lastRequest(Cmd::kGiveFlower)->tag(), "FS1");
    // Code 0 is a refusal, so its flowersCount of 13 is ignored and 12 stays.
    ASSERT_TRUE(answer(Cmd::kGiveFlower, R"({"responseCode":0,"flowersCount":13})"));
    EXPECT_EQ(pageText("Panel_56/Label_songhuashu"), "12");
    // Sent past the page, under another order id. The answer is a success, yet neither its count
    // of 3 nor the given picture may show here.
    NetHttp::getInstance()->sendFlower("FS9", kViewer);
    ASSERT_TRUE(answer(Cmd::kGiveFlower, R"({"responseCode":1,"flowersCount":3})"));
    EXPECT_EQ(pageText("Panel_56/Label_songhuashu"), "12");
    EXPECT_EQ(flowerPicture(), MingRenInfoView::kFlowerNormal);
    ASSERT_TRUE(press(button("Panel_56/Button_songhua")));
    ASSERT_TRUE(answer(Cmd::kGiveFlower, R"({"responseCode":1,"flowersCount":13})"));
    EXPECT_EQ(pageText("Panel_56/Label_songhuashu"), "13");
    EXPECT_EQ(flowerPicture(), MingRenInfoView::kFlowerGivenNormal);
}

// The photo takes its picture's proportions; the page grows by the difference to the layout's
// photo once, however often the picture arrives.
TEST_F(MingRenInfoViewTest, ThePhotoSetsThePageHeightOnce) {
    MingRenInfoView* show = openShow();
    ASSERT_NE(show, nullptr);
    // Height and width are read before the answer, while the layout still has its own sizes.
    const float base = show->scrollView()->getInnerContainerSize().height;
    auto* photo = dynamic_cast<tv::ImageView*>(inPage("Image_tupian"));
    const float width = photo->contentSize().width;
    ASSERT_TRUE(answer(Cmd::kFanShowPage, detail({})));
    completeDownload(kPhoto, 300, 400);
    // A picture of 300 by 400 on a photo 600 wide would give a height of 800.
    const float height = width * 400 / 300;
    EXPECT_FLOAT_EQ(photo->contentSize().height, height);
    // The layout already counts kDesignPhotoHeight for the photo, so the page gains just the
    // difference.
    EXPECT_FLOAT_EQ(show->scrollView()->getInnerContainerSize().height,
                    base + height - MingRenInfoView::kDesignPhotoHeight);
    // The same detail again: the picture is in the cache now and is shown at once.
    ASSERT_TRUE(answer(Cmd::kFanShowPage, detail({})));
    EXPECT_FLOAT_EQ(photo->contentSize().height, height);
    // Adding the difference to the current height instead of the layout's would count it twice
    // here.
    EXPECT_FLOAT_EQ(show->scrollView()->getInnerContainerSize().height,
                    base + height - MingRenInfoView::kDesignPhotoHeight);
}

TEST_F(MingRenInfoViewTest, OverLoopbackAFlowerShowsInTheCountAndAmongTheGivers) {
    useDemoServer();
    logIn(kViewer);
    ASSERT_NE(openShow("FS201506003"), nullptr);
    settle();
    // The count is compared with itself plus one, so the test does not depend on how many flowers
    // the demo data holds.
    const std::string before = pageText("Panel_56/Label_songhuashu");
    ASSERT_TRUE(press(button("Panel_56/Button_songhua")));
    settle();
    EXPECT_EQ(pageText("Panel_56/Label_songhuashu"), std::to_string(std::stoi(before) + 1));
    ASSERT_TRUE(press(inPage("Panel_head/Image_jiantou")));
    settle();
    auto* givers = dynamic_cast<SongHuaListView*>(current());
    ASSERT_NE(givers, nullptr);
    ASSERT_NE(givers->rowOf(kViewer), nullptr);
    EXPECT_EQ(textAt(givers->rowOf(kViewer), "Label_name"), "小雅");
    // A top margin of 0 is the first row's place in the list.
    EXPECT_FLOAT_EQ(givers->rowOf(kViewer)->getLayoutParameter()->margin().top, 0)
        << "the latest giver comes first";
    EXPECT_EQ(receivedMember(Cmd::kFlowerGivers, "pageSize"), "100");
}

}  // namespace
}  // namespace tvtest
