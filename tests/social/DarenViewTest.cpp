/*
 * Checks the stylist list and its filter screen. The list asks for slices under a sort code,
 * appends the rows that are new and asks again when scrolled to the bottom; a tab tap changes the
 * code and empties it. The filter screen collects styles and prices and opens a new list that
 * carries them in its request. The sort code is static and outlives a screen, so SetUp sets it
 * back before each test. The last tests of each fixture run the same paths against the demo
 * server.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PeopleScreenFixture.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "protocol/Cmd.h"
#include "social/DarenListFilter.h"
#include "social/DarenView.h"
#include "social/FirstPageView.h"
#include "tools/demo-server/ReceivedRequest.h"

namespace tvtest {
namespace {

// The defaults let a test write {id} when only the id matters. Tests of the row text give all
// three values.
struct Stylist {
    int id;
    std::string styles = "韩系";
    double price = 30;
};

std::string stylistJson(const Stylist& s) {
    return R"({"id":)" + std::to_string(s.id) + R"(,"nick_name":"达人)" + std::to_string(s.id) +
           R"(","attribute":")" + s.styles + R"(","avgScore":4.5,"buyCount":12,"price":)" +
           std::to_string(s.price) + R"(,"fansCount":34,"photo":"http://img.test/a)" +
           std::to_string(s.id) + R"(.png"})";
}

// The answer repeats the sort code it belongs to. The list compares it with its current one, so a
// test can play a late answer by passing an old code.
std::string slice(int sortTypeId, const std::vector<Stylist>& stylists) {
    std::string list;
    for (const Stylist& s : stylists) list += (list.empty() ? "" : ",") + stylistJson(s);
    return PeopleScreenFixture::success(R"("sortTypeId":)" + std::to_string(sortTypeId) +
                                        R"(,"sex":3,"talentList":[)" + list + "]");
}

std::vector<Stylist> numbered(int from, int count) {
    std::vector<Stylist> stylists;
    for (int id = from; id < from + count; ++id) stylists.push_back({id});
    return stylists;
}

class DarenViewTest : public PeopleScreenFixture {
protected:
    void SetUp() override {
        PeopleScreenFixture::SetUp();
        DarenView::m_eSortType = 1;
    }
    DarenView* openList() { return openAs<DarenView>(ViewId::DarenView); }
    // Joins sort code, start and count, so that one comparison covers all three: "1 10 5" is sort
    // 1, from row 10, five rows.
    std::string lastSlice() {
        return requestMember(Cmd::kStylists, "sortTypeId") + " " +
               requestMember(Cmd::kStylists, "startNum") + " " +
               requestMember(Cmd::kStylists, "num");
    }
    std::string arrowOf(DarenView* list, int tab) {
        return pictureAt(list->rootWidget(),
                         "Panel_caidan/Label_25_" + std::to_string(tab) + "/Image_1");
    }
};

TEST_F(DarenViewTest, TheHomePageOpensTheListOnItsFirstSortWithoutAFilter) {
    // A code left over from an earlier visit. The button on the home page has to set it back to 1,
    // or the list would open on the third tab's second direction.
    DarenView::m_eSortType = 6;
    ASSERT_NE(open(ViewId::FirstPageView, tv::Value(10)), nullptr);
    ASSERT_TRUE(press("ScrollView_1/Panel_24/Button_33_0"));
    auto* list = dynamic_cast<DarenView*>(current());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(DarenView::m_eSortType, 1);
    EXPECT_EQ(lastSlice(), "1 0 10");
    // No filter is sent as a price of 0 and an empty style list; the members are present all the
    // same.
    EXPECT_EQ(requestMember(Cmd::kStylists, "minPrice"), "0");
    EXPECT_EQ(requestMember(Cmd::kStylists, "majorArray"), "");
    EXPECT_EQ(arrowOf(list, 0), DarenView::kArrowFirst);
    EXPECT_EQ(list->tabIndicator()->getLayoutParameter()->margin().left, 0);
}

// Each tab sorts one way on the first tap and the other way on the next; the list starts over.
TEST_F(DarenViewTest, TabsFlipTheirDirectionAndStartTheListAgain) {
    struct Row {
        std::vector<int> taps;
        std::vector<std::string> codes;
    };
    // Tab n has the codes 2n + 1 and 2n + 2, so tab 2 gives 5, then 6, then 5 again. Moving to
    // another tab starts with its first code. Tab 0 is already active on opening with code 1, so
    // its first tap gives 2.
    const Row rows[] = {{{2, 2, 2}, {"5", "6", "5"}},
                        {{2, 0}, {"5", "1"}},
                        {{0, 0}, {"2", "1"}},
                        {{3, 1}, {"7", "3"}}};
    for (const Row& row : rows) {
        // The previous row leaves its last code in the static member, and the expected codes
        // assume a start at 1.
        DarenView::m_eSortType = 1;
        DarenView* list = openList();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(answer(Cmd::kStylists, slice(1, numbered(1, 10))));
        std::vector<std::string> codes;
        for (int tab : row.taps) {
            ASSERT_TRUE(press("Panel_caidan/Label_25_" + std::to_string(tab)));
            codes.push_back(requestMember(Cmd::kStylists, "sortTypeId"));
            EXPECT_EQ(requestMember(Cmd::kStylists, "startNum"), "0");
            EXPECT_EQ(list->rowCount(), 0);
            // The emptied list must also give up its old scroll range, so the inner container is
            // back to the size of the visible area.
            EXPECT_EQ(list->scrollView()->getInnerContainerSize(),
                      list->scrollView()->contentSize());
        }
        EXPECT_EQ(codes, row.codes);
        const int tab = row.taps.back();
        // First directions have odd codes and second directions even ones, which is enough to tell
        // the arrow of the tapped tab.
        const std::string arrow =
            DarenView::m_eSortType % 2 ? DarenView::kArrowFirst : DarenView::kArrowSecond;
        for (int other = 0; other < DarenView::kTabCount; ++other)
            EXPECT_EQ(arrowOf(list, other), other == tab ? arrow : DarenView::kArrowIdle);
        // The marker moves 180 for each tab: 0 for the first and 540 for the fourth.
        EXPECT_FLOAT_EQ(list->tabIndicator()->getLayoutParameter()->margin().left, 180.0f * tab);
        close(ViewId::DarenView);
    }
}

TEST_F(DarenViewTest, SlicesOfFiveFollowTheFirstTenUntilAShortOne) {
    DarenView* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(answer(Cmd::kStylists, slice(1, numbered(1, 10))));
    EXPECT_EQ(list->rowCount(), 10);
    scrollToBottom(list->scrollView());
    EXPECT_EQ(lastSlice(), "1 10 5");
    // The mark is the rows held plus the slice asked for: 10 + 5.
    EXPECT_EQ(list->requestMark(), 15);
    scrollToBottom(list->scrollView());
    EXPECT_EQ(requestCount(Cmd::kStylists), 2) << "the slice is on its way";

    // Four new rows and one already shown: 14 rows, so the next slice starts at 14.
    std::vector<Stylist> next = numbered(11, 4);
    next.push_back({3});
    // Stylist 3 is dropped by id, since ten rows already include it. Counting the received entries
    // instead would start the next slice at 15 and skip a stylist.
    ASSERT_TRUE(answer(Cmd::kStylists, slice(1, next)));
    EXPECT_EQ(list->rowCount(), 14);
    scrollToBottom(list->scrollView());
    EXPECT_EQ(lastSlice(), "1 14 5");
    // A short slice asks once more; an empty one ends the list.
    ASSERT_TRUE(answer(Cmd::kStylists, slice(1, numbered(15, 2))));
    scrollToBottom(list->scrollView());
    EXPECT_EQ(lastSlice(), "1 16 5");
    ASSERT_TRUE(answer(Cmd::kStylists, slice(1, {})));
    scrollToBottom(list->scrollView());
    // The four requests started at 0, 10, 14 and 16. The last scroll adds none because the empty
    // answer ended the list.
    EXPECT_EQ(requestCount(Cmd::kStylists), 4);

    // Rows stand one under the other; the list holds them all.
    const float height = list->rowOf(1)->contentSize().height;
    EXPECT_FLOAT_EQ(list->rowOf(16)->getLayoutParameter()->margin().top, height * 15);
    // Rows are placed exactly one height apart, but the container reserves 1.1 heights for each.
    // For 16 rows that is 17.6 heights, so some space stays free below the last.
    EXPECT_FLOAT_EQ(list->scrollView()->getInnerContainerSize().height, height * 1.1f * 16);
}

TEST_F(DarenViewTest, AnswersOfAnotherSortAndEmptyAnswersAfterTheFirst) {
    DarenView* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(answer(Cmd::kStylists, slice(1, {})));
    EXPECT_EQ(messageText(), DarenView::kNothingFoundText);
    // Removes the message just checked, so that the empty text expected below means no new message
    // came.
    TipsManager::release();
    ASSERT_TRUE(press("Panel_caidan/Label_25_1"));
    // The tap on tab 1 moved the list to sort 3, and this answer still carries sort 1. Taking it
    // would show rows in the wrong order under the new tab.
    ASSERT_TRUE(answer(Cmd::kStylists, slice(1, numbered(1, 3))));
    EXPECT_EQ(list->rowCount(), 0) << "the answer to the first tab comes too late";
    ASSERT_TRUE(answer(Cmd::kStylists, slice(3, {})));
    EXPECT_EQ(messageText(), "") << "only the first answer after entering tells";
    // An empty answer does not block the list for good: rows for the current sort are still
    // accepted afterwards.
    ASSERT_TRUE(answer(Cmd::kStylists, slice(3, numbered(1, 3))));
    EXPECT_EQ(list->rowCount(), 3);
}

TEST_F(DarenViewTest, ARowShowsTheStylistAndOpensTheStore) {
    DarenView* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(
        answer(Cmd::kStylists, slice(1, {{7, "韩系通勤简约", 25.5}, {8, "韩系通勤简约街", 199}})));
    tv::Widget* row = list->rowOf(7);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textAt(row, "Label_name"), "达人7");
    EXPECT_EQ(textAt(row, "Label_jiageshu"), "25.50");
    EXPECT_EQ(textAt(row, "Label_pingfenshu"), "4.50");
    EXPECT_EQ(textAt(row, "Label_goumaishu"), "12");
    EXPECT_EQ(textAt(row, "Label_fensishu"), "34");
    EXPECT_EQ(textAt(row, "Label_fenggelei"), "韩系通勤简约") << "six characters stay whole";
    EXPECT_EQ(textAt(list->rowOf(8), "Label_fenggelei"), "韩系通勤简约...");
    ASSERT_TRUE(tap(findWidget(list->rowOf(8), "Image_head")));
    ASSERT_EQ(currentId(), ViewId::DarenConceptStoreView);
    EXPECT_EQ(current()->value().asInt(), 8);
}

// --- the filter screen

class DarenListFilterTest : public DarenViewTest {
protected:
    // Reaches the filter screen by way of the list, as a user does, and fills it with three
    // styles. It gives null when either screen is not there, so callers check the result before
    // they use the chips.
    DarenListFilter* openFilter() {
        DarenView* list = openList();
        if (!list) return nullptr;
        press("Panel_daohang/Label_yulan");
        auto* filter = dynamic_cast<DarenListFilter*>(current());
        if (filter)
            answer(Cmd::kStyles, success(R"("attributeList":[{"id":2,"attribute":"欧美"},)"
                                         R"({"id":7,"attribute":"甜美"},)"
                                         R"({"id":10,"attribute":"运动"}])"));
        return filter;
    }
    // A failed ASSERT leaves only this helper and not the calling test; the failure is recorded
    // all the same.
    void typePrice(const char* box, const std::string& text) {
        auto* field = dynamic_cast<tv::TextField*>(widgetAt(std::string(box) + "/TextField_13"));
        ASSERT_NE(field, nullptr);
        field->setString(text);
    }
};

TEST_F(DarenListFilterTest, ChosenStylesAndPricesReachTheListsRequest) {
    ASSERT_NE(openFilter(), nullptr);
    auto* filter = dynamic_cast<DarenListFilter*>(current());
    ASSERT_EQ(filter->chipCount(), 3);
    EXPECT_EQ(textAt("Panel_fenggelei/Image_1_2/Label_neirong"), "运动");
    EXPECT_FALSE(widgetAt("Panel_fenggelei/Image_1_3")->isVisible()) << "no fourth style";
    // Chip 1 is tapped three times, so it goes on, off and on again and ends up selected like the
    // other two.
    for (int chip : {0, 2, 1, 1, 1})
        ASSERT_TRUE(press("Panel_fenggelei/Image_1_" + std::to_string(chip)));
    EXPECT_EQ(pictureAt("Panel_fenggelei/Image_1_0"), DarenListFilter::kChipSelected);
    typePrice("Image_jiage1", "12.5元");
    typePrice("Image_jiage2", "88");
    ASSERT_TRUE(press("Panel_daohang/Label_finish"));

    auto* list = dynamic_cast<DarenView*>(current());
    ASSERT_NE(list, nullptr);
    // The ids are joined in text order, neither by number nor by tap: "10" comes before "2". The
    // taps would have given 2, 10, 7.
    EXPECT_EQ(requestMember(Cmd::kStylists, "majorArray"), "10|2|7");
    // The filter keeps 12.5, as checked at the end of the test, while the request carries whole
    // numbers and drops the fraction.
    EXPECT_EQ(requestMember(Cmd::kStylists, "minPrice"), "12");
    EXPECT_EQ(requestMember(Cmd::kStylists, "maxPrice"), "88");
    EXPECT_EQ(list->filter().styles.size(), 3u);
    // The filtered list took the place of the first one: back leads past both.
    EXPECT_EQ(ViewManger::getInstance()->history(), std::vector<int>{});
    // The replaced screen is destroyed only after the current step, so the check for live views
    // has to wait for it.
    step();
    const std::vector<int> alive = ViewBase::liveViewIds();
    EXPECT_EQ(std::count(alive.begin(), alive.end(), ViewId::DarenListFilter), 0)
        << "the filter screen is gone, and the list kept its own copy of the filter";
    EXPECT_EQ(list->filter().minPrice, 12.5f);
}

TEST_F(DarenListFilterTest, PricesAreTheNumberTheirTextStartsWith) {
    struct Row {
        const char* text;
        float price;
    };
    // Spaces before the number and a minus sign are accepted, and reading stops at the first
    // character that does not fit. There are no exponents, hexadecimal or named values: "1e9" is 1
    // and "0x20" is 0. Large numbers end at 1e8, and text without a number gives 0.
    const Row rows[] = {
        {"abc", 0},   {"", 0},    {"12.5元", 12.5f}, {" 7", 7},  {"-3", -3},
        {".5", 0.5f}, {"1e9", 1}, {"0x20", 0},       {"nan", 0}, {"99999999999999", 1e8f}};
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(DarenListFilter::leadingPrice(row.text), row.price) << row.text;

    ASSERT_NE(openFilter(), nullptr);
    typePrice("Image_jiage1", "abc");
    typePrice("Image_jiage2", "abc");
    ASSERT_TRUE(press("Panel_daohang/Label_finish"));
    // Text without a number therefore sends the same 0 as a price nobody typed.
    EXPECT_EQ(requestMember(Cmd::kStylists, "minPrice"), "0");
    EXPECT_EQ(requestMember(Cmd::kStylists, "maxPrice"), "0");
}

// Going back to a list that was opened with a filter rebuilds it without one.
TEST_F(DarenListFilterTest, AListRebuiltFromTheHistoryIsUnfiltered) {
    // The home page goes in first so that the history has an entry below the list, which the last
    // step of the test returns to.
    ASSERT_NE(open(ViewId::FirstPageView, tv::Value(10)), nullptr);
    ASSERT_NE(openFilter(), nullptr);
    ASSERT_TRUE(press("Panel_fenggelei/Image_1_1"));
    ASSERT_TRUE(press("Panel_daohang/Label_finish"));
    // Opening the filter again puts the filtered list into the history. The history keeps no
    // filter, so going back builds a new list whose request is bare.
    ASSERT_TRUE(press("Panel_daohang/Label_yulan"));
    ASSERT_TRUE(press("Panel_daohang/Btn_back"));
    auto* list = dynamic_cast<DarenView*>(current());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->filter().styles.empty());
    EXPECT_EQ(requestMember(Cmd::kStylists, "majorArray"), "");
    // One more step back lands on the home page, which shows that the first, replaced list left no
    // entry of its own.
    ASSERT_TRUE(press("Panel_daohang/Btn_back"));
    EXPECT_EQ(currentId(), ViewId::FirstPageView);
}

// --- against the demo server

TEST_F(DarenViewTest, OverLoopbackTheListPagesToItsEndInBothOrders) {
    useDemoServer();
    DarenView* list = openList();
    ASSERT_NE(list, nullptr);
    settle();
    ASSERT_EQ(list->rowCount(), 10);
    // Ten rows come on opening. Scrolling takes them to 15, 20, 25 and 28, the fifth turn gets the
    // empty answer, and the sixth asks nothing.
    for (int turn = 0; turn < 6; ++turn) {
        scrollToBottom(list->scrollView());
        settle();
    }
    EXPECT_EQ(list->rowCount(), 28);
    const auto prices = [&] {
        std::vector<float> shown;
        std::vector<std::pair<float, float>> rows;
        // The order of the children need not be the order on screen, so each price is paired with
        // its row's top margin and sorted by it.
        for (tv::Node* child : list->scrollView()->getInnerContainer()->children()) {
            auto* row = dynamic_cast<tv::Widget*>(child);
            rows.emplace_back(row->getLayoutParameter()->margin().top,
                              std::stof(textAt(row, "Label_jiageshu")));
        }
        std::sort(rows.begin(), rows.end());
        for (const auto& [top, price] : rows) shown.push_back(price);
        return shown;
    };
    const std::vector<float> highestFirst = prices();
    // Sorted when read backwards means never rising from top to bottom, with equal prices allowed.
    // The comparison of first and last then rules out a list where all prices are the same.
    EXPECT_TRUE(std::is_sorted(highestFirst.rbegin(), highestFirst.rend()));
    EXPECT_GT(highestFirst.front(), highestFirst.back());

    // Tab 0 is already active, so this single tap turns its order round to code 2 and the list is
    // loaded anew from the start.
    ASSERT_TRUE(press("Panel_caidan/Label_25_0"));
    settle();
    for (int turn = 0; turn < 6; ++turn) {
        scrollToBottom(list->scrollView());
        settle();
    }
    const std::vector<float> lowestFirst = prices();
    EXPECT_EQ(lowestFirst.size(), 28u);
    EXPECT_TRUE(std::is_sorted(lowestFirst.begin(), lowestFirst.end()));
    EXPECT_EQ(receivedMember(Cmd::kStylists, "sortTypeId"), "2");
}

TEST_F(DarenListFilterTest, OverLoopbackTheServerKeepsToTheFilter) {
    useDemoServer();
    ASSERT_NE(openList(), nullptr);
    settle();
    ASSERT_TRUE(press("Panel_daohang/Label_yulan"));
    settle();
    auto* filter = dynamic_cast<DarenListFilter*>(current());
    ASSERT_NE(filter, nullptr);
    ASSERT_EQ(filter->chipCount(), 12);
    ASSERT_EQ(filter->chips()[0].name, "韩系");
    ASSERT_TRUE(press("Panel_fenggelei/Image_1_0"));
    // Only the upper price is typed and the lower field stays as it was, so the test covers a
    // filter with one bound.
    typePrice("Image_jiage2", "60");
    ASSERT_TRUE(press("Panel_daohang/Label_finish"));
    settle();
    auto* list = dynamic_cast<DarenView*>(current());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(receivedMember(Cmd::kStylists, "majorArray"), "1");
    // Without this check an empty list would pass, because the loop below would have nothing to
    // look at.
    ASSERT_GT(list->rowCount(), 0);
    for (tv::Node* child : list->scrollView()->getInnerContainer()->children()) {
        auto* row = dynamic_cast<tv::Widget*>(child);
        // The upper bound is inclusive. A stylist may have several styles, so the chosen one only
        // has to occur in the text.
        EXPECT_LE(std::stof(textAt(row, "Label_jiageshu")), 60.0f);
        EXPECT_NE(textAt(row, "Label_fenggelei").find("韩系"), std::string::npos);
    }
}

}  // namespace
}  // namespace tvtest
