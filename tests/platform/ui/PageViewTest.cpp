/*
 * Drives a three-page view with simulated drags, taps and frame steps, and checks which page it
 * lands on, where its inner container rests and when a turn is reported. Page i is in place when
 * the container's x is -300 * i. The current page changes as soon as a turn is decided, while
 * m_turns grows only once the pages have settled, so tests step frames before looking at it. A
 * second fixture puts the same view inside a vertical list to see which of the two takes a drag.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "platform/ui/PageView.h"

namespace {

using tv::Layout;
using tv::PageEventType;
using tv::PageView;
using tv::Rect;
using tv::Size;
using tv::Vec2;
using Events = std::vector<std::string>;

// Three pages of 300 x 200 at the scene's origin.
class PageViewTest : public uitest::InputWidgetTest {
protected:
    void SetUp() override {
        InputWidgetTest::SetUp();
        m_view = PageView::create();
        m_view->setContentSize(Size(300, 200));
        for (int i = 0; i < 3; ++i) {
            Layout* page = Layout::create();
            page->setName("page" + std::to_string(i));
            m_view->addPage(page);
        }
        m_view->addEventListener([this](PageView* sender, PageEventType) {
            m_turns.push_back(sender->getCurrentPageIndex());
        });
        m_scene->addChild(m_view);
    }

    // Drags `dx` sideways from the middle of the view, lets go and lets the pages settle.
    void swipe(float dx) {
        drag(Vec2(150, 100), Vec2(150 + dx, 100), 5);
        stepFrames(10);
    }
    float x() const { return m_view->getInnerContainerPosition().x; }

    PageView* m_view = nullptr;
    std::vector<int> m_turns;
};

TEST_F(PageViewTest, PagesTakeTheViewsSizeSideBySide) {
    ASSERT_EQ(m_view->pageCount(), 3u);
    EXPECT_EQ(m_view->getCurrentPageIndex(), 0);
    EXPECT_EQ(m_view->getInnerContainerSize(), Size(900, 200));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m_view->getPage(i)->contentSize(), Size(300, 200));
        EXPECT_EQ(m_view->getPage(i)->position(), Vec2(300.0f * static_cast<float>(i), 0));
    }
    m_view->setContentSize(Size(400, 100));
    EXPECT_EQ(m_view->getPage(2)->position(), Vec2(800, 0));
    EXPECT_EQ(m_view->getInnerContainerSize(), Size(1200, 100));
}

TEST_F(PageViewTest, SwipeTurnsOnceTheDragReachesTheThreshold) {
    struct Case {
        const char* what;
        // 0 selects the default, half the page width: 150 for these 300-wide pages.
        float threshold;
        int startPage;
        float dx;
        int page;
    };
    const Case cases[] = {
        {"49 snaps back", 50, 0, -49, 0},
        {"50 turns to the next page", 50, 0, -50, 1},
        {"50 to the right turns back", 50, 1, 50, 0},
        {"the first page springs back", 50, 0, 80, 0},
        {"the last page springs back", 50, 2, -80, 2},
        {"default threshold is half a page: short", 0, 0, -149, 0},
        {"default threshold is half a page: enough", 0, 0, -150, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_view->setTurnThreshold(c.threshold);
        // The cases share one view, so each starts by jumping to its own page: from page 1, a drag
        // of 50 to the right ends on page 0 with x at 0.
        m_view->setCurrentPageIndex(c.startPage);
        swipe(c.dx);
        EXPECT_EQ(m_view->getCurrentPageIndex(), c.page);
        EXPECT_EQ(x(), -300.0f * static_cast<float>(c.page));
        EXPECT_FALSE(m_view->isAutoScrolling());
    }
}

TEST_F(PageViewTest, TurningIsReportedOnceThePagesSettleOnANewPage) {
    m_view->setTurnThreshold(50);
    // A bare drag, not swipe(), leaves out the ten settling frames, so the state right after
    // release can be checked. Its 90 points are well over the threshold of 50.
    drag(Vec2(150, 100), Vec2(60, 100), 5);
    EXPECT_EQ(m_view->getCurrentPageIndex(), 1);  // decided on release
    EXPECT_TRUE(m_turns.empty());                 // reported once in place
    stepFrames(10);
    EXPECT_EQ(m_turns, (std::vector<int>{1}));

    swipe(-20);                      // snaps back: no turn
    m_view->setCurrentPageIndex(2);  // a jump: no turn
    stepFrames(2);
    EXPECT_EQ(m_turns, (std::vector<int>{1}));

    m_view->scrollToPage(0);
    EXPECT_EQ(m_view->getCurrentPageIndex(), 0);
    // Three frames are too few for the scroll to finish and eight are enough, so the report is
    // seen to come at the end, not at the call.
    stepFrames(3);
    EXPECT_EQ(m_turns, (std::vector<int>{1}));
    stepFrames(5);
    EXPECT_EQ(m_turns, (std::vector<int>{1, 0}));
    EXPECT_EQ(x(), 0);
}

TEST_F(PageViewTest, ATapDuringATurnLetsItFinish) {
    m_view->scrollToPage(2);
    stepFrames(2);
    // The tap must land mid-turn, strictly between page 0 and page 2, or the test would prove
    // nothing.
    ASSERT_LT(x(), 0);
    ASSERT_GT(x(), -600);
    tap(Vec2(150, 100));
    stepFrames(10);
    EXPECT_EQ(x(), -600);
    EXPECT_EQ(m_turns, (std::vector<int>{2}));
}

TEST_F(PageViewTest, RemovingAndInsertingPagesKeepsTheShownPage) {
    m_view->setCurrentPageIndex(1);
    Layout* shown = m_view->getPage(1);
    Layout* extra = Layout::create();
    // Inserting before the shown page moves it from index 1 to 2, so the container must move to
    // -600 to keep it in sight.
    m_view->insertPage(extra, 0);
    EXPECT_EQ(m_view->getCurrentPageIndex(), 2);
    EXPECT_EQ(m_view->getPage(2), shown);
    EXPECT_EQ(x(), -600);

    m_view->removePage(extra);
    m_view->removePageAtIndex(0);
    EXPECT_EQ(m_view->getCurrentPageIndex(), 0);
    EXPECT_EQ(m_view->getPage(0), shown);
    EXPECT_EQ(x(), 0);

    shown->removeFromParent();  // taken out behind the view's back
    EXPECT_EQ(m_view->pageCount(), 1u);
    // A page appended after it takes the place next to the one left.
    Layout* appended = Layout::create();
    m_view->addPage(appended);
    EXPECT_EQ(m_view->pageCount(), 2u);
    EXPECT_EQ(m_view->getPage(1), appended);
    EXPECT_EQ(appended->position(), Vec2(300, 0));
    EXPECT_EQ(m_view->getInnerContainerSize(), Size(600, 200));
    // With no pages the index is -1 and the container shrinks to the view's own 300 x 200.
    m_view->removeAllPages();
    EXPECT_EQ(m_view->getCurrentPageIndex(), -1);
    EXPECT_EQ(m_view->getInnerContainerSize(), Size(300, 200));
    swipe(-100);  // nothing to turn
    EXPECT_EQ(m_view->getCurrentPageIndex(), -1);
    // Jumps, insertions and removals changed the index several times, yet none counts as a turn.
    EXPECT_TRUE(m_turns.empty());

    m_view->addChild(Layout::create());  // a panel added as a child becomes a page
    EXPECT_EQ(m_view->pageCount(), 1u);
    EXPECT_EQ(m_view->getCurrentPageIndex(), 0);
}

TEST_F(PageViewTest, ADragOnAButtonTurnsThePageAndCancelsTheButton) {
    Events touches;
    // The button spans x 50..250, so the drag from 150 to 70 never leaves it: the cancel comes
    // from the page view taking the touch.
    auto* button = uitest::placeWidget(m_view->getPage(0), Rect(50, 50, 200, 100), true);
    button->setName("button");
    uitest::recordTouches(button, touches);
    m_view->setTurnThreshold(50);
    swipe(-80);  // 16 points a move: the first move already takes the touch
    EXPECT_EQ(m_view->getCurrentPageIndex(), 1);
    EXPECT_EQ(touches, (Events{"button:began", "button:cancelled"}));
}

// A vertical list holding the page view at its top.
class PageInScrollTest : public PageViewTest {
protected:
    void SetUp() override {
        PageViewTest::SetUp();
        // Keeps the view alive between leaving the scene and joining the list, when no parent
        // holds it.
        m_view->retain();
        m_view->removeFromParent();
        m_list = tv::ScrollView::create();
        m_list->setContentSize(Size(300, 400));
        m_list->setInnerContainerSize(Size(300, 1000));
        // The list starts at its top, with the container at 400 - 1000 = -600, so y 800 inside it
        // shows at 200.
        m_view->setPosition(Vec2(0, 800));  // on screen at 200..400
        m_list->addChild(m_view);
        m_view->release();
        m_scene->addChild(m_list);
        m_view->setTurnThreshold(50);
    }

    tv::ScrollView* m_list = nullptr;
};

TEST_F(PageInScrollTest, AVerticalDragOnTheViewScrollsTheList) {
    drag(Vec2(150, 300), Vec2(150, 360), 3);
    EXPECT_EQ(m_list->getInnerContainerPosition().y, -540);
    stepFrames(10);
    EXPECT_EQ(m_view->getCurrentPageIndex(), 0);
    EXPECT_EQ(x(), 0);
}

TEST_F(PageInScrollTest, ASidewaysDragTurnsThePageAndLeavesTheList) {
    // 70 points sideways against 20 up: the page view wins, and 70 is past the threshold of 50.
    drag(Vec2(150, 300), Vec2(80, 320), 5);
    stepFrames(10);
    EXPECT_EQ(m_view->getCurrentPageIndex(), 1);
    EXPECT_EQ(m_list->getInnerContainerPosition().y, -600);
}

TEST_F(PageInScrollTest, ThePageViewKeepsADragItTookEvenWhenItTurnsVertical) {
    press(Vec2(150, 300));
    // 40 points stay under the threshold of 50, so the page snaps back; the 90 points up would
    // have put the list at -510 had it got them.
    moveTo(Vec2(150, 300), Vec2(110, 300), 2);  // sideways: the page view takes it
    moveTo(Vec2(110, 300), Vec2(110, 390), 3);  // then up
    release(Vec2(110, 390));
    stepFrames(10);
    EXPECT_EQ(m_list->getInnerContainerPosition().y, -600);
    EXPECT_EQ(m_view->getCurrentPageIndex(), 0);
}

TEST_F(PageInScrollTest, AViewThatKeepsItsTouchesNeverScrollsTheList) {
    m_view->setPropagateTouchEvents(false);
    drag(Vec2(150, 300), Vec2(150, 380), 4);
    stepFrames(10);
    EXPECT_EQ(m_list->getInnerContainerPosition().y, -600);
    EXPECT_EQ(m_view->getCurrentPageIndex(), 0);
}

TEST_F(PageViewTest, CloneKeepsPagesThresholdAndCurrentPage) {
    m_view->setTurnThreshold(50);
    m_view->setCurrentPageIndex(2);
    // The copy is never added to the scene or stepped, so its page and container position must be
    // right straight from clone().
    auto* copy = dynamic_cast<PageView*>(m_view->clone());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->pageCount(), 3u);
    EXPECT_EQ(copy->getPage(1)->name(), "page1");
    EXPECT_NE(copy->getPage(1), m_view->getPage(1));
    EXPECT_EQ(copy->getCurrentPageIndex(), 2);
    EXPECT_EQ(copy->turnThreshold(), 50);
    EXPECT_EQ(copy->getInnerContainerPosition().x, -600);
}

}  // namespace
