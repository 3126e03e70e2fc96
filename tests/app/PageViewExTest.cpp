/*
 * These tests put a PageViewEx banner inside a vertical scroll view and check that drags on the
 * banner turn its pages without moving the page around it. drag() sends a whole touch from the
 * banner's middle and waits for it to settle. The tests then read the page index and the container
 * positions of both views.
 */
#include <gtest/gtest.h>

#include "app/PageViewEx.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Layer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "support/AppTestFixture.h"

namespace {

// A vertical page of 720 x 600 at the bottom of the screen holding a 400 x 200 banner of three
// pages at its top.
class PageViewExTest : public tvtest::AppTestFixture {
protected:
    void SetUp() override {
        AppTestFixture::SetUp();
        m_page = tv::ScrollView::create();
        m_page->setContentSize(tv::Size(720, 600));
        m_page->setInnerContainerSize(tv::Size(720, 2000));
        m_banner = PageViewEx::create();
        m_banner->setContentSize(tv::Size(400, 200));
        // At 1800 the 200 high banner fills the top of the 2000 high content. With the view 600
        // high and scrolled to its top, the content is shifted by 600 - 2000 = -1400, so the
        // banner covers y = 400 to 600 on screen and (200, 500) is its middle.
        m_banner->setPosition(tv::Vec2(0, 1800));
        for (int i = 0; i < 3; ++i) m_banner->addPage(tv::Layout::create());
        m_page->addChild(m_banner);
        root()->addChild(m_page);
    }

    // A drag that starts in the middle of the banner.
    void drag(float dx, float dy) {
        tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
        const tv::Vec2 from(200, 500);
        dispatcher->dispatchTouchBegan(m_touch, from);
        dispatcher->dispatchTouchMoved(m_touch, from + tv::Vec2(dx, dy));
        dispatcher->dispatchTouchEnded(m_touch, from + tv::Vec2(dx, dy));
        ++m_touch;
        // Gives the turn or the spring back time to finish, since the tests check the settled
        // position.
        stepFor(0.5f);
    }

    tv::ScrollView* m_page = nullptr;
    PageViewEx* m_banner = nullptr;
    int m_touch = 1;
};

TEST_F(PageViewExTest, TurnsAfterAFixedDragAndSpringsBackAtTheEnds) {
    struct Row {
        int startPage;
        float dx;
        int endPage;
    };
    // A drag to the left goes to the next page and needs 50 units whatever the page width: -49
    // springs back and -50 turns. A drag past the first or last page springs back however long it
    // is.
    const Row rows[] = {
        {0, -49, 0}, {0, -50, 1},  {1, 49, 1},  {1, 50, 0},
        {2, -80, 2}, {2, -150, 2}, {0, 150, 0}, {1, -150, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.startPage << " by " << row.dx);
        m_banner->setCurrentPageIndex(row.startPage);
        drag(row.dx, 0);
        EXPECT_EQ(m_banner->getCurrentPageIndex(), row.endPage);
        // Page n rests with the container shifted left by n banner widths, so page 2 rests at
        // -800.
        EXPECT_FLOAT_EQ(m_banner->getInnerContainerPosition().x, -400.0f * row.endPage)
            << "settled on its page";
    }
}

TEST_F(PageViewExTest, DraggingItNeverScrollsTheEnclosingPage) {
    const tv::Vec2 top = m_page->getInnerContainerPosition();
    // A purely vertical drag is the one the enclosing page would follow, so it is the strictest
    // check that the banner keeps its touches.
    drag(0, 150);
    EXPECT_EQ(m_page->getInnerContainerPosition(), top);
    drag(-120, 40);
    EXPECT_EQ(m_page->getInnerContainerPosition(), top);
    EXPECT_EQ(m_banner->getCurrentPageIndex(), 1);

    // Outside the banner the page scrolls as usual.
    tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
    // x = 600 lies beyond the banner's 400, so this drag belongs to the page, which follows the
    // full 350 - 200 = 150.
    dispatcher->dispatchTouchBegan(99, tv::Vec2(600, 200));
    dispatcher->dispatchTouchMoved(99, tv::Vec2(600, 350));
    dispatcher->dispatchTouchEnded(99, tv::Vec2(600, 350));
    EXPECT_FLOAT_EQ(m_page->getInnerContainerPosition().y, top.y + 150);
}

TEST_F(PageViewExTest, ACloneIsASwipePageViewToo) {
    // clone() returns a plain Widget, so the cast shows whether the copy kept its own type. The
    // turn distance and the blocked touch propagation have to be carried over as well.
    tv::Widget* copy = m_banner->clone();
    auto* swipe = dynamic_cast<PageViewEx*>(copy);
    ASSERT_NE(swipe, nullptr);
    EXPECT_FLOAT_EQ(swipe->turnThreshold(), PageViewEx::kTurnDistance);
    EXPECT_FALSE(swipe->isPropagateTouchEvents());
    EXPECT_EQ(swipe->pageCount(), 3u);
}

}  // namespace
