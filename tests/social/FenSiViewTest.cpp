/*
 * Checks the public fan show list: paging in fives, the two-column layout, the sort tabs, the sex
 * menu and the style panel. Opening the view sends the first request without a login, and page()
 * builds the answer, which has to name the sort it belongs to. A change of sort, sex or style
 * empties the list and asks again from 0, while confirming what is already in force sends nothing.
 * Several tests leave requests unanswered on purpose, since they only compare what was asked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PeopleScreenFixture.h"
#include "app/ListMenuExt.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "protocol/Cmd.h"
#include "social/FenSiView.h"

namespace tvtest {
namespace {

// isflowers says whether the viewer has given a flower already, flowers how many the show has.
struct Show {
    std::string orderId;
    int userType = 3;
    int isflowers = 0;
    int flowers = 1;
};

// Sends sort, sex and style back as the server does, so a test can also build an answer to a
// question no longer in force. The leading std::string is needed because two character pointers
// cannot be joined with +.
std::string page(const std::string& sort, int sex, int style, const std::vector<Show>& shows) {
    std::string list;
    for (const Show& show : shows)
        list += std::string(list.empty() ? "" : ",") + R"({"id":1001,"orderId":")" + show.orderId +
                R"(","nick_name":"粉丝","photo":"http://img.test/u.png",)" +
                R"("collocationImageUrl":"http://img.test/o.jpg","flowersCount":)" +
                std::to_string(show.flowers) + R"(,"userType":)" + std::to_string(show.userType) +
                R"(,"approver":3001,"isflowers":)" + std::to_string(show.isflowers) + "}";
    return PeopleScreenFixture::success(R"("sort":")" + sort + R"(","sex":)" + std::to_string(sex) +
                                        R"(,"style":)" + std::to_string(style) +
                                        R"(,"systemTime":"2015-06-02 08:00","fansShowList":[)" +
                                        list + "]");
}

// numbered(6, 2) gives FS6 and FS7 with default fields.
std::vector<Show> numbered(int from, int count) {
    std::vector<Show> shows;
    for (int i = from; i < from + count; ++i) shows.push_back({"FS" + std::to_string(i)});
    return shows;
}

// Three styles whose ids, 1, 4 and 9, differ from their places in the panel, so a mix-up of the
// two would show in the request.
const std::string kStyles = PeopleScreenFixture::success(
    R"("attributeList":[{"id":1,"attribute":"韩系"},{"id":4,"attribute":"通勤"},)"
    R"({"id":9,"attribute":"优雅"}])");

class FenSiViewTest : public PeopleScreenFixture {
protected:
    FenSiView* openList() { return openAs<FenSiView>(ViewId::FenSiView); }
    // Gives sex, style, sort, pageNo and pageSize of the last request, in that order.
    std::string lastAsk() {
        return requestMember(Cmd::kFanShowList, "sex") + " " +
               requestMember(Cmd::kFanShowList, "style") + " " +
               requestMember(Cmd::kFanShowList, "sort") + " " +
               requestMember(Cmd::kFanShowList, "pageNo") + " " +
               requestMember(Cmd::kFanShowList, "pageSize");
    }
    static tv::Margin marginOf(tv::Widget* widget) {
        return widget->getLayoutParameter()->margin();
    }
};

TEST_F(FenSiViewTest, PagesOfFiveCountTheFanShowsShown) {
    FenSiView* list = openList();
    ASSERT_NE(list, nullptr);
    // The defaults are sex 3 and style -1, neither of which narrows the list, with the newest
    // first.
    EXPECT_EQ(lastAsk(), "3 -1 dateDes 0 5");
    // The mark runs ahead of the tiles: it stands at 5 as soon as the first five are asked for,
    // before any answer, and at 10 after the second request.
    EXPECT_EQ(list->requestMark(), 5);
    ASSERT_TRUE(answer(Cmd::kFanShowList, page("dateDes", 3, -1, numbered(1, 5))));
    EXPECT_EQ(textAt("ScrollView_center/Image_time/Label_4"), "2015-06-02 08:00");
    scrollToBottom(list->scrollView());
    EXPECT_EQ(lastAsk(), "3 -1 dateDes 5 5");
    EXPECT_EQ(list->requestMark(), 10);
    // An empty order id, one already shown and an answer to another sort add nothing.
    std::vector<Show> next = numbered(6, 2);
    next.push_back({""});
    next.push_back({"FS3"});
    // This answer comes while the dateDes page is still awaited. It must add nothing, and the
    // right answer after it must still be taken.
    ASSERT_TRUE(answer(Cmd::kFanShowList, page("dateAsc", 3, -1, numbered(20, 5))));
    EXPECT_EQ(list->tileCount(), 5);
    ASSERT_TRUE(answer(Cmd::kFanShowList, page("dateDes", 3, -1, next)));
    // Of the four entries in next only FS6 and FS7 count, so five tiles become seven.
    EXPECT_EQ(list->tileCount(), 7);
}

TEST_F(FenSiViewTest, TilesStandInTwoColumnsUnderTheTimeBadge) {
    FenSiView* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(answer(Cmd::kFanShowList,
                       page("dateDes", 3, -1, {{"FS1", 2, 0, 4}, {"FS2", 0, 1, 6}, {"FS3"}})));
    tv::Widget* first = list->tileOf("FS1");
    ASSERT_NE(first, nullptr);
    const tv::Size size = first->contentSize();
    EXPECT_EQ(marginOf(first), tv::Margin(20, 20, 0, 0));
    // The right column starts one tile width plus two gaps of 20 from the left edge, and 104 lower
    // than the left one: 20 + 104 = 124.
    EXPECT_EQ(marginOf(list->tileOf("FS2")), tv::Margin(size.width + 40, 124, 0, 0));
    EXPECT_EQ(marginOf(list->tileOf("FS3")), tv::Margin(20, size.height + 40, 0, 0));
    // The height follows the left column, which holds FS1 and FS3, each with a gap of 20, plus a
    // fixed 309.
    EXPECT_FLOAT_EQ(list->scrollView()->getInnerContainerSize().height,
                    2 * (size.height + 20) + 309);

    // The photo is named after its fan show.
    EXPECT_EQ(pictureAt(first, "FS1/Image_76"), "star.png");
    EXPECT_EQ(pictureAt(list->tileOf("FS2"), "FS2/Image_76"), "fans.png")
        << "an unknown kind keeps the layout's badge";
    EXPECT_EQ(pictureAt(list->tileOf("FS2"), "Panel_77/Image_80"), FenSiView::kFlowerGiven);
    // A flower given earlier shows as given and takes no touch.
    EXPECT_FALSE(findWidget(list->tileOf("FS2"), "Panel_77/Image_80")->isTouchEnabled());
    EXPECT_EQ(pictureAt(first, "Panel_77/Image_80"), FenSiView::kFlowerOpen);
    EXPECT_EQ(textAt(list->tileOf("FS2"), "Panel_77/Label_num"), "6");

    ASSERT_TRUE(press(findWidget(first, "Panel_77/Image_78")));
    ASSERT_EQ(currentId(), ViewId::ChuanDaRijiView);
    // The diary list opens for the fan show's id, 1001, and not for its approver, 3001.
    EXPECT_EQ(current()->value().asInt(), 1001);
}

TEST_F(FenSiViewTest, SortTabsFlipAndStartTheListAgain) {
    FenSiView* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(answer(Cmd::kFanShowList, page("dateDes", 3, -1, numbered(1, 5))));
    // Tapping the tab in force flips its direction; tapping the other one starts it at its
    // descending order. The view opens on dateDes, so the very first tap already flips it to
    // dateAsc.
    const std::vector<std::pair<const char*, const char*>> taps = {
        {"Label_25_2", "dateAsc"},   {"Label_25_2", "dateDes"},  {"Label_25_2", "dateAsc"},
        {"Label_25_3", "renqiHigt"}, {"Label_25_3", "renqiLow"}, {"Label_25_2", "dateDes"}};
    for (const auto& [tab, sort] : taps) {
        ASSERT_TRUE(press(std::string("Panel_caidan/") + tab));
        EXPECT_EQ(lastAsk(), std::string("3 -1 ") + sort + " 0 5") << tab;
        // No answer is given in this loop, so the count shows that the old tiles go when the tab
        // is tapped, not when the new page arrives.
        EXPECT_EQ(list->tileCount(), 0);
        EXPECT_NE(findWidget(list->scrollView(), "Image_time"), nullptr) << "the badge stays";
    }
    // The last tap of the loop left the date order in force, so this one starts popularity at its
    // highest; the arrow of the tab left behind goes idle.
    ASSERT_TRUE(press("Panel_caidan/Label_25_3"));
    EXPECT_EQ(pictureAt("Panel_caidan/Label_25_3/Image_1"), FenSiView::kArrowFirst);
    EXPECT_EQ(pictureAt("Panel_caidan/Label_25_2/Image_1"), FenSiView::kArrowIdle);

    const int asked = requestCount(Cmd::kFanShowList);
    ListMenuExt* sexes = list->sexMenu();
    ASSERT_TRUE(press(sexes->target()));
    ASSERT_TRUE(press(sexes->cells()[0]));
    EXPECT_EQ(requestCount(Cmd::kFanShowList), asked) << "the sex in force asks nothing";
    ASSERT_TRUE(press(sexes->target()));
    // An option's place is not its value: the first option stands for sex 3, the third for 1. The
    // popularity order chosen before stays in the request.
    ASSERT_TRUE(press(sexes->cells()[2]));
    EXPECT_EQ(lastAsk(), "1 -1 renqiHigt 0 5");
}

TEST_F(FenSiViewTest, OneStyleAtATimeFromThePanel) {
    FenSiView* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(answer(Cmd::kStyles, kStyles));
    ASSERT_EQ(list->chips().size(), 3u);
    EXPECT_FALSE(widgetAt("Panel_fengge/Image_4")->isVisible()) << "no fourth style";
    ASSERT_TRUE(press("Panel_caidan/Label_25_1"));
    EXPECT_TRUE(widgetAt("Panel_fengge")->isVisible());
    // While the panel is open the sort tabs take no touches, so the list cannot be sorted under
    // it; closing the panel frees them.
    EXPECT_FALSE(widgetAt("Panel_caidan/Label_25_2")->isTouchEnabled());
    ASSERT_TRUE(press("Panel_fengge/Image_1"));
    // Pressing a second chip moves the selection instead of adding to it.
    ASSERT_TRUE(press("Panel_fengge/Image_2"));
    EXPECT_FALSE(list->chips()[0].selected);
    EXPECT_TRUE(list->chips()[1].selected);
    EXPECT_EQ(pictureAt("Panel_fengge/Image_2"), FenSiView::kChipSelected);
    ASSERT_TRUE(press("Panel_fengge/Label_finish"));
    EXPECT_FALSE(widgetAt("Panel_fengge")->isVisible());
    EXPECT_TRUE(widgetAt("Panel_caidan/Label_25_2")->isTouchEnabled());
    // Image_2 is the second chip, whose style id is 4; its name takes the place of the menu text.
    EXPECT_EQ(lastAsk(), "3 4 dateDes 0 5");
    EXPECT_EQ(textAt("Panel_caidan/Label_25_1"), "通勤");

    // The panel opens on the style in force: applying it untouched asks nothing.
    const int asked = requestCount(Cmd::kFanShowList);
    ASSERT_TRUE(press("Panel_caidan/Label_25_1"));
    EXPECT_TRUE(list->chips()[1].selected);
    // The pending style is what the panel would apply. It starts from the style in force, which is
    // why finishing untouched finds no difference and sends nothing.
    EXPECT_EQ(list->pendingStyle(), 4);
    ASSERT_TRUE(press("Panel_fengge/Label_finish"));
    EXPECT_EQ(requestCount(Cmd::kFanShowList), asked);
    // Choosing one and taking it back again, then cancelling, changes nothing either.
    ASSERT_TRUE(press("Panel_caidan/Label_25_1"));
    ASSERT_TRUE(press("Panel_fengge/Image_3"));
    // Cancelling drops the pending choice of style 9, so the list stays on 4.
    ASSERT_TRUE(press("Panel_fengge/Label_quxiao"));
    EXPECT_EQ(requestCount(Cmd::kFanShowList), asked);
    EXPECT_EQ(list->style(), 4);
    // Taking the chip in force back asks for every style.
    ASSERT_TRUE(press("Panel_caidan/Label_25_1"));
    // Pressing the selected chip clears it, which leaves -1, and the menu gets its general text
    // back.
    ASSERT_TRUE(press("Panel_fengge/Image_2"));
    ASSERT_TRUE(press("Panel_fengge/Label_finish"));
    EXPECT_EQ(lastAsk(), "3 -1 dateDes 0 5");
    EXPECT_EQ(textAt("Panel_caidan/Label_25_1"), FenSiView::kStyleMenuText);
}

TEST_F(FenSiViewTest, OverLoopbackEveryFanShowPagesInAndSortsBothWays) {
    useDemoServer();
    FenSiView* list = openList();
    ASSERT_NE(list, nullptr);
    settle();
    // The first tap on this tab sorts by most flowers, so the pages collected below arrive in
    // falling order.
    ASSERT_TRUE(press("Panel_caidan/Label_25_3"));
    settle();
    const auto flowerCounts = [&] {
        std::vector<std::pair<float, int>> tiles;
        for (tv::Node* child : list->scrollView()->getInnerContainer()->children()) {
            auto* tile = dynamic_cast<tv::Widget*>(child);
            if (!tile || tile->name() == "Image_time") continue;
            // The key puts both columns on one scale. With a left margin of 340, a right tile at
            // top 124 gets 124 - 104 + 0.34 = 20.34, just after its left neighbour at top 20 with
            // 20.02. The division keeps the margin's share too small to reach the next row.
            const tv::Margin place = tile->getLayoutParameter()->margin();
            // Row by row, left before right.
            tiles.emplace_back(place.top - (place.left > 20 ? 104 : 0) + place.left / 1000,
                               std::stoi(textAt(tile, "Panel_77/Label_num")));
        }
        std::sort(tiles.begin(), tiles.end());
        std::vector<int> counts;
        for (const auto& [order, count] : tiles) counts.push_back(count);
        return counts;
    };
    // Sixty fan shows are twelve pages of five, and the first is already there, so eleven turns
    // are enough; the turns left over must add nothing.
    for (int turn = 0; turn < 14; ++turn) {
        scrollToBottom(list->scrollView());
        settle();
    }
    EXPECT_EQ(list->tileCount(), 60);
    const std::vector<int> most = flowerCounts();
    // Read backwards the counts must rise, which means they fall from the top of the list; equal
    // neighbours are allowed.
    EXPECT_TRUE(std::is_sorted(most.rbegin(), most.rend()));
    ASSERT_TRUE(press("Panel_caidan/Label_25_3"));
    settle();
    const std::vector<int> fewest = flowerCounts();
    // Flipping the order starts again with one page, so only five tiles are there to compare.
    EXPECT_EQ(fewest.size(), 5u);
    EXPECT_TRUE(std::is_sorted(fewest.begin(), fewest.end()));
    EXPECT_EQ(receivedMember(Cmd::kFanShowList, "sort"), "renqiLow");
}

}  // namespace
}  // namespace tvtest
