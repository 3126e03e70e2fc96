/*
 * These tests check PageBar, a row of page dots in which at most one is selected. SetUp() puts an
 * empty bar on the root and records its page-change events in m_calls. setPages() adds or drops
 * dots at the end, and setSelectedIndex() swaps the pictures silently, while a touch on another
 * dot selects it and fires the event. callsOnTouchDown() separates events fired when the touch
 * begins from those fired when it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PageBar.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Layer.h"
#include "platform/ui/ImageView.h"
#include "support/AppTestFixture.h"

namespace {

class PageBarTest : public tvtest::AppTestFixture {
protected:
    void SetUp() override {
        AppTestFixture::SetUp();
        m_bar = new PageBar();
        // The root takes its own reference below, so the one from new is left to the autorelease
        // pool.
        m_bar->autorelease();
        m_bar->setPosition(tv::Vec2(360, 640));
        root()->addChild(m_bar);
        m_bar->addEventPageChange([this](PageBar* sender, PageBar::EventType type) {
            m_calls.push_back(static_cast<int>(type));
            EXPECT_EQ(sender, m_bar);
        });
    }

    std::string textureOf(int index) const {
        tv::ImageView* dot = m_bar->dotAt(index);
        // An index without a dot gives a text that matches neither dot picture, so the comparison
        // fails instead of following a null pointer.
        return dot ? dot->textureName() : "(none)";
    }
    // Begins a touch on a dot and returns the callbacks made before the touch ends.
    std::vector<int> callsOnTouchDown(int index) {
        tv::ImageView* dot = m_bar->dotAt(index);
        // A value no test expects, so a missing dot is not mistaken for a dot that made no calls.
        if (!dot) return {-1};
        const tv::Size size = dot->contentSize();
        const tv::Vec2 centre = dot->convertToWorldSpace(tv::Vec2(size.width / 2, size.height / 2));
        tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
        m_calls.clear();
        dispatcher->dispatchTouchBegan(m_touch, centre);
        // Copied before the touch ends. m_calls itself goes on collecting, so a test can compare
        // the two to find calls made at the end.
        const std::vector<int> calls = m_calls;
        // Moves on to a new touch id, so consecutive touches are never taken for the same finger.
        dispatcher->dispatchTouchEnded(m_touch++, centre);
        return calls;
    }

    PageBar* m_bar = nullptr;
    std::vector<int> m_calls;
    int m_touch = 1;
};

TEST_F(PageBarTest, DotsLieInARowWithTheSpacingAfterEach) {
    EXPECT_EQ(m_bar->selectedIndex(), -1);
    EXPECT_EQ(m_bar->contentSize(), tv::Size(0, 0));
    m_bar->setPages(5);
    ASSERT_EQ(m_bar->pageCount(), 5);
    const float width = m_bar->dotAt(0)->contentSize().width;
    ASSERT_GT(width, 0);
    for (int i = 0; i < 5; ++i) {
        tv::ImageView* dot = m_bar->dotAt(i);
        EXPECT_EQ(dot->tag(), i);
        EXPECT_EQ(dot->textureName(), PageBar::kNormalDot);
        EXPECT_FLOAT_EQ(dot->position().x, i * (width + PageBar::kSpacing));
    }
    // The spacing after the last dot counts towards the width. With dots 20 wide and a spacing of
    // 10, five dots would start at 0, 30, 60, 90 and 120, and the bar would be 150 wide, not 140.
    EXPECT_FLOAT_EQ(m_bar->contentSize().width, 5 * (width + PageBar::kSpacing));
    EXPECT_FLOAT_EQ(m_bar->contentSize().height, m_bar->dotAt(4)->contentSize().height);
    EXPECT_EQ(m_bar->selectedIndex(), -1);
}

TEST_F(PageBarTest, SelectingSwapsTheTwoDotsAndTellsNobody) {
    m_bar->setPages(3);
    // The result says whether the selection changed: -1 and 3 lie outside three pages, and
    // repeating 1 below changes nothing, so those calls return false.
    EXPECT_FALSE(m_bar->setSelectedIndex(-1));
    EXPECT_FALSE(m_bar->setSelectedIndex(3));
    EXPECT_TRUE(m_bar->setSelectedIndex(1));
    EXPECT_FALSE(m_bar->setSelectedIndex(1));
    EXPECT_TRUE(m_bar->setSelectedIndex(2));
    EXPECT_EQ(textureOf(1), PageBar::kNormalDot);
    EXPECT_EQ(textureOf(2), PageBar::kSelectedDot);
    EXPECT_EQ(m_bar->selectedIndex(), 2);
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(PageBarTest, FewerPagesDropTheDotsAtTheEndAndASelectionBeyondThem) {
    m_bar->setPages(5);
    tv::ImageView* kept = m_bar->dotAt(1);
    ASSERT_TRUE(m_bar->setSelectedIndex(4));
    // Dots 3 and 4 go, and the selection at 4 falls back to -1 instead of moving to the last
    // remaining dot. Dot 1 stays the same object, so the bar does not rebuild the dots it keeps.
    m_bar->setPages(3);
    EXPECT_EQ(m_bar->pageCount(), 3);
    EXPECT_EQ(m_bar->childrenCount(), 3u);
    EXPECT_EQ(m_bar->dotAt(1), kept);
    EXPECT_EQ(m_bar->selectedIndex(), -1);

    ASSERT_TRUE(m_bar->setSelectedIndex(1));
    m_bar->setPages(4);
    EXPECT_EQ(m_bar->selectedIndex(), 1) << "a selection still in range stays";
    EXPECT_EQ(textureOf(3), PageBar::kNormalDot);
}

TEST_F(PageBarTest, ADotActsWhenATouchBeginsOnIt) {
    m_bar->setPages(3);
    ASSERT_TRUE(m_bar->setSelectedIndex(0));
    EXPECT_TRUE(callsOnTouchDown(0).empty()) << "the selected dot calls nothing";
    // The event is already there before the touch is lifted, so selection does not wait for a
    // completed tap.
    EXPECT_EQ(callsOnTouchDown(2), (std::vector<int>{PageBar::kPageSelected}));
    EXPECT_EQ(m_calls.size(), 1u) << "nothing more when the touch ends";
    EXPECT_EQ(m_bar->selectedIndex(), 2);
    EXPECT_EQ(textureOf(0), PageBar::kNormalDot);
    EXPECT_EQ(textureOf(2), PageBar::kSelectedDot);
}

}  // namespace
