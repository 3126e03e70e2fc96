/*
 * Checks the fan management list: its sort menus, two-column tiles, paging and the pin button on
 * each tile. A test logs in as the owner and opens the view, which asks for its first page at
 * once; page() then builds the answer, or the demo server gives it. Choosing another order or
 * having a pin accepted empties the list and asks again from the start, so tiles must be looked up
 * again by order id after each answer. The fixture's helpers read the last request sent, so they
 * are called right after the action they check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PeopleScreenFixture.h"
#include "app/AppConfig.h"
#include "app/BottomNavView.h"
#include "app/ListMenuExt.h"
#include "app/ViewManger.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "protocol/Cmd.h"
#include "social/FansManagerView.h"

namespace tvtest {
namespace {

constexpr int kOwner = 58;

// The fields of a fan show that the tests vary; page() fills in the others with fixed values.
struct Show {
    std::string orderId;
    bool pinned = false;
    int userType = 3;
};

// Builds a successful answer for one sort order. A pinned show is told apart only by its sortTime,
// which is empty for the others. The sort goes back in the answer because the view drops a page
// whose sort is not the one in force.
std::string page(int sort, const std::vector<Show>& shows) {
    std::string list;
    for (const Show& show : shows)
        list += std::string(list.empty() ? "" : ",") + R"({"orderId":")" + show.orderId +
                R"(","applyer":1001,"nick_name":"粉丝","photo":"http://img.test/u.png",)"
                R"("collocationImageUrl":"http://img.test/o.jpg","flowersCount":3,)"
                R"("date":"2015-05-28","userType":)" +
                std::to_string(show.userType) + R"(,"sortTime":")" +
                (show.pinned ? "2015-06-01 09:00" : "") + R"(","isflowers":0})";
    return PeopleScreenFixture::success(R"("sort":)" + std::to_string(sort) +
                                        R"(,"systemTime":"2015-06-01 10:30","fansShowList":[)" +
                                        list + "]");
}

// numbered(1, 10) gives FS1 to FS10, unpinned and of userType 3, which is one full page.
std::vector<Show> numbered(int from, int count) {
    std::vector<Show> shows;
    for (int i = from; i < from + count; ++i) shows.push_back({"FS" + std::to_string(i)});
    return shows;
}

class FansManagerViewTest : public PeopleScreenFixture {
protected:
    FansManagerView* openShows() { return openAs<FansManagerView>(ViewId::FansManagerView); }
    // Opens the menu by its target, then presses the option, counted from 0. A failed ASSERT here
    // leaves only this helper, not the test that called it.
    void choose(ListMenuExt* menu, int option) {
        ASSERT_TRUE(press(menu->target()));
        ASSERT_TRUE(press(menu->cells().at(static_cast<size_t>(option))));
    }
    // Gives sort, pageNo and pageSize of the last request, as in "0 10 10".
    std::string lastAsk() {
        return requestMember(Cmd::kFansManagement, "sort") + " " +
               requestMember(Cmd::kFansManagement, "pageNo") + " " +
               requestMember(Cmd::kFansManagement, "pageSize");
    }
    tv::Button* pinOf(FansManagerView* view, const std::string& orderId) {
        return dynamic_cast<tv::Button*>(findWidget(view->tileOf(orderId), "Button_51"));
    }
    // The last fan show of the list that is not pinned.
    std::string lastUnpinned(FansManagerView* view) {
        // Stays empty when every tile is pinned. The time badge lives in the same container, so it
        // is ruled out by name before its pin would be looked up.
        std::string unpinned;
        for (tv::Node* child : view->scrollView()->getInnerContainer()->children()) {
            auto* tile = dynamic_cast<tv::Widget*>(child);
            if (tile && tile->name() != "Image_time" &&
                pinOf(view, tile->name())->titleText() == FansManagerView::kPinTitle)
                unpinned = tile->name();
        }
        return unpinned;
    }
    // Scrolls the list to the tile, then taps its pin.
    bool pressPin(FansManagerView* view, const std::string& orderId) {
        tv::ScrollView* list = view->scrollView();
        // The way the list can scroll is the content height less the visible height; it is zero or
        // less when everything fits, and then the list stays at the top. Otherwise top / room is
        // the share that brings the tile to the upper edge: with a room of 400 and a top of 100,
        // 25 percent. Tiles on the last screenful would give more than 100, so the value is
        // capped.
        const float room = list->getInnerContainerSize().height - list->contentSize().height;
        const float top = view->tileOf(orderId)->getLayoutParameter()->margin().top;
        list->jumpToPercentVertical(room > 0 ? std::min(100.0f, top / room * 100) : 0);
        return press(pinOf(view, orderId));
    }
};

TEST_F(FansManagerViewTest, SortChoicesReloadTheListFromItsStart) {
    logIn(kOwner);
    FansManagerView* view = openShows();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(lastAsk(), "0 0 10");
    EXPECT_EQ(requestMember(Cmd::kFansManagement, "userId"), "58");
    ASSERT_TRUE(answer(Cmd::kFansManagement, page(0, numbered(1, 10))));
    EXPECT_EQ(textAt("ScrollView_center/Image_time/Label_4"), "2015-06-01 10:30");
    scrollToBottom(view->scrollView());
    // pageNo is the number of fan shows already there, not a page index: after ten tiles it is 10.
    EXPECT_EQ(lastAsk(), "0 10 10");

    // Time option 0 is sort 0, the order the view opens with, so choosing it must leave the
    // request count as it is.
    const int asked = requestCount(Cmd::kFansManagement);
    choose(view->timeMenu(), 0);
    EXPECT_EQ(requestCount(Cmd::kFansManagement), asked) << "the order in force asks nothing";
    choose(view->popularityMenu(), 0);
    // The popularity menu's first option is sort 2, and the offset falls back from 10 to 0.
    EXPECT_EQ(lastAsk(), "2 0 10");
    EXPECT_EQ(view->tileCount(), 0);
    EXPECT_NE(findWidget(view->scrollView(), "Image_time"), nullptr) << "the badge stays";
    EXPECT_EQ(textAt("Panel_caidan/Panel_renqi/Label_1"), "人气排序") << "the label keeps its text";
    ASSERT_TRUE(answer(Cmd::kFansManagement, page(0, numbered(1, 3))));
    EXPECT_EQ(view->tileCount(), 0) << "a page of the order left comes too late";
    choose(view->popularityMenu(), 1);
    choose(view->timeMenu(), 1);
    // The time menu's second option is sort 1. It is asked for although the popularity request
    // before it has no answer yet.
    EXPECT_EQ(lastAsk(), "1 0 10");
}

TEST_F(FansManagerViewTest, TilesShowTheirPinAndStandInTwoColumns) {
    logIn(kOwner);
    FansManagerView* view = openShows();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(answer(Cmd::kFansManagement,
                       page(0, {{"FS1", true, 2}, {"FS2"}, {"FS3"}, {"FS4"}, {"FS1"}})));
    // FS1 comes twice and gives one tile. The first copy wins: the second is unpinned and of
    // userType 3, while the tile below shows the unpin title and the star.
    EXPECT_EQ(view->tileCount(), 4);
    const float h = view->tileOf("FS1")->contentSize().height;
    // The left column starts at 20 and the right one 124 lower, at 144. The next row adds the tile
    // height h and a gap of 20 to each, which gives h + 40 and h + 164.
    const float tops[] = {20, 144, h + 40, h + 164};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(
            view->tileOf("FS" + std::to_string(i + 1))->getLayoutParameter()->margin().top,
            tops[i]);
    // The column height counts the tiles alone, FS1 and FS3, without the gaps between them.
    EXPECT_FLOAT_EQ(view->leftColumnHeight(), 2 * h);
    EXPECT_FLOAT_EQ(view->scrollView()->getInnerContainerSize().height, 2 * h + 320);
    EXPECT_EQ(pinOf(view, "FS1")->titleText(), FansManagerView::kUnpinTitle);
    EXPECT_EQ(pinOf(view, "FS2")->titleText(), FansManagerView::kPinTitle);
    EXPECT_EQ(pictureAt(view->tileOf("FS1"), "FS1/Image_76"), "star.png");
    EXPECT_EQ(textAt(view->tileOf("FS1"), "Panel_77/Label_time"), "2015-05-28");

    ASSERT_TRUE(press(pinOf(view, "FS2")));
    EXPECT_EQ(requestMember(Cmd::kPlaceFanOnTop, "orderId"), "FS2");
    // The sort member of this command is the wanted state: 1 pins and 0 takes the pin off.
    EXPECT_EQ(requestMember(Cmd::kPlaceFanOnTop, "sort"), "1");
    ASSERT_TRUE(press(pinOf(view, "FS1")));
    EXPECT_EQ(requestMember(Cmd::kPlaceFanOnTop, "sort"), "0");
}

TEST_F(FansManagerViewTest, APinReloadsTheListOrShowsTheNotice) {
    logIn(kOwner);
    FansManagerView* view = openShows();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(answer(Cmd::kFansManagement, page(0, numbered(1, 10))));
    // FS9 stands in the fifth row, so the list is scrolled down before its pin is pressed. The
    // scroll also asks for the page at 10, so the "0 0 10" further down can only come from the
    // reload.
    scrollToBottom(view->scrollView());
    ASSERT_TRUE(press(pinOf(view, "FS9")));
    // A res of 0 is a refusal inside a successful answer: it shows the notice and leaves the list
    // alone, whereas 1 starts the reload.
    ASSERT_TRUE(answer(Cmd::kPlaceFanOnTop, success(R"("res":0)")));
    EXPECT_TRUE(view->tipPanel()->isVisible());
    EXPECT_EQ(view->tileCount(), 10) << "no reload";
    EXPECT_EQ(pinOf(view, "FS9")->titleText(), FansManagerView::kPinTitle);
    ASSERT_TRUE(press("Panel_main2/Panel_tishi/Image_2/Label_2"));
    EXPECT_FALSE(view->tipPanel()->isVisible());

    ASSERT_TRUE(press(pinOf(view, "FS9")));
    ASSERT_TRUE(answer(Cmd::kPlaceFanOnTop, success(R"("res":1)")));
    EXPECT_EQ(lastAsk(), "0 0 10");
    EXPECT_EQ(view->tileCount(), 0);
    // With y pointing up, the container is at its top when y equals the visible height less the
    // content height: for 800 and 1200 that is -400.
    EXPECT_FLOAT_EQ(view->scrollView()->getInnerContainerPosition().y,
                    view->scrollView()->contentSize().height -
                        view->scrollView()->getInnerContainerSize().height)
        << "back at the top";
}

TEST_F(FansManagerViewTest, TheCelebrityEditionShowsItsBarOnTheFansTab) {
    // Has to be set before the view opens, because opening the view is what brings up the bar;
    // closing the view takes it away again.
    useMingrenEdition();
    logIn(kOwner);
    ASSERT_NE(openShows(), nullptr);
    auto* bar =
        dynamic_cast<BottomNavView*>(ViewManger::getInstance()->getMenu(ViewId::BottomNavView));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->currPage(), FansManagerView::kFansTab);
    close(ViewId::FansManagerView);
    EXPECT_EQ(ViewManger::getInstance()->getMenu(ViewId::BottomNavView), nullptr);
}

TEST_F(FansManagerViewTest, OverLoopbackAPinMovesTheFanShowToTheTopAndBack) {
    useDemoServer();
    logIn(kOwner);
    FansManagerView* view = openShows();
    ASSERT_NE(view, nullptr);
    settle();
    // The first page holds ten fan shows, so the remaining four have to be scrolled in before the
    // count.
    scrollToBottom(view->scrollView());
    settle();
    ASSERT_EQ(view->tileCount(), 14);
    // Finds the tile at a top margin of 20, the first place of the left column; the right column
    // starts lower, so its first tile cannot match. The tile is searched for anew on each call
    // because a pin rebuilds the list.
    const auto firstShow = [&] {
        tv::Widget* first = nullptr;
        for (tv::Node* child : view->scrollView()->getInnerContainer()->children()) {
            auto* tile = dynamic_cast<tv::Widget*>(child);
            if (tile && tile->name() != "Image_time" &&
                tile->getLayoutParameter()->margin().top == 20)
                first = tile;
        }
        return first ? first->name() : "";
    };
    // The last fan show of the newest-first list, pinned, leads it.
    tv::Widget* last = nullptr;
    // The largest top margin marks the end of the list; -1 lies below any margin, so the first
    // tile is always taken.
    float lowest = -1;
    for (tv::Node* child : view->scrollView()->getInnerContainer()->children()) {
        auto* tile = dynamic_cast<tv::Widget*>(child);
        if (!tile || tile->name() == "Image_time") continue;
        if (tile->getLayoutParameter()->margin().top > lowest) {
            lowest = tile->getLayoutParameter()->margin().top;
            last = tile;
        }
    }
    ASSERT_NE(last, nullptr);
    // The name is copied because the tile does not outlast the reload that the pin causes.
    const std::string pinned = last->name();
    ASSERT_TRUE(pressPin(view, pinned));
    settle();
    EXPECT_EQ(firstShow(), pinned);
    EXPECT_EQ(pinOf(view, pinned)->titleText(), FansManagerView::kUnpinTitle);
    ASSERT_TRUE(pressPin(view, pinned));
    settle();
    EXPECT_NE(firstShow(), pinned);
    // Three pinned is the most (one was pinned at the start): the fourth shows the notice.
    for (int pin = 2; pin <= 4; ++pin) {
        // An accepted pin reloads only the first page, so the rest is scrolled in again before
        // lastUnpinned looks for the end of the list.
        scrollToBottom(view->scrollView());
        settle();
        ASSERT_TRUE(pressPin(view, lastUnpinned(view)));
        settle();
        EXPECT_EQ(view->tipPanel()->isVisible(), pin == 4) << pin;
    }
}

}  // namespace
}  // namespace tvtest
