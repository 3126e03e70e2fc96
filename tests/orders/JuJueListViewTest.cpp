/*
 * Checks the numbered sets of ready phrases and the panel that offers them for picking. The first
 * two cases read the sets directly. The others open a screen, show the panel over it and fill it
 * with initScroll, then look at its rows or ask ViewManger whether it is still shown after a pick
 * or a back press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ViewIds.h"
#include "app/ViewManger.h"
#include "orders/JuJueListView.h"
#include "orders/QuickReplyPhrases.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "support/ScreenFixture.h"

namespace {

// A screen under the panel that counts its back presses.
class CountingScreen : public ViewBase {
public:
    explicit CountingScreen(int viewId) : ViewBase(viewId) {}
    void onBackKey() override { ++backPresses; }
    int backPresses = 0;
};

class JuJueListViewTest : public tvtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Registered before a case opens this id, so that open() gives a CountingScreen and the
        // presses reaching it can be read.
        ViewManger::getInstance()->registerStandIn<CountingScreen>(ViewId::MyOrderView);
    }
    // initScroll chooses the phrases and makes the rows, so it has to run before row() is used.
    // The step then runs a frame before a row is tapped. The result is null if the panel shown is
    // of another type.
    JuJueListView* openPicker(short set) {
        auto* picker = dynamic_cast<JuJueListView*>(
            ViewManger::getInstance()->showPanel(ViewId::JuJueListView));
        if (picker) picker->initScroll(set);
        step();
        return picker;
    }
    static tv::Widget* row(JuJueListView* picker, size_t index) {
        return dynamic_cast<tv::Widget*>(picker->list()->getChildren().at(index));
    }
    // Null once the panel has closed, which is how the cases check for closing.
    static JuJueListView* shownPicker() {
        return dynamic_cast<JuJueListView*>(
            ViewManger::getInstance()->getPanel(ViewId::JuJueListView));
    }
};

TEST_F(JuJueListViewTest, SetsHaveTheirSizesAndTheRejectSetsAreOneList) {
    struct Row {
        int set;
        size_t phrases;
    };
    // Set 3 has no phrases and gives an empty list.
    for (const Row row : {Row{0, 20}, Row{1, 7}, Row{2, 20}, Row{4, 109}, Row{5, 110}, Row{3, 0}})
        EXPECT_EQ(QuickReplyPhrases::set(row.set).size(), row.phrases) << "set " << row.set;
    EXPECT_EQ(QuickReplyPhrases::set(2), QuickReplyPhrases::set(0));
}

TEST_F(JuJueListViewTest, CelebrityGiftWordsAreTheStylistsRearranged) {
    const std::vector<std::string>& stylist = QuickReplyPhrases::set(5);
    const std::vector<std::string>& celebrity = QuickReplyPhrases::set(4);
    ASSERT_EQ(celebrity.size(), 109u);
    // The first forty entries are the stylist's 10 to 49, checked at both ends: 0 + 10 = 10 and 39
    // + 10 = 49. Entry 40 then starts again at the stylist's first phrase.
    EXPECT_EQ(celebrity[0], stylist[10]);
    EXPECT_EQ(celebrity[39], stylist[49]);
    EXPECT_EQ(celebrity[40], stylist[0]);
    EXPECT_EQ(celebrity[42], "穿上我为你搭配的衣服，去征服在场所有Ladys and 相亲们吧^^");
    EXPECT_EQ(celebrity[46], stylist[6]);
    EXPECT_EQ(celebrity[47], stylist[8]);  // the eighth phrase is left out
    // From here the lists are one apart because of the phrase left out: 49 matches 50, and the
    // last entry, 108, matches 109.
    EXPECT_EQ(celebrity[49], stylist[50]);
    EXPECT_EQ(celebrity.back(), stylist.back());
}

TEST_F(JuJueListViewTest, RowsAreNinetyApartAndTheListGrowsWithThem) {
    open(ViewId::MyOrderView);
    JuJueListView* picker = openPicker(1);
    ASSERT_NE(picker, nullptr);
    tv::ScrollView* list = picker->list();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getChildrenCount(), 7u);
    EXPECT_EQ(textAt(list->getChildren()[2], "Label_neirong"), QuickReplyPhrases::set(1)[2]);
    // Seven rows do not fill the view, so the inner height stays at the view's own height.
    EXPECT_EQ(list->getInnerContainerSize().height, list->contentSize().height);

    // A second call replaces the rows: 110 are left, not 7 + 110.
    picker->initScroll(5);
    ASSERT_EQ(list->getChildrenCount(), 110u);
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 110 * JuJueListView::kRowPitch);
    EXPECT_EQ(textAt(picker->rootWidget(), "Panel_daohang/Label_biaoti"), "快捷回复");
}

TEST_F(JuJueListViewTest, APickFillsTheFieldCallsBackAndCloses) {
    open(ViewId::MyOrderView);
    // The picker is handed a raw pointer, so this reference keeps the field alive for the whole
    // case.
    tv::RefPtr<tv::TextField> field(tv::TextField::create());
    std::vector<std::string> chosen;
    JuJueListView* picker = openPicker(2);
    ASSERT_NE(picker, nullptr);
    picker->setComplete(field.get(), [&](const std::string& phrase) {
        // The field is written before the callback runs.
        EXPECT_EQ(field->getString(), phrase);
        chosen.push_back(phrase);
    });
    ASSERT_TRUE(tap(row(picker, 3)));
    // Comparing the whole vector also shows that the callback ran exactly once.
    EXPECT_EQ(chosen, std::vector<std::string>{QuickReplyPhrases::set(2)[3]});
    EXPECT_EQ(field->getString(), QuickReplyPhrases::set(2)[3]);
    EXPECT_EQ(shownPicker(), nullptr);
}

TEST_F(JuJueListViewTest, BackKeyClosesThePanelOnlyThenReachesTheScreenAgain) {
    auto* screen = dynamic_cast<CountingScreen*>(open(ViewId::MyOrderView));
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(openPicker(0), nullptr);
    pressBack();
    step();
    EXPECT_EQ(shownPicker(), nullptr);
    EXPECT_EQ(screen->backPresses, 0);
    pressBack();
    EXPECT_EQ(screen->backPresses, 1);
}

TEST_F(JuJueListViewTest, APickWithoutFieldOrCallbackOnlyCloses) {
    open(ViewId::MyOrderView);
    // setComplete is not called, so the picker has neither a field to fill nor a function to call.
    JuJueListView* picker = openPicker(4);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(tap(row(picker, 0)));
    EXPECT_EQ(shownPicker(), nullptr);
}

}  // namespace
