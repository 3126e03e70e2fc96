/*
 * These tests build a form with a labelled row, attach a ListMenuExt to that row, and check where
 * the menu sits, how it looks and how long it lives. addRow() makes the row and a note beside it,
 * in a relative or an absolute form, and attach() puts a menu over the row and records choices in
 * m_selected. The row then acts as the header: a tap on it opens the list, and a tap on an option
 * writes its text into the label. The last two tests destroy the menu before the row, and the form
 * before the menu, to pin down who keeps whom alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LayerManger.h"
#include "app/ListMenuExt.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/Text.h"
#include "support/AppTestFixture.h"

namespace {

const std::vector<std::string> kSexes = {"男", "女"};
constexpr tv::Color3B kLabelColor{51, 51, 51};

// Starts from half the widget's own size, measured from its lower left corner, so the result does
// not depend on the anchor point.
tv::Vec2 worldCentre(const tv::Widget* widget) {
    const tv::Size size = widget->contentSize();
    return widget->convertToWorldSpace(tv::Vec2(size.width / 2, size.height / 2));
}

// A form row as layouts have it: a 300 x 60 panel holding its label, and a note placed below it.
class ListMenuExtTest : public tvtest::AppTestFixture {
protected:
    void SetUp() override {
        tvtest::AppTestFixture::SetUp();
        m_form = tv::Layout::create();
        m_form->setContentSize(tv::Size(720, 1280));
        LayerManger::getInstance()->addNodeToLayer(m_form, LayerManger::kMain);
    }

    // Both variants put the row in the same place, so one set of expectations serves both. The
    // relative margins are 24 from the left and 200 from the top; in a form 1280 high with a row
    // 60 high that gives a lower edge of 1280 - 200 - 60 = 1020, the y set for the absolute form.
    void addRow(bool relative) {
        m_form->setLayoutType(relative ? tv::LayoutType::Relative : tv::LayoutType::Absolute);
        m_target = tv::Layout::create();
        m_target->setName("Panel_xingbie");
        m_target->setContentSize(tv::Size(300, 60));
        m_target->setPosition(24, 1020);
        m_label = tv::Text::create("请选择", "", 28);
        m_label->setTextColor(kLabelColor);
        m_label->setPosition(150, 30);
        m_target->addChild(m_label);
        m_note = tv::Text::create("note", "", 24);
        m_note->setPosition(100, 900);
        if (relative) {
            tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
            place.setRelativeName("row");
            place.setMargin(tv::Margin(24, 200, 0, 0));
            m_target->setLayoutParameter(place);
            tv::RelativeLayoutParameter below(tv::RelativeAlign::BelowLeft);
            // Ties the note to the row by name, so it would move if attaching a menu disturbed the
            // row's name or layout parameter.
            below.setRelativeToName("row");
            m_note->setLayoutParameter(below);
        }
        m_form->addChild(m_target);
        m_form->addChild(m_note);
    }

    ListMenuExt* attach() {
        ListMenuExt* menu = ListMenuExt::create();
        // Options are set before the menu meets its target, so the label's font size and colour
        // have to reach options given earlier.
        menu->setData(kSexes);
        menu->attachToTarget(m_target, m_label);
        menu->m_onSelect = [this](ListMenu*, int index) { m_selected.push_back(index); };
        return menu;
    }

    tv::Layout* m_form = nullptr;
    tv::Layout* m_target = nullptr;
    tv::Text* m_label = nullptr;
    tv::Text* m_note = nullptr;
    std::vector<int> m_selected;
};

TEST_F(ListMenuExtTest, ListSitsOnTheTargetWithTheLabelsLook) {
    for (bool relative : {true, false}) {
        SCOPED_TRACE(relative ? "relative form" : "absolute form");
        addRow(relative);
        // Taken before the menu joins the form, to show that one more child does not shift its
        // siblings.
        const tv::Vec2 notePlace = m_note->position();
        ListMenuExt* menu = attach();
        EXPECT_EQ(menu->parent(), m_form);
        EXPECT_EQ(menu->contentSize(), m_target->contentSize());
        EXPECT_EQ(menu->anchorPoint(), m_target->anchorPoint());
        // The menu's own header is hidden and the target is made touchable, because the target
        // does the header's work here.
        EXPECT_FALSE(menu->button()->isVisible());
        EXPECT_TRUE(m_target->isTouchEnabled());
        EXPECT_EQ(menu->cellHeight(), 60);
        // A ListMenu centres its header on its own origin, so that origin has to fall on the
        // centre of the target, not on its corner.
        const tv::Vec2 origin = menu->convertToWorldSpace(tv::Vec2(0, 0));
        const tv::Vec2 centre = worldCentre(m_target);
        EXPECT_FLOAT_EQ(origin.x, centre.x);
        EXPECT_FLOAT_EQ(origin.y, centre.y);
        EXPECT_EQ(m_note->position(), notePlace);
        if (relative) {
            const auto* place =
                dynamic_cast<const tv::RelativeLayoutParameter*>(menu->getLayoutParameter());
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->relativeName(), ListMenuExt::kRelativeName);
            // The target's margins (24, 200, 0, 0) are shifted by half its size, 150 across and 30
            // up: 24 + 150 = 174, 200 - 30 = 170, 0 - 150 = -150 and 0 + 30 = 30.
            EXPECT_EQ(place->margin(), tv::Margin(174, 170, -150, 30));
        }
        EXPECT_EQ(menu->background()->textureName(), ListMenuExt::kBackground);
        for (tv::Button* cell : menu->cells()) {
            EXPECT_EQ(cell->titleFontSize(), 28);
            EXPECT_EQ(cell->titleColor(), kLabelColor);
            EXPECT_EQ(cell->normalPicture().name(), "");
            EXPECT_EQ(cell->pressedPicture().name(), ListMenuExt::kCellPressed);
        }
        // The menu is a child of the form, so this removes it along with the row and the note, and
        // the second round starts with an empty form.
        m_form->removeAllChildren();
    }
}

TEST_F(ListMenuExtTest, TargetOpensTheListAndAChoiceGoesIntoTheLabel) {
    addRow(true);
    ListMenuExt* menu = attach();
    ASSERT_TRUE(tap(m_target));
    EXPECT_TRUE(menu->isExpanded());
    ASSERT_TRUE(tap(menu->cells().at(1)));
    EXPECT_EQ(m_label->getString(), "女");
    EXPECT_EQ(menu->getSelectedIndex(), 1);
    EXPECT_EQ(m_selected, std::vector<int>{1});
    EXPECT_FALSE(menu->isExpanded());

    // The first tap opens the list again and the second closes it; the next one reopens it for the
    // outside touch.
    ASSERT_TRUE(tap(m_target));
    ASSERT_TRUE(tap(m_target));
    EXPECT_FALSE(menu->isExpanded());
    ASSERT_TRUE(tap(m_target));
    tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
    // The row ends at x = 324, so a touch at x = 600 misses both the target and the list. It
    // closes the list and leaves the chosen text alone.
    dispatcher->dispatchTouchBegan(80, tv::Vec2(600, 200));
    dispatcher->dispatchTouchEnded(80, tv::Vec2(600, 200));
    EXPECT_FALSE(menu->isExpanded());
    EXPECT_EQ(m_label->getString(), "女");
}

// Screens that sort a list put the label's own text back from the selection callback.
TEST_F(ListMenuExtTest, ResetLabelKeepsTheOwnTextWhileChoicesGoOn) {
    addRow(true);
    ListMenuExt* menu = attach();
    // Replaces the recording callback from attach(). The label must still show its own text after
    // the whole tap, so the choice must not be written back over it once the callback has run.
    menu->m_onSelect = [this, menu](ListMenu*, int index) {
        m_selected.push_back(index);
        menu->resetLabel();
    };
    for (size_t choice : {1u, 0u}) {
        ASSERT_TRUE(tap(m_target));
        ASSERT_TRUE(tap(menu->cells().at(choice)));
        EXPECT_EQ(m_label->getString(), "请选择");
        // The hidden header button keeps the choice even though the label does not.
        EXPECT_EQ(menu->button()->titleText(), kSexes[choice]);
    }
    EXPECT_EQ(m_selected, (std::vector<int>{1, 0}));
    EXPECT_TRUE(menu->isLabelReset());
}

TEST_F(ListMenuExtTest, TargetTappedAfterTheListIsGoneDoesNothing) {
    addRow(true);
    ListMenuExt* menu = attach();
    watch(menu);
    // The form held the menu, so this frees it while the target, with its touch handling, stays on
    // screen. The later tap must not reach the freed menu.
    menu->removeFromParent();
    step();
    ASSERT_FALSE(isAlive(menu));
    EXPECT_TRUE(tap(m_target));
}

// A screen keeps its list (made with new) after the form it was attached to is gone.
TEST_F(ListMenuExtTest, ListKeptByItsScreenOutlivesTheForm) {
    addRow(true);
    // Made with new and without autorelease, so the test owns a reference and the menu survives
    // the removal of its form.
    auto* menu = new ListMenuExt();
    menu->setData(kSexes);
    menu->attachToTarget(m_target, m_label);
    watch(m_label);
    watch(m_form);
    LayerManger::getInstance()->removeNodeFromLayer(m_form, LayerManger::kMain);
    step();
    step();
    EXPECT_FALSE(isAlive(m_form));
    // The label outlives its parent because the menu holds a reference to it; the release() below
    // ends the menu and the label with it.
    EXPECT_TRUE(isAlive(m_label));
    menu->resetLabel();
    EXPECT_EQ(m_label->getString(), "请选择");
    // Opening has to work with no form around the menu any more.
    menu->expand(true);
    menu->release();
    EXPECT_FALSE(isAlive(m_label));
}

}  // namespace
