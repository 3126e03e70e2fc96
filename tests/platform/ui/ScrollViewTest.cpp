/*
 * Drives a ScrollView with simulated drags, taps and frame steps, then compares where its inner
 * container ends up and which events its listener saw. The container's y is the measure
 * throughout: with a view 300 high and content 1000 high it runs from 300 - 1000 = -700 at the top
 * to 0 at the bottom. Moving the finger up raises y and so goes towards the bottom. Tests clear
 * the event log between steps when the next check should see new events alone.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "platform/ui/ScrollView.h"

namespace {

using tv::Rect;
using tv::ScrollEventType;
using tv::ScrollView;
using tv::Size;
using tv::Vec2;
using Events = std::vector<std::string>;

// Short names make the expected event lists readable. With no default case, a compiler can warn
// when an enumerator is missing here; a value outside the list gives "?".
const char* scrollName(ScrollEventType type) {
    switch (type) {
        case ScrollEventType::ScrollToTop:
            return "top";
        case ScrollEventType::ScrollToBottom:
            return "bottom";
        case ScrollEventType::ScrollToLeft:
            return "left";
        case ScrollEventType::ScrollToRight:
            return "right";
        case ScrollEventType::Scrolling:
            return "scrolling";
        case ScrollEventType::BounceTop:
            return "bounce-top";
        case ScrollEventType::BounceBottom:
            return "bounce-bottom";
        case ScrollEventType::BounceLeft:
            return "bounce-left";
        case ScrollEventType::BounceRight:
            return "bounce-right";
    }
    return "?";
}

// A vertical list of 200 x 300 at the scene's origin with content 1000 high.
class ScrollViewTest : public uitest::InputWidgetTest {
protected:
    void SetUp() override {
        // The base fixture has to run first, because the scene used below comes from it.
        InputWidgetTest::SetUp();
        m_view = ScrollView::create();
        m_view->setContentSize(Size(200, 300));
        m_view->setInnerContainerSize(Size(200, 1000));
        m_view->addEventListener(
            [this](ScrollView*, ScrollEventType type) { m_events.push_back(scrollName(type)); });
        m_scene->addChild(m_view);
    }

    float y() const { return m_view->getInnerContainerPosition().y; }
    // Events without the Scrolling reports, which come with every move.
    Events edges() const {
        Events edges;
        for (const std::string& event : m_events) {
            if (event != "scrolling") edges.push_back(event);
        }
        return edges;
    }
    int scrollingCount() const {
        return static_cast<int>(std::count(m_events.begin(), m_events.end(), "scrolling"));
    }

    ScrollView* m_view = nullptr;
    Events m_events;
};

// Four moves share the 150 units, so y goes from -700 to -550 and one Scrolling report comes with
// each move.
TEST_F(ScrollViewTest, StartsAtTheTopAndDragsWithinBounds) {
    EXPECT_EQ(y(), -700);
    drag(Vec2(100, 100), Vec2(100, 250));
    EXPECT_EQ(y(), -550);
    EXPECT_EQ(scrollingCount(), 4);
    EXPECT_TRUE(edges().empty());

    m_events.clear();
    drag(Vec2(100, 250), Vec2(100, 50));  // back down, 50 past the top
    EXPECT_EQ(y(), -700);
    EXPECT_EQ(edges(), (Events{"top", "top"}));  // reached on the third move, pushed on the fourth
}

TEST_F(ScrollViewTest, ReportsTheBottomEveryTimeADragPushesAgainstIt) {
    drag(Vec2(100, 10), Vec2(100, 290), 7);  // 280 up
    drag(Vec2(100, 10), Vec2(100, 290), 7);  // 560 up
    EXPECT_TRUE(edges().empty());
    drag(Vec2(100, 10), Vec2(100, 150), 7);  // 700 up, reaching the bottom on the last move
    EXPECT_EQ(y(), 0);
    EXPECT_EQ(edges(), (Events{"bottom"}));
    m_events.clear();
    drag(Vec2(100, 100), Vec2(100, 200), 2);
    // The whole log is compared here, not just the edges: pushing against the end moves nothing,
    // so no Scrolling report may appear.
    EXPECT_EQ(m_events, (Events{"bottom", "bottom"}));
}

TEST_F(ScrollViewTest, ContentShorterThanTheViewStillReportsItsEnds) {
    m_view->setInnerContainerSize(Size(200, 100));
    // An inner size smaller than the view is raised to the view's. Top and bottom then share y =
    // 0, and the direction of the drag decides which end is reported.
    EXPECT_EQ(m_view->getInnerContainerSize(), Size(200, 300));
    drag(Vec2(100, 100), Vec2(100, 200), 2);
    drag(Vec2(100, 200), Vec2(100, 100), 1);
    EXPECT_EQ(m_events, (Events{"bottom", "bottom", "top"}));
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollViewTest, ADragStartingOnAButtonScrollsAndCancelsTheButton) {
    Events touches;
    auto* button =
        uitest::placeWidget(m_view, Rect(0, 800, 200, 100), true);  // on screen at 100..200
    button->setName("button");
    uitest::recordTouches(button, touches);
    int clicks = 0;
    button->addClickEventListener([&](tv::Widget*) { ++clicks; });

    drag(Vec2(100, 150), Vec2(100, 180), 6);  // 30 up
    // The first 5-unit move still reaches the button as a move; after that the view takes over and
    // the button gets a cancel instead of an end, so no click follows.
    EXPECT_EQ(touches, (Events{"button:began", "button:moved", "button:cancelled"}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(y(), -670);  // the content followed the finger from the start

    touches.clear();
    // The button has moved along with the content to 130..230, so this touch still hits it. Five
    // units are too few to start a scroll, and y stays where it was.
    drag(Vec2(100, 150), Vec2(100, 155), 1);  // a small move stays a tap
    EXPECT_EQ(touches, (Events{"button:began", "button:moved", "button:ended"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(y(), -670);

    touches.clear();
    // The finger travels 40 sideways but just 5 up. A vertical view judges the vertical part, so
    // the button keeps its touch to the end.
    drag(Vec2(50, 150), Vec2(90, 155), 2);  // sideways: not this view's drag
    EXPECT_EQ(touches, (Events{"button:began", "button:moved", "button:moved", "button:ended"}));
}

TEST_F(ScrollViewTest, ChildrenOutsideTheViewCannotBeTouched) {
    Events touches;
    auto* below = uitest::placeWidget(m_view, Rect(0, 0, 200, 100), true);  // on screen at -700
    below->setName("below");
    uitest::recordTouches(below, touches);
    EXPECT_TRUE(m_view->isClippingEnabled());
    // The view now covers y 800 to 1100. The tap at 150 is inside the child's own bounds, so it is
    // the clipping view that must turn it away.
    m_view->setPosition(Vec2(0, 800));  // the child now lies at 100..200, outside the view
    tap(Vec2(100, 150));
    EXPECT_TRUE(touches.empty());
}

TEST_F(ScrollViewTest, PlacementsByCodeReportNothing) {
    m_view->jumpToBottom();
    EXPECT_EQ(y(), 0);
    // Zero percent is the top and 100 the bottom, so 50 is halfway between -700 and 0.
    m_view->jumpToPercentVertical(50);
    EXPECT_EQ(y(), -350);
    m_view->jumpToTop();
    EXPECT_EQ(y(), -700);
    // Growing the content keeps its top edge where it is.
    m_view->setInnerContainerSize(Size(200, 1500));
    // The top edge was at -700 + 1000 = 300, and 300 - 1500 = -1200 keeps it there.
    EXPECT_EQ(y(), -1200);
    m_view->jumpToPercentVertical(50);  // top edge at 300 + 600
    m_view->setInnerContainerSize(Size(200, 1000));
    EXPECT_EQ(y(), -100);
    // Positions set by code are held in range: y 200 is cut to 0, and x has no room to move
    // because the content is as wide as the view.
    m_view->setInnerContainerPosition(Vec2(-50, 200));
    EXPECT_EQ(m_view->getInnerContainerPosition(), Vec2(0, 0));
    m_view->jumpToTop();
    m_view->setContentSize(Size(200, 400));  // the view grows upwards past the content's top
    // The lowest allowed y is now 400 - 1000 = -600. Staying at -700 would leave a gap of 100
    // above the content.
    EXPECT_EQ(y(), -600);
    EXPECT_TRUE(m_events.empty());
}

TEST_F(ScrollViewTest, AnimatedScrollEasesAndReportsItsArrival) {
    m_view->scrollToBottom(0.5f, true);
    EXPECT_TRUE(m_view->isAutoScrolling());
    std::vector<float> path;
    // Twelve steps of 0.05 make 0.6 seconds, a little more than the scroll needs, so the arrival
    // falls inside the loop.
    for (int frame = 0; frame < 12; ++frame) {
        tv::Director::getInstance()->step(0.05f);
        path.push_back(y());
    }
    EXPECT_FALSE(m_view->isAutoScrolling());
    EXPECT_EQ(path.back(), 0);
    // The easing may change speed but must not overshoot and come back.
    EXPECT_TRUE(std::is_sorted(path.begin(), path.end()));
    EXPECT_GT(path[4], -350);  // eased: more than half the way at half the time
    EXPECT_EQ(edges(), (Events{"bottom"}));
    EXPECT_EQ(m_events.back(), "bottom");

    m_events.clear();
    m_view->scrollToPercentVertical(100, 0.2f, false);  // already there: nothing to report
    stepFrames(6);
    EXPECT_TRUE(m_events.empty());
    m_view->scrollToTop(0.2f, false);
    stepFrames(2);
    EXPECT_EQ(y(), -350);   // linear
    press(Vec2(100, 100));  // a touch stops the scroll where it is
    release(Vec2(100, 100));
    // Four more frames would have been enough to finish the scroll, so an unchanged y shows that
    // the touch ended it for good.
    stepFrames(4);
    EXPECT_EQ(y(), -350);
}

TEST_F(ScrollViewTest, BounceFollowsPastTheEdgeAtHalfSpeedAndSpringsBack) {
    m_view->setBounceEnabled(true);
    drag(Vec2(100, 250), Vec2(100, 150), 2);  // down past the top
    // The finger goes 100 past the edge and the content follows by half: -700 - 50 = -750.
    EXPECT_EQ(y(), -750);
    EXPECT_EQ(edges(), (Events{"top", "top"}));
    m_events.clear();
    stepFrames(8);
    EXPECT_EQ(y(), -700);
    EXPECT_EQ(edges(), (Events{"bounce-top"}));

    m_events.clear();
    m_view->jumpToBottom();
    drag(Vec2(100, 100), Vec2(100, 160), 1);
    EXPECT_EQ(y(), 30);
    stepFrames(8);
    EXPECT_EQ(y(), 0);
    // The jump is silent, so "bottom" comes from the drag, and "bounce-bottom" from the content
    // returning from 30 to 0.
    EXPECT_EQ(edges(), (Events{"bottom", "bounce-bottom"}));
}

// Unlike an animated scroll, a spring back is not stopped by a touch; otherwise the content would
// be left lying past its edge.
TEST_F(ScrollViewTest, ATapDuringASpringBackLetsItFinish) {
    m_view->setBounceEnabled(true);
    drag(Vec2(100, 250), Vec2(100, 150), 2);
    stepFrames(1);
    tap(Vec2(100, 100));
    EXPECT_LT(y(), -700);
    stepFrames(8);
    EXPECT_EQ(y(), -700);
}

TEST_F(ScrollViewTest, HorizontalViewsScrollSidewaysOnly) {
    m_view->setDirection(tv::ScrollDirection::Horizontal);
    // The content is exactly as high as the view, and x runs from 0 at the left to 200 - 600 =
    // -400 at the right.
    m_view->setInnerContainerSize(Size(600, 300));
    EXPECT_EQ(m_view->getInnerContainerPosition(), Vec2(0, 0));
    drag(Vec2(150, 100), Vec2(50, 180));  // 100 left, 80 up
    EXPECT_EQ(m_view->getInnerContainerPosition(), Vec2(-100, 0));
    m_view->jumpToPercentHorizontal(100);
    EXPECT_EQ(m_view->getInnerContainerPosition(), Vec2(-400, 0));
    m_events.clear();
    drag(Vec2(150, 100), Vec2(100, 100), 1);
    EXPECT_EQ(edges(), (Events{"right"}));
}

TEST_F(ScrollViewTest, DragsFollowTheFingerInTheViewsOwnScale) {
    m_view->setScale(2);
    drag(Vec2(100, 100), Vec2(100, 300));  // 200 on screen is 100 in the view
    EXPECT_EQ(y(), -600);
}

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainerAndClonesKeepThem) {
    m_view->setLayoutType(tv::LayoutType::Vertical);
    auto* row = tv::Widget::create();
    row->setName("row");
    row->setContentSize(Size(200, 120));
    m_view->addChild(row);
    // The view hands children on to its inner container, and lookups and counts by way of the view
    // refer to that container's children.
    EXPECT_EQ(row->parent(), m_view->getInnerContainer());
    EXPECT_EQ(m_view->getChildByName("row"), row);
    EXPECT_EQ(m_view->getChildrenCount(), 1u);
    EXPECT_EQ(m_view->getInnerContainer()->layoutType(), tv::LayoutType::Vertical);
    // The row is 120 high and placed by its middle, so it sits 60 below the container's top at
    // 1000.
    EXPECT_EQ(row->position().y, 1000 - 60);  // stacked from the inner container's top

    m_view->jumpToPercentVertical(50);
    auto* copy = dynamic_cast<ScrollView*>(m_view->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getInnerContainerSize(), Size(200, 1000));
    // A clone takes over the scroll position as well as the sizes. Its row must hang in the
    // clone's own container, not in the original's.
    EXPECT_EQ(copy->getInnerContainerPosition(), Vec2(0, -350));
    EXPECT_EQ(copy->getChildrenCount(), 1u);
    ASSERT_NE(copy->getChildByName("row"), nullptr);
    EXPECT_EQ(copy->getChildByName("row")->parent(), copy->getInnerContainer());

    m_view->removeChild(row);
    EXPECT_EQ(m_view->getChildrenCount(), 0u);
    m_view->removeAllChildren();
    // Clearing the children must leave the inner container itself in place, or the view would have
    // nowhere to put new ones.
    EXPECT_EQ(m_view->getInnerContainer()->parent(), m_view);
}

TEST_F(ScrollViewTest, AListenerMayGrowTheContentAtTheBottom) {
    // This listener takes the place of the one from SetUp: if both ran, "bottom" would be logged
    // twice. It changes the content size from inside the report, in the middle of the view's own
    // drag handling.
    m_view->addEventListener([this](ScrollView* sender, ScrollEventType type) {
        m_events.push_back(scrollName(type));
        if (type == ScrollEventType::ScrollToBottom) {
            sender->setInnerContainerSize(Size(200, sender->getInnerContainerSize().height + 500));
        }
    });
    m_view->jumpToBottom();
    drag(Vec2(100, 100), Vec2(100, 120), 1);
    EXPECT_EQ(edges(), (Events{"bottom"}));
    EXPECT_EQ(m_view->getInnerContainerSize().height, 1500);
    // The old content's top edge was at 1000, so with 500 more the position becomes 1000 - 1500 =
    // -500. The next drag of 50 is then an ordinary scroll, away from the bottom, and reports no
    // edge.
    EXPECT_EQ(y(), -500);  // the rows on screen stay on screen
    drag(Vec2(100, 100), Vec2(100, 150), 1);
    EXPECT_EQ(y(), -450);
    EXPECT_EQ(edges(), (Events{"bottom"}));
}

}  // namespace
