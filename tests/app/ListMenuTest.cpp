/*
 * These tests drive a ListMenu, a drop-down list made of a header button, option cells and a
 * background, through simulated taps and raw touches. SetUp() places one menu of three options on
 * a panel, and its callback stores each reported index in m_selected. A tap on the header opens or
 * closes the list, and a tap on an option runs through the selection, the header title and the
 * callback before the list is closed. A touch outside closes the list through a listener that
 * exists while the menu is in the scene, so the tests also compare the dispatcher's listener
 * counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/ListMenu.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "support/AppTestFixture.h"
#include "support/LogCapture.h"

namespace {

const std::vector<std::string> kOptions = {"全部", "最新", "最热"};

tv::EventDispatcher* dispatcher() { return tv::Director::getInstance()->eventDispatcher(); }

// A list of 300 x 60 at (360, 900) on a full-screen panel of the main layer.
class ListMenuTest : public tvtest::AppTestFixture {
protected:
    void SetUp() override {
        tvtest::AppTestFixture::SetUp();
        m_panel = addPanel(tv::Size(720, 1280));
        m_menu = ListMenu::create();
        m_menu->setContentSize(tv::Size(300, 60));
        m_menu->setCellHeight(60);
        m_menu->setPosition(360, 900);
        m_menu->setData(kOptions);
        m_menu->m_onSelect = [this](ListMenu* sender, int index) {
            EXPECT_EQ(sender, m_menu);
            m_selected.push_back(index);
        };
        m_panel->addChild(m_menu);
    }

    // at() throws for a missing cell, so a wrong number of options fails the test instead of
    // reading past the end.
    tv::Button* cell(size_t index) const { return m_menu->cells().at(index); }
    // A button elsewhere on the panel that counts the touches it sees end.
    tv::Button* addButtonAt(float x, float y) {
        tv::Button* button = tv::Button::create();
        // Without this the button would take its size from its content, and it has neither picture
        // nor title, so the 100 x 100 touch area would be lost.
        button->setAdaptSizeToContent(false);
        button->setContentSize(tv::Size(100, 100));
        button->setPosition(x, y);
        button->addTouchEventListener([this](tv::Widget*, tv::TouchEventType type) {
            // Counting Ended alone leaves out touches that were cancelled or lifted elsewhere.
            if (type == tv::TouchEventType::Ended) ++m_buttonTaps;
        });
        m_panel->addChild(button);
        return button;
    }

    tv::Layout* m_panel = nullptr;
    ListMenu* m_menu = nullptr;
    std::vector<int> m_selected;
    int m_buttonTaps = 0;
};

// Expected geometry for one pair of heights. The y values are centres in the menu's own space,
// where the header's centre is 0 and lower means more negative.
struct LayoutRow {
    float headerHeight;
    float cellHeight;
    std::vector<float> cellY;
    float backgroundHeight;
    float backgroundY;
};

TEST_F(ListMenuTest, OptionsAndBackgroundHangBelowTheHeader) {
    // The first option's centre lies half a header plus half a cell below the origin, and the
    // others follow one cell height apart. With a header of 60 and cells of 40 that is -30 - 20 =
    // -50, then -90 and -130. The background is 3 x 40 = 120 high, with its centre at -30 - 60 =
    // -90.
    const std::vector<LayoutRow> rows = {
        {60, 60, {-60, -120, -180}, 180, -120},
        {60, 40, {-50, -90, -130}, 120, -90},
        {40, 80, {-60, -140, -220}, 240, -140},
    };
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.headerHeight) + " / " + std::to_string(row.cellHeight));
        // The same menu is resized in each round, so header, cells and background have to follow
        // both setters after they were first laid out.
        m_menu->setContentSize(tv::Size(300, row.headerHeight));
        m_menu->setCellHeight(row.cellHeight);
        EXPECT_EQ(m_menu->button()->contentSize(), tv::Size(300, row.headerHeight));
        EXPECT_EQ(m_menu->button()->position(), tv::Vec2(0, 0));
        for (size_t k = 0; k < row.cellY.size(); ++k) {
            EXPECT_EQ(cell(k)->contentSize(), tv::Size(300, row.cellHeight));
            EXPECT_EQ(cell(k)->position(), tv::Vec2(0, row.cellY[k]));
        }
        EXPECT_EQ(m_menu->background()->contentSize(), tv::Size(300, row.backgroundHeight));
        EXPECT_EQ(m_menu->background()->position(), tv::Vec2(0, row.backgroundY));
        // The area covers the header and the options together, although the list is closed here.
        // For the first row its bottom is -30 - 180 = -210 and its height 60 + 180 = 240.
        const tv::Rect area = m_menu->touchArea();
        EXPECT_EQ(area, tv::Rect(-150, -row.headerHeight / 2 - row.backgroundHeight, 300,
                                 row.headerHeight + row.backgroundHeight));
    }
}

TEST_F(ListMenuTest, HeaderOpensAndAChoiceSelectsShowsAndCloses) {
    EXPECT_FALSE(m_menu->isExpanded());
    EXPECT_FALSE(cell(0)->isVisible());
    EXPECT_FALSE(m_menu->background()->isVisible());
    ASSERT_TRUE(tap(m_menu->button()));
    EXPECT_TRUE(m_menu->isExpanded());
    for (tv::Button* option : m_menu->cells()) EXPECT_TRUE(option->isVisible());
    EXPECT_TRUE(m_menu->background()->isVisible());

    // One tap has four results, checked in turn: the index, the header title, a single callback
    // and the closed list.
    ASSERT_TRUE(tap(cell(1)));
    EXPECT_EQ(m_menu->getSelectedIndex(), 1);
    EXPECT_EQ(m_menu->button()->titleText(), "最新");
    EXPECT_EQ(m_selected, std::vector<int>{1});
    EXPECT_FALSE(m_menu->isExpanded());
    // The log text is checked too, so changing its wording breaks this test.
    EXPECT_TRUE(tvtest::LogCapture::instance().contains("setSelectedIndex ================= 1"));

    // The option already chosen closes the list without a second call.
    ASSERT_TRUE(tap(m_menu->button()));
    ASSERT_TRUE(tap(cell(1)));
    EXPECT_EQ(m_selected, std::vector<int>{1});
    EXPECT_FALSE(m_menu->isExpanded());

    // A second tap on the header closes the list too.
    ASSERT_TRUE(tap(m_menu->button()));
    ASSERT_TRUE(tap(m_menu->button()));
    EXPECT_FALSE(m_menu->isExpanded());
}

TEST_F(ListMenuTest, SelectedIndexOutOfRangeIsIgnored) {
    // Selecting from code calls back just as a tap does, which is why m_selected holds a 2
    // afterwards.
    m_menu->setSelectedIndex(2);
    // With three options the valid indexes are 0 to 2. The 2 in this list is valid but already
    // selected, so it makes no second callback.
    for (int index : {-1, 2, 3, 100}) m_menu->setSelectedIndex(index);
    EXPECT_EQ(m_menu->getSelectedIndex(), 2);
    EXPECT_EQ(m_selected, std::vector<int>{2});
    // New options keep the selection.
    m_menu->setData({"a", "b", "c", "d"});
    EXPECT_EQ(m_menu->getSelectedIndex(), 2);
    EXPECT_EQ(m_menu->cells().size(), 4u);
    // Four cells plus the header button and the background make six, which shows that the three
    // old cells were removed.
    EXPECT_EQ(m_menu->childrenCount(), 6u);
}

TEST_F(ListMenuTest, TouchOutsideClosesTheListAndStillReachesTheWidgetBeneath) {
    tv::Button* outside = addButtonAt(100, 300);
    ASSERT_TRUE(tap(m_menu->button()));
    // The touch that closes the list is not swallowed: the button under it gets its full tap.
    ASSERT_TRUE(tap(outside));
    EXPECT_FALSE(m_menu->isExpanded());
    EXPECT_EQ(m_buttonTaps, 1);
    EXPECT_TRUE(m_selected.empty());

    // Just above the bottom of the last option is inside; just below it is outside.
    ASSERT_TRUE(tap(m_menu->button()));
    // Half the header is 30 and three options take 180, so the list ends at y = -210. One unit
    // above that, at -209, the touch must leave the list open.
    const tv::Vec2 inside = m_menu->convertToWorldSpace(tv::Vec2(0, -30 - 180 + 1));
    dispatcher()->dispatchTouchBegan(90, inside);
    // Cancelled rather than ended, so that the touch does not count as choosing the last option.
    dispatcher()->dispatchTouchCancelled(90, inside);
    EXPECT_TRUE(m_menu->isExpanded());
    const tv::Vec2 below = m_menu->convertToWorldSpace(tv::Vec2(0, -30 - 180 - 1));
    dispatcher()->dispatchTouchBegan(91, below);
    dispatcher()->dispatchTouchCancelled(91, below);
    EXPECT_FALSE(m_menu->isExpanded());
    // The list reaches 150 to each side of its centre, so x = 151 is one unit outside, level with
    // the first option.
    const tv::Vec2 beside = m_menu->convertToWorldSpace(tv::Vec2(151, -60));
    ASSERT_TRUE(tap(m_menu->button()));
    dispatcher()->dispatchTouchBegan(92, beside);
    dispatcher()->dispatchTouchCancelled(92, beside);
    EXPECT_FALSE(m_menu->isExpanded());
    EXPECT_TRUE(m_selected.empty());
}

// The open state and the visible background are separate: an empty list counts as expanded but has
// nothing to draw a background behind.
TEST_F(ListMenuTest, NoOptionsKeepTheBackgroundHiddenWhenOpen) {
    m_menu->setData({});
    m_menu->expand(true);
    EXPECT_TRUE(m_menu->isExpanded());
    EXPECT_FALSE(m_menu->background()->isVisible());
}

TEST_F(ListMenuTest, OutsideListenerLivesOnlyWhileTheListIsInTheScene) {
    const size_t withList = dispatcher()->listenerCount();
    // Removal from the panel would otherwise drop the last reference and destroy the menu before
    // it can be added again. The panel holds it once more before release() is called.
    m_menu->retain();
    m_menu->removeFromParent();
    // Asks for fewer listeners without fixing how many, while the check after re-adding demands
    // exactly the earlier count.
    EXPECT_LT(dispatcher()->listenerCount(), withList);
    m_panel->addChild(m_menu);
    m_menu->release();
    EXPECT_EQ(dispatcher()->listenerCount(), withList);
    ASSERT_TRUE(tap(m_menu->button()));
    // Shows that the listener added on re-entry works, beyond merely being counted. This is also
    // the first of the two button taps counted at the end.
    tap(addButtonAt(100, 300));
    EXPECT_FALSE(m_menu->isExpanded());

    // Destroyed without ever entering the scene, and destroyed after leaving it.
    const size_t before = dispatcher()->listenerCount();
    // Never given a parent, so nothing holds it after the next step and it is destroyed without
    // having been in the scene.
    ListMenu* unused = ListMenu::create();
    watch(unused);
    watch(m_menu);
    m_menu->removeFromParent();
    step();
    EXPECT_FALSE(isAlive(unused));
    EXPECT_FALSE(isAlive(m_menu));
    EXPECT_LT(dispatcher()->listenerCount(), before);
    // With both menus gone, an outside touch must still be dispatched normally and reach the
    // button, bringing the count to 2.
    tap(addButtonAt(600, 300));
    EXPECT_EQ(m_buttonTaps, 2);
}

TEST_F(ListMenuTest, SkinsReachTheHeaderTheOptionsAndTheBackground) {
    m_menu->setCellSkin("white_rect.png", "gray_rect.png");
    EXPECT_EQ(cell(0)->normalPicture().name(), "white_rect.png");
    EXPECT_EQ(cell(2)->pressedPicture().name(), "gray_rect.png");
    // setData() builds new cells, so the skin has to be remembered by the menu and not just
    // applied to the cells present at the time.
    m_menu->setData({"x"});
    EXPECT_EQ(cell(0)->normalPicture().name(), "white_rect.png");
    m_menu->setButtonSkin("white_rect.png", "gray_rect.png");
    EXPECT_EQ(m_menu->button()->normalPicture().name(), "white_rect.png");
    // Changing the picture must not give the header the picture's size.
    EXPECT_EQ(m_menu->button()->contentSize(), tv::Size(300, 60));
    m_menu->setBGSkin("listbg.png");
    EXPECT_EQ(m_menu->background()->textureName(), "listbg.png");
    m_menu->setFontSize(40);
    // The font size is checked on cells built after setFontSize(); this test says nothing about
    // cells that already exist.
    m_menu->setData({"y"});
    EXPECT_EQ(cell(0)->titleFontSize(), 40);
    EXPECT_EQ(cell(0)->titleColor(), tv::Color3B(255, 255, 255));
}

}  // namespace
