/*
 * Walks the three-step outfit form with taps and canned JSON answers, and checks what it stores in
 * the request object held by DataCenter. Each case builds an option answer and a wardrobe answer,
 * lets openForm feed them in that order, and then moves on with the next label. Steps 1 and 2 act
 * on wardrobe cells found by garment id, and step 3 acts on labels found by path. asked() reads
 * the same shared request after each step, so a value can be checked as soon as the form has moved
 * on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataCenter.h"
#include "app/ViewIds.h"
#include "orders/DapeiTableView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "protocol/Cmd.h"
#include "protocol/DapeiYaoQiu.h"
#include "support/ScreenFixture.h"

namespace {

constexpr const char* kNext = "Panel_xiayibu/Label_neirong_0";
constexpr const char* kSameAsLast = "Panel_xiayibu/Image_tu";
constexpr const char* kSeasonRow = "Panel_buzou3/Panel_jijie0/";
constexpr const char* kSeasonLabels[] = {"Label_xuanxiang", "Label_xuanxiang_0",
                                         "Label_xuanxiang_1", "Label_xuanxiang_2",
                                         "Label_xuanxiang_3"};

// The option answer with `seasons` seasons, and earlier hidden and preferred garments.
std::string options(int seasons, const std::string& hidden = "", const std::string& prior = "") {
    // An entry of another type leads the list, so the form has to pick the seasons by type and not
    // by position. With seasons = 4 the list has five entries, and the season ids are 11 to 14.
    std::string list = R"({"type":"tianqi","id":41,"attribute":"晴"})";
    const char* names[] = {"春", "夏", "秋", "冬", "四季"};
    for (int i = 0; i < seasons; ++i)
        list += R"(,{"type":"jijie","id":)" + std::to_string(11 + i) + R"(,"attribute":")" +
                names[i] + R"("})";
    std::string earlier;
    // The text of `hidden` is not split: anything but an empty string adds the two entries 12 and
    // 34. A caller should therefore pass "12,34", so that its expectation matches the answer.
    for (const std::string& id : {hidden}) {
        if (id.empty()) continue;
        for (const char* one : {"12", "34"})
            earlier += std::string(earlier.empty() ? "" : ",") + R"({"type":"hide","apparelId":)" +
                       one + R"(,"imageUrl":"http://demo.test/images/h)" + one + R"(.png"})";
    }
    // `prior` is pasted in without quotes and has to be a single number. The comma is added only
    // when hidden entries stand before it, which keeps the JSON valid.
    if (!prior.empty())
        earlier += std::string(earlier.empty() ? "" : ",") + R"({"type":"prior","apparelId":)" +
                   prior + R"(,"imageUrl":"http://demo.test/images/p.png"})";
    return R"({"responseCode":1,"responseMsg":"","userInfo":[{"name":"王小雅","nickName":"小雅"}],)"
           R"("showOrPriorList":[)" +
           earlier + R"(],"attrubuteList":[)" + list + "]}";
}

// A wardrobe of `tops` tops (ids from 1) and two trousers (ids 12 and 34).
std::string wardrobe(int tops) {
    std::string items;
    // Each top ends with a comma because the two trousers always follow, so even zero tops give
    // valid JSON.
    for (int i = 1; i <= tops; ++i)
        items += R"({"apparelId":)" + std::to_string(i) +
                 R"(,"imageUrl":"http://demo.test/images/t.png","type":800020,"dispose":1,)"
                 R"("isShow":1},)";
    items +=
        R"({"apparelId":12,"imageUrl":"http://demo.test/images/k.png","type":800023,)"
        R"("dispose":1,"isShow":1},{"apparelId":34,"imageUrl":"http://demo.test/images/k.png",)"
        R"("type":800023,"dispose":1,"isShow":1})";
    return R"({"responseCode":1,"responseMsg":"","userWardrobeLlist":[)" + items + "]}";
}

class DapeiTableViewTest : public tvtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        standIn({ViewId::DapeiTableYulanView});
        logIn(57);
    }
    // The step at the end runs a frame after both answers, before cells are looked up or tapped.
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    DapeiTableView* openForm(const std::string& optionAnswer, int tops = 3) {
        auto* form = openAs<DapeiTableView>(ViewId::DapeiTableView, tv::Value(58));
        EXPECT_NE(form, nullptr);
        EXPECT_TRUE(answer(Cmd::kRequirementOptions, optionAnswer));
        EXPECT_TRUE(answer(Cmd::kWardrobe, wardrobe(tops)));
        step();
        return form;
    }
    // A missing cell is reported with its id and gives false, so the caller's ASSERT stops the
    // case before a null cell is tapped.
    bool tapCell(DapeiTableView* form, int id) {
        tv::Widget* cell = form->cellOf(id);
        if (!cell) ADD_FAILURE() << "no cell " << id;
        return cell && AppTestFixture::tap(cell);
    }
    static const DapeiYaoQiu& asked() { return *DataCenter::getInstance()->getDapeiYaoqiu(); }
};

// --- step 1 and 2

TEST_F(DapeiTableViewTest, HidingAndPreferringFollowTheSelectionOfTheTabShown) {
    DapeiTableView* form = openForm(options(4));
    ASSERT_TRUE(tapCell(form, 1));
    ASSERT_TRUE(tapCell(form, 2));
    ASSERT_TRUE(tap("Panel_buzou1/Button_kuzi"));  // another tab clears the selection
    ASSERT_TRUE(tap(kNext));
    EXPECT_EQ(form->step(), DapeiTableView::kPreferStep);
    EXPECT_EQ(asked().isShow, "");

    // One preferred garment: a second tap moves the mark, a tap on it clears it.
    ASSERT_TRUE(tap("Panel_buzou1/Button_shangyi"));
    // The trousers tab is still shown from step 1, so the tops have to be brought back before
    // their cells exist.
    ASSERT_TRUE(tapCell(form, 1));
    ASSERT_TRUE(tapCell(form, 2));
    EXPECT_EQ(form->selection(), std::vector<int>{2});
    EXPECT_FALSE(findWidget(form->cellOf(1), "Image_2")->isVisible());
    // This clears the only mark, so the next label is refused with a message and the form stays on
    // step 2 until garment 3 is chosen.
    ASSERT_TRUE(tapCell(form, 2));
    ASSERT_TRUE(tap(kNext));
    EXPECT_EQ(messageText(), DapeiTableView::kChoosePreferredText);
    EXPECT_EQ(form->step(), DapeiTableView::kPreferStep);
    ASSERT_TRUE(tapCell(form, 3));
    ASSERT_TRUE(tap(kNext));
    EXPECT_EQ(asked().prior, "3");
    EXPECT_EQ(form->step(), DapeiTableView::kRequirementStep);
}

TEST_F(DapeiTableViewTest, SameAsLastTimeHidesTheEarlierGarmentsOrSaysThereIsNoPreferredOne) {
    DapeiTableView* form = openForm(options(4, "12,34"));
    // No cell is tapped here: the earlier ids 12 and 34 from the answer take the place of a
    // selection.
    ASSERT_TRUE(tap(kSameAsLast));
    ASSERT_TRUE(tap(kNext));
    EXPECT_EQ(asked().isShow, "12,34");
    // Both hidden garments are trousers, so only this tab can show that they have left the
    // wardrobe of step 2.
    ASSERT_TRUE(tap("Panel_buzou1/Button_kuzi"));
    EXPECT_EQ(form->cellOf(12), nullptr);
    EXPECT_EQ(form->cellOf(34), nullptr);

    // The option answer has no entry of type prior, so the same mark finds nothing to prefer in
    // this step.
    ASSERT_TRUE(tap(kSameAsLast));
    ASSERT_TRUE(tap(kNext));
    EXPECT_EQ(messageText(), DapeiTableView::kNoPreviousPreferredText);
    EXPECT_EQ(form->step(), DapeiTableView::kPreferStep);
}

TEST_F(DapeiTableViewTest, FifteenCellsAPageTheNextOnesAtTheBottom) {
    // Sixteen tops are one more than a page holds, so garment 16 has no cell until the second page
    // is added.
    DapeiTableView* form = openForm(options(4), 16);
    EXPECT_EQ(form->grid()->getChildren().size(), 15u);
    EXPECT_EQ(form->cellOf(16), nullptr);
    form->grid()->jumpToBottom();
    // Dragging on while the list is already at its bottom is what brings the next page.
    drag(tv::Vec2(360, 500), tv::Vec2(0, 100));
    ASSERT_NE(form->cellOf(16), nullptr);
    // Garment 16 has index 15. With three cells to a row that is 15 / 3 = 5, remainder 0, and its
    // top is 5 * 224 + 20 = 1140.
    const tv::Margin place = form->cellOf(16)->getLayoutParameter()->margin();
    EXPECT_EQ(place.left, 10);  // row 5, column 0
    EXPECT_EQ(place.top, 5 * 224 + 20);
}

// --- step 3

TEST_F(DapeiTableViewTest, SeasonLabelsFollowTheNumberOfSeasonsAndAllTakesEveryOne) {
    struct Case {
        int seasons;
        int shown;  // real season labels
        bool all;
        std::string allIds;
    };
    // Three seasons leave no label for all. With four it appears in the fifth place, and with five
    // it still takes that place, so the fifth season, id 15, gets no label and is not among the
    // ids stored.
    for (const Case& c : {Case{3, 3, false, ""}, Case{4, 4, true, "11,12,13,14"},
                          Case{5, 4, true, "11,12,13,14"}}) {
        SCOPED_TRACE(c.seasons);
        DapeiTableView* form = openForm(options(c.seasons));
        ASSERT_TRUE(tap(kNext));
        ASSERT_TRUE(tapCell(form, 1));
        ASSERT_TRUE(tap(kNext));
        ASSERT_EQ(form->step(), DapeiTableView::kRequirementStep);
        const std::string row = kSeasonRow;
        int shown = 0;
        for (int i = 0; i < 4; ++i) shown += widgetAt(row + kSeasonLabels[i])->isVisible();
        EXPECT_EQ(shown, c.shown);
        auto* all = dynamic_cast<tv::Text*>(widgetAt(row + kSeasonLabels[4]));
        EXPECT_EQ(all->isVisible(), c.all);
        if (c.all) {
            EXPECT_EQ(all->getString(), "全部");
            ASSERT_TRUE(tap(row + kSeasonLabels[4]));
        } else {
            // The second label stands for the second season, 11 + 1 = 12.
            ASSERT_TRUE(tap(row + kSeasonLabels[1]));
        }
        ASSERT_TRUE(tap(kNext));
        EXPECT_EQ(asked().season, c.all ? c.allIds : "12");
        close(currentId());
        close(ViewId::DapeiTableView);
    }
}

}  // namespace
