/*
 * Tests of the celebrity list: the request its menus and sort tabs build, the rows an answer
 * makes, the sort by index letter and the scrolling. Most tests open the screen, answer
 * kCelebrities by hand with JSON from starList() and inspect the widgets. The sort is also run
 * directly on records, and one test goes through the demo server, where settle() takes the place
 * of the manual answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PeopleScreenFixture.h"
#include "app/ListMenuExt.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "protocol/Cmd.h"
#include "protocol/StarListVo.h"
#include "social/StarListView.h"

namespace tvtest {
namespace {

struct Star {
    int id;
    std::string letter;
};

// Only the id and the letter differ between entries; the other values are shared, so a test can
// expect the same price text on whichever row it looks at.
std::string starList(const std::vector<Star>& stars) {
    std::string list;
    for (const Star& star : stars) {
        list += std::string(list.empty() ? "" : ",") + R"({"id":)" + std::to_string(star.id) +
                R"(,"nick_name":"名人)" + std::to_string(star.id) + R"(","name_PY":")" +
                star.letter + R"(","sex":1,"fansCount":10,"buyCount":2,"price":99.9,)" +
                R"("slogan":"口号","photo":"http://img.test/s.png"})";
    }
    return PeopleScreenFixture::success(R"("starList":[)" + list + "]");
}

// The id is the place in the input, so the ids after a sort tell where each record came from, even
// among equal letters.
StarListHandler::StarList records(const std::vector<std::string>& letters) {
    StarListHandler::StarList list;
    for (size_t i = 0; i < letters.size(); ++i) {
        auto star = std::make_unique<StarListVo>();
        star->name_PY = letters[i];
        star->id = static_cast<int>(i);
        list.push_back(std::move(star));
    }
    return list;
}

class StarListViewTest : public PeopleScreenFixture {
protected:
    StarListView* openList() { return openAs<StarListView>(ViewId::StarListView); }
    // Joins region, sex and order of the last request with bars. An empty first part, as in
    // "|-1|fansCount", means the region was sent empty.
    std::string lastAsk() {
        return requestMember(Cmd::kCelebrities, "condition") + "|" +
               requestMember(Cmd::kCelebrities, "sex") + "|" +
               requestMember(Cmd::kCelebrities, "sortType");
    }
    // Goes through the menu as a user does: the first press opens it, the second takes the cell.
    // The option counts from 0. A failed ASSERT leaves only this helper, so the test itself runs
    // on.
    void choose(ListMenuExt* menu, int option) {
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(press(menu->target()));
        ASSERT_TRUE(press(menu->cells().at(static_cast<size_t>(option))));
    }
    // Reads the order off the screen, not off the data: rows are sorted by their top margin, and
    // the action tag gives the celebrity's id. The order in which shownRows() returns them
    // therefore doesn't matter.
    std::vector<int> shownIds(StarListView* list) {
        std::vector<std::pair<float, int>> rows;
        for (tv::Widget* row : list->shownRows())
            rows.emplace_back(row->getLayoutParameter()->margin().top, row->actionTag());
        std::sort(rows.begin(), rows.end());
        std::vector<int> ids;
        for (const auto& [top, id] : rows) ids.push_back(id);
        return ids;
    }
};

TEST_F(StarListViewTest, ChoicesAndSortTabsMakeTheRequest) {
    StarListView* list = openList();
    ASSERT_NE(list, nullptr);
    // Opening the screen has already sent a request, before anything is chosen.
    EXPECT_EQ(lastAsk(), "|-1|fansCount");
    EXPECT_EQ(requestMember(Cmd::kCelebrities, "name"), "");
    choose(list->areaMenu(), 3);
    EXPECT_EQ(lastAsk(), "104|-1|fansCount");
    choose(list->sexMenu(), 2);
    // The region chosen before is kept when the sex changes. Option 2 sends 1 and, further down,
    // option 1 sends 0, so the value is one less than the option.
    EXPECT_EQ(lastAsk(), "104|1|fansCount");
    EXPECT_EQ(textAt("Panel_caidan/Label_25_0"), "欧美");
    choose(list->areaMenu(), 0);
    EXPECT_EQ(lastAsk(), "0|1|fansCount") << "all regions is 0, not nothing";

    // Fans tab: down, up, down; a purchases tap in between makes the next one down again.
    const std::vector<std::pair<const char*, std::string>> taps = {
        {"Label_25_2", "fansCountDesc"}, {"Label_25_2", "fansCountAsc"},
        {"Label_25_2", "fansCountDesc"}, {"Label_25_3", "buyCountDesc"},
        {"Label_25_3", "buyCountAsc"},   {"Label_25_2", "fansCountDesc"}};
    // Each tap must send a request of its own, as the check reads the last one. The fourth tap
    // changes tabs and the sixth changes back, and both start with the descending order again.
    for (const auto& [tab, sort] : taps) {
        ASSERT_TRUE(press(std::string("Panel_caidan/") + tab));
        EXPECT_EQ(requestMember(Cmd::kCelebrities, "sortType"), sort) << tab;
    }
    // The last tap on the fans tab asked for the descending order and the last on purchases for
    // the ascending one, which is what the two arrows still show.
    EXPECT_EQ(pictureAt("Panel_caidan/Label_25_2/Image_1"), StarListView::kArrowDown);
    EXPECT_EQ(pictureAt("Panel_caidan/Label_25_3/Image_1"), StarListView::kArrowUp)
        << "the other tab's arrow is left as it was";
    choose(list->sexMenu(), 1);
    EXPECT_EQ(lastAsk(), "0|0|fansCount") << "a new choice asks in the first order again";
}

TEST_F(StarListViewTest, EachAnswerReplacesTheRowsAndARowOpensTheCelebrity) {
    StarListView* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(answer(Cmd::kCelebrities, starList({{1, "b"}, {2, "A"}, {3, "c"}})));
    // Rows stand in the order of the answer, here b, a, c: nothing is sorted by letter until a
    // letter is pressed.
    EXPECT_EQ(shownIds(list), (std::vector<int>{1, 2, 3}));
    // The answer held "A"; the letter is stored in lower case.
    EXPECT_EQ(list->list()[1]->name_PY, "a");
    tv::Widget* second = list->rowOf(2);
    EXPECT_EQ(textAt(second, "Label_name"), "名人2");
    // The price 99.9 is cut to 99, not rounded to 100.
    EXPECT_EQ(textAt(second, "Label_jiage"), "99");
    EXPECT_FLOAT_EQ(second->getLayoutParameter()->margin().top, 182);
    EXPECT_FLOAT_EQ(findWidget(second, "Image_line")->contentSize().height, 4);
    // Three rows fit: the list keeps its own height.
    EXPECT_EQ(list->scrollView()->getInnerContainerSize(), list->scrollView()->contentSize());

    ASSERT_TRUE(answer(Cmd::kCelebrities, starList({{7, "z"}})));
    EXPECT_EQ(shownIds(list), std::vector<int>{7});
    ASSERT_TRUE(answer(Cmd::kCelebrities, refusal()));
    EXPECT_EQ(shownIds(list), std::vector<int>{7}) << "a refused answer changes nothing";
    ASSERT_TRUE(press(list->rowOf(7)));
    ASSERT_EQ(currentId(), ViewId::ChuanDaView);
    EXPECT_EQ(current()->value().asInt(), 7);
}

// The lengths 20, 21 and 57 take the sort through short and longer lists. Letters advance by 7
// modulo 26, and two of every three get an "x": the first keys are a, hx, ox, v. Past 26 records
// letters come round again, so "a" meets "ax" and the whole key has to count.
TEST_F(StarListViewTest, TheSortOrdersByIndexLetterThroughBothPaths) {
    for (size_t count : {size_t{20}, size_t{21}, size_t{57}}) {
        SCOPED_TRACE(count);
        std::vector<std::string> letters;
        for (size_t i = 0; i < count; ++i)
            letters.push_back(std::string(1, static_cast<char>('a' + (i * 7) % 26)) +
                              (i % 3 == 0 ? "" : "x"));
        StarListHandler::StarList list = records(letters);
        StarListView::sortByLetter(list);
        ASSERT_EQ(list.size(), count);
        for (size_t i = 1; i < list.size(); ++i)
            EXPECT_LE(list[i - 1]->name_PY, list[i]->name_PY) << i;
    }
    // The empty key comes first, then the two "a" records 1 and 3 in their input order, then "b",
    // which was record 0.
    StarListHandler::StarList small = records({"b", "a", "", "a"});
    StarListView::sortByLetter(small);
    std::vector<int> ids;
    for (const auto& star : small) ids.push_back(star->id);
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 3, 0})) << "equal keys keep their order in short runs";
}

TEST_F(StarListViewTest, ALetterSortsTheRowsAndScrollsToItsFirst) {
    StarListView* list = openList();
    ASSERT_NE(list, nullptr);
    std::vector<Star> stars;
    const char* letters = "cbadbcbaeffghij";  // "c" twice, at sorted places 5 and 6
    // Ids are 100 plus the place in the string, so the two "c" are 100 and 105 and the first "a"
    // is 102.
    for (int i = 0; letters[i]; ++i) stars.push_back({100 + i, std::string(1, letters[i])});
    ASSERT_TRUE(answer(Cmd::kCelebrities, starList(stars)));
    tv::ScrollView* page = list->scrollView();
    const float inner = page->getInnerContainerSize().height;
    ASSERT_FLOAT_EQ(inner, 182.0f * 15);

    ASSERT_TRUE(press("Panel_zimu/c"));
    // The scroll is given time to run before the position is read.
    stepFor(0.6f);
    const std::vector<int> shown = shownIds(list);
    EXPECT_EQ(shown.front(), 102) << "the first a";
    EXPECT_EQ(shown[5], 100) << "the first c";
    EXPECT_EQ(shown[6], 105) << "the second c";
    // The first "c" is at place 5, so its top is 5 * 182 = 910. The percentage is taken of the
    // distance the list can move, not of its whole height.
    const float percent = 910.0f / (inner - page->contentSize().height) * 100;
    // The inner position is negative at the start of the list and rises to 0 at its end. The
    // expected value below works out as top + 910.
    const float top = page->contentSize().height - inner;
    EXPECT_NEAR(page->getInnerContainerPosition().y, top * (1 - percent / 100), 0.5f);
    EXPECT_EQ(textAt("Panel_zimu/c"), "C");

    // A letter no celebrity has re-sorts in place.
    const tv::Vec2 before = page->getInnerContainerPosition();
    ASSERT_TRUE(press("Panel_zimu/z"));
    stepFor(0.6f);
    EXPECT_EQ(page->getInnerContainerPosition(), before);
}

TEST_F(StarListViewTest, WithFewRowsALetterOnlySorts) {
    StarListView* list = openList();
    ASSERT_NE(list, nullptr);
    // Two rows need no scrolling, so pressing "b" may reorder them but must not move the list,
    // although "b" ends up second.
    ASSERT_TRUE(answer(Cmd::kCelebrities, starList({{1, "b"}, {2, "a"}})));
    const tv::Vec2 before = list->scrollView()->getInnerContainerPosition();
    ASSERT_TRUE(press("Panel_zimu/b"));
    stepFor(0.6f);
    EXPECT_EQ(shownIds(list), (std::vector<int>{2, 1}));
    EXPECT_EQ(list->scrollView()->getInnerContainerPosition(), before);
}

TEST_F(StarListViewTest, TheBackToTopButtonShowsOnceTheListMovedDown) {
    StarListView* list = openList();
    ASSERT_NE(list, nullptr);
    std::vector<Star> stars;
    for (int i = 0; i < 12; ++i) stars.push_back({i, "a"});
    ASSERT_TRUE(answer(Cmd::kCelebrities, starList(stars)));
    tv::ScrollView* page = list->scrollView();
    const float top = page->contentSize().height - page->getInnerContainerSize().height;
    struct Row {
        float y;
        bool visible;
    };
    // Inner positions in pairs close to each other: the button is hidden at top + 15 and at -55,
    // and shown at top + 21 and at -54.
    const Row rows[] = {{top + 15, false}, {top + 21, true}, {-55, false}, {-54, true}};
    for (const Row& row : rows) {
        // Each case starts from the top again, because the drag distance is measured from there.
        page->jumpToTop();
        dragList(page, row.y - top);
        ASSERT_FLOAT_EQ(page->getInnerContainerPosition().y, row.y);
        EXPECT_EQ(list->topButton()->isVisible(), row.visible) << row.y;
    }
}

TEST_F(StarListViewTest, OverLoopbackRegionsSexesAndOrdersComeFromTheServer) {
    // The demo server has to be in place before the screen opens, since opening sends the first
    // request.
    useDemoServer();
    StarListView* list = openList();
    ASSERT_NE(list, nullptr);
    settle();
    EXPECT_EQ(list->list().size(), 28u);
    choose(list->areaMenu(), 2);
    settle();
    choose(list->sexMenu(), 2);
    settle();
    // Without this check an empty list would pass the loop below unnoticed.
    ASSERT_FALSE(list->list().empty());
    EXPECT_LT(list->list().size(), 28u);
    for (const auto& star : list->list()) EXPECT_EQ(star->sex, 1);
    const auto byPurchases = [&] {
        std::vector<int> buys;
        for (const auto& star : list->list()) buys.push_back(star->buyCount);
        return buys;
    };
    ASSERT_TRUE(press("Panel_caidan/Label_25_3"));
    settle();
    const std::vector<int> most = byPurchases();
    // Read from the back the numbers must rise, so from the front they fall: the first tap on the
    // tab asks for the most purchases first, the second for the fewest.
    EXPECT_TRUE(std::is_sorted(most.rbegin(), most.rend()));
    ASSERT_TRUE(press("Panel_caidan/Label_25_3"));
    settle();
    const std::vector<int> fewest = byPurchases();
    EXPECT_TRUE(std::is_sorted(fewest.begin(), fewest.end()));
    // Region option 2 is sent as 103, and it is still sent after the sex and the order have
    // changed.
    EXPECT_EQ(receivedMember(Cmd::kCelebrities, "condition"), "103");
}

}  // namespace
}  // namespace tvtest
