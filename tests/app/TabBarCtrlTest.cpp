/*
 * Checks a TabBarCtrl that turns a list of widgets into tabs with one selected index. A tap or
 * setSelectedIndex changes the index and repaints the tabs with whatever skins and label colours
 * are set, but only a tap calls m_onChange. The tabs start with a picture and colour that the bar
 * never uses, so untouched tabs can be told from painted ones. The last tests destroy the bar or
 * the screen first, since each side holds on to the other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/TabBarCtrl.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "support/AppTestFixture.h"

namespace {

constexpr const char* kNormal = "tab_normal.png";
constexpr const char* kOver = "tab_over.png";
constexpr const char* kLaidOut = "radio_normal.png";
constexpr const char* kLabel = "Label_62_0";
constexpr tv::Color3B kGrey{102, 102, 102};
constexpr tv::Color3B kAccent{175, 100, 204};
constexpr tv::Color3B kLaidOutColor{51, 51, 51};

// The picture a tab shows: an image view's, or a button's normal one.
std::string pictureOf(tv::Widget* tab) {
    // Tries both widget kinds because the tabs mix them; "?" marks a widget that is neither.
    if (auto* image = dynamic_cast<tv::ImageView*>(tab)) return image->textureName();
    if (auto* button = dynamic_cast<tv::Button*>(tab)) return button->normalPicture().name();
    return "?";
}

tv::Color3B labelColor(tv::Widget* tab) {
    // Neither the lookup nor the cast is checked, so the tab must still have a text child under
    // this name.
    return static_cast<tv::Text*>(tab->getChildByName(kLabel))->textColor();
}

class TabBarCtrlTest : public tvtest::AppTestFixture {
protected:
    void SetUp() override {
        tvtest::AppTestFixture::SetUp();
        m_panel = addPanel(tv::Size(720, 100), tv::Vec2(0, 600));
        // Image views and buttons, as the screens' layouts mix them.
        for (int i = 0; i < 4; ++i) {
            // Even positions are image views and odd ones buttons. The cast gives both branches of
            // the conditional a common type.
            tv::Widget* tab = i % 2 == 0 ? static_cast<tv::Widget*>(tv::ImageView::create(kLaidOut))
                                         : tv::Button::create(kLaidOut);
            tab->setAdaptSizeToContent(false);
            tab->setContentSize(tv::Size(120, 64));
            // Centres fall at 90, 270, 450 and 630, so the 120-wide tabs leave gaps of 60 and a
            // tap hits one tab only.
            tab->setPosition(tv::Vec2(90 + 180 * i, 50));
            // Switched off on purpose, so that finding touch enabled later proves setItems turned
            // it on.
            tab->setTouchEnabled(false);
            tv::Text* label = tv::Text::create("tab", "", 20);
            label->setName(kLabel);
            label->setTextColor(kLaidOutColor);
            label->setPosition(tv::Vec2(60, 32));
            tab->addChild(label);
            m_panel->addChild(tab);
            m_tabs.push_back(tab);
        }
        m_bar = std::make_unique<TabBarCtrl>();
        m_bar->setItems(m_tabs);
        m_bar->m_onChange = [this](TabBarCtrl* bar) {
            EXPECT_EQ(bar, m_bar.get());
            m_changes.push_back(bar->getSelectedIndex());
        };
    }

    void TearDown() override {
        // The bar holds references to the tabs, so it is released before the base fixture tears
        // down.
        m_bar.reset();
        tvtest::AppTestFixture::TearDown();
    }

    // One character per tab, in order: O for the selected skin, n for the normal skin, a dot for
    // the laid-out picture. "nOnn" means that the second tab is shown as selected.
    std::string pictures() const {
        std::string marks;
        for (tv::Widget* tab : m_tabs) {
            const std::string shown = pictureOf(tab);
            marks += shown == kOver ? 'O' : shown == kNormal ? 'n' : shown == kLaidOut ? '.' : '?';
        }
        return marks;
    }

    tv::Layout* m_panel = nullptr;
    std::vector<tv::Widget*> m_tabs;
    std::unique_ptr<TabBarCtrl> m_bar;
    std::vector<int> m_changes;
};

TEST_F(TabBarCtrlTest, FirstTapSelectsAndCallsBack) {
    EXPECT_EQ(m_bar->getSelectedIndex(), -1);
    for (tv::Widget* tab : m_tabs) EXPECT_TRUE(tab->isTouchEnabled());
    EXPECT_EQ(pictures(), "....") << "binding the tabs draws nothing";

    tap(m_tabs[2]);
    EXPECT_EQ(m_bar->getSelectedIndex(), 2);
    tap(m_tabs[2]);
    tap(m_tabs[0]);
    // Three taps but two entries: the repeated tap on tab 2 is not a change.
    EXPECT_EQ(m_changes, (std::vector<int>{2, 0}));
}

TEST_F(TabBarCtrlTest, SelectingByCodeDoesNotCallBack) {
    // The result tells whether the index changed, so the same call repeated returns false.
    EXPECT_TRUE(m_bar->setSelectedIndex(0));
    EXPECT_FALSE(m_bar->setSelectedIndex(0));
    EXPECT_TRUE(m_changes.empty());
    tap(m_tabs[0]);
    EXPECT_TRUE(m_changes.empty()) << "a tap on the selected tab does nothing";
}

TEST_F(TabBarCtrlTest, SkinsShowTheSelectedTab) {
    m_bar->setSelectedIndex(1);
    // Set after the selection, so the skins must be applied at once and not wait for the next
    // change.
    m_bar->setSkins(kNormal, kOver);
    EXPECT_EQ(pictures(), "nOnn");
    tap(m_tabs[3]);
    EXPECT_EQ(pictures(), "nnnO");

    // Selecting the current tab again redraws nothing.
    static_cast<tv::ImageView*>(m_tabs[0])->loadTexture(kLaidOut);
    // Tab 0 was given its old picture behind the bar's back; a redraw would have turned its dot
    // into n.
    EXPECT_FALSE(m_bar->setSelectedIndex(3));
    EXPECT_EQ(pictures(), ".nnO");
}

TEST_F(TabBarCtrlTest, EmptySkinNameIsSkipped) {
    m_bar->setSkins("", kOver);
    m_bar->setSelectedIndex(2);
    EXPECT_EQ(pictures(), "..O.");
    m_bar->setSelectedIndex(0);
    // Tab 2 is no longer selected but keeps its selected picture, because an empty normal name
    // leaves nothing to load.
    EXPECT_EQ(pictures(), "O.O.");
}

TEST_F(TabBarCtrlTest, ColoursPaintTheNamedLabel) {
    m_bar->setColor(kLabel, kGrey, kAccent);
    // No tab is selected yet, so setting the colours paints the normal one straight away.
    EXPECT_EQ(labelColor(m_tabs[0]), kGrey);
    tap(m_tabs[1]);
    EXPECT_EQ(labelColor(m_tabs[1]), kAccent);
    EXPECT_EQ(labelColor(m_tabs[0]), kGrey);
    EXPECT_EQ(pictures(), "....") << "colours alone leave the pictures";

    // A tab without that label is passed over.
    m_tabs[3]->getChildByName(kLabel)->setName("other");
    // Tab 3 has lost the label the bar looks for, yet tab 1 must still return to grey, so one
    // missing label cannot stop the repaint.
    m_bar->setSelectedIndex(3);
    EXPECT_EQ(labelColor(m_tabs[1]), kGrey);
}

TEST_F(TabBarCtrlTest, WithoutSkinsOrColoursOnlyTheIndexChanges) {
    tap(m_tabs[1]);
    m_bar->setSelectedIndex(2);
    EXPECT_EQ(m_bar->getSelectedIndex(), 2);
    EXPECT_EQ(pictures(), "....");
    for (tv::Widget* tab : m_tabs) EXPECT_EQ(labelColor(tab), kLaidOutColor);
}

TEST_F(TabBarCtrlTest, IndexOutsideTheTabsSelectsNoTab) {
    m_bar->setSkins(kNormal, kOver);
    // An index past the end is stored and not clamped or refused. Going from 9 to -1 therefore
    // counts as another change, though no tab is shown as selected either time.
    EXPECT_TRUE(m_bar->setSelectedIndex(9));
    EXPECT_EQ(pictures(), "nnnn");
    EXPECT_TRUE(m_bar->setSelectedIndex(-1));
    tap(m_tabs[0]);
    EXPECT_EQ(m_changes, (std::vector<int>{0}));
}

TEST_F(TabBarCtrlTest, PositionsOfTabs) {
    EXPECT_EQ(m_bar->getIndex(m_tabs[3]), 3);
    // Null and widgets that are not tabs give the same -1 as having no selection.
    EXPECT_EQ(m_bar->getIndex(m_panel), -1);
    EXPECT_EQ(m_bar->getIndex(nullptr), -1);
    ASSERT_EQ(m_bar->getItems().size(), 4u);
    EXPECT_EQ(m_bar->getItems()[1].get(), m_tabs[1]);
}

TEST_F(TabBarCtrlTest, ReplacedTabsNoLongerReachTheBar) {
    // Indices follow the new list, so m_tabs[3] now reports 1. The dropped tabs must lose their
    // listeners, or the tap on m_tabs[0] would still select something.
    m_bar->setItems({m_tabs[2], m_tabs[3]});
    tap(m_tabs[0]);
    EXPECT_EQ(m_bar->getSelectedIndex(), -1);
    tap(m_tabs[3]);
    EXPECT_EQ(m_changes, (std::vector<int>{1}));
}

TEST_F(TabBarCtrlTest, TabsOutliveTheBar) {
    m_bar.reset();
    // The tab is still on screen, so its listener must have been removed along with the bar.
    tap(m_tabs[1]);
    EXPECT_TRUE(m_changes.empty());
}

TEST_F(TabBarCtrlTest, BarOutlivesTheScreen) {
    for (tv::Widget* tab : m_tabs) watch(tab);
    m_panel->removeFromParent();
    step();
    // The screen has released the tabs by now; the bar's references keep them valid for painting,
    // and they go when it is reset.
    m_bar->setSkins(kNormal, kOver);
    m_bar->setColor(kLabel, kGrey, kAccent);
    EXPECT_TRUE(m_bar->setSelectedIndex(1));
    EXPECT_EQ(pictures(), "nOnn");
    m_bar.reset();
    for (tv::Widget* tab : m_tabs) EXPECT_FALSE(isAlive(tab));
}

TEST_F(TabBarCtrlTest, CallbackMayDeleteTheBar) {
    // The bar is destroyed while it is still calling this function, so TabBarCtrl must finish its
    // own work before the call and touch no member after it.
    m_bar->m_onChange = [this](TabBarCtrl*) { m_bar.reset(); };
    tap(m_tabs[1]);
    EXPECT_EQ(m_bar, nullptr);
    // The remaining tabs must take a tap without reaching the deleted bar.
    tap(m_tabs[2]);
}

}  // namespace
