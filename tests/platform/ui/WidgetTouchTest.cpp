/*
 * Checks how widgets claim, follow and give up touches. Each test builds a small tree in the
 * fixture's scene, feeds the dispatcher began, moved, ended or cancelled calls, and compares the
 * strings its listeners collected with an exact list. The cases run from who claims a touch,
 * through highlight, clicks and listener replacement, to ancestors that watch a child's touch and
 * take it over. Since the lists are compared whole, an extra event fails a test just as a missing
 * one does.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "platform/engine/Touch.h"

namespace {

using tv::Rect;
using tv::TouchEventType;
using tv::Vec2;
using tv::Widget;
using Events = std::vector<std::string>;

class WidgetTouchTest : public uitest::WidgetTest {};

// The rows fill this by position, and seven bools in a row convert silently, so a new flag must be
// added at the same place in each row.
struct ClaimCase {
    const char* what;
    bool parentTouchable, childTouchable, childCallback, childEnabled, childVisible;
    bool parentVisible, parentEnabled;
    Vec2 point;
    const char* expected;  // who gets "began": "child", "parent" or ""
};

// The parent covers 0 to 200 on both axes and the child 50 to 150 in scene coordinates. So (100,
// 100) hits both, (20, 20) only the parent and (300, 300) neither.
TEST_F(WidgetTouchTest, ClaimRules) {
    const ClaimCase cases[] = {
        {"touchable child takes it from touchable parent",
         true,
         true,
         true,
         true,
         true,
         true,
         true,
         {100, 100},
         "child"},
        {"untouchable child lets the parent have it",
         true,
         false,
         true,
         true,
         true,
         true,
         true,
         {100, 100},
         "parent"},
        {"touchable child without callback still claims",
         true,
         true,
         false,
         true,
         true,
         true,
         true,
         {100, 100},
         ""},
        {"disabled child does not claim",
         true,
         true,
         true,
         false,
         true,
         true,
         true,
         {100, 100},
         "parent"},
        {"hidden child does not claim",
         true,
         true,
         true,
         true,
         false,
         true,
         true,
         {100, 100},
         "parent"},
        {"hidden ancestor: nobody claims",
         true,
         true,
         true,
         true,
         true,
         false,
         true,
         {100, 100},
         ""},
        {"disabled ancestor: nobody claims",
         true,
         true,
         true,
         true,
         true,
         true,
         false,
         {100, 100},
         ""},
        {"outside the child the parent claims",
         true,
         true,
         true,
         true,
         true,
         true,
         true,
         {20, 20},
         "parent"},
        {"outside everything nobody claims",
         true,
         true,
         true,
         true,
         true,
         true,
         true,
         {300, 300},
         ""},
    };
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs an empty scene, or the widgets of the row before could claim its touch.
        // The scene pointer is renewed because the reset ends the old run.
        tv::Director::getInstance()->reset();
        m_scene = tv::Scene::create();
        tv::Director::getInstance()->runWithScene(m_scene);
        Events events;
        auto* parent = uitest::placeWidget(m_scene, Rect(0, 0, 200, 200), c.parentTouchable);
        parent->setName("parent");
        uitest::recordTouches(parent, events);
        auto* child = uitest::placeWidget(parent, Rect(50, 50, 100, 100), c.childTouchable);
        child->setName("child");
        // Without a listener the child's claim shows only by the parent staying silent, which is
        // why that row expects an empty list.
        if (c.childCallback) uitest::recordTouches(child, events);
        child->setEnabled(c.childEnabled);
        child->setVisible(c.childVisible);
        // The parent's state changes after the child is in place, so the child's own flags stay
        // true and only the ancestor can block the claim.
        parent->setVisible(c.parentVisible);
        parent->setEnabled(c.parentEnabled);

        dispatcher().dispatchTouchBegan(1, c.point);
        // Tests the first character: "" gives an empty list, "child" gives one entry,
        // "child:began".
        const Events expected = *c.expected ? Events{std::string(c.expected) + ":began"} : Events{};
        EXPECT_EQ(events, expected);
        // Closes the touch while `events` still exists, because the listeners refer to it and the
        // widgets live on until the next reset. It follows the comparison so that a "cancelled"
        // entry cannot disturb it.
        dispatcher().dispatchTouchCancelled(1, c.point);
    }
}

// The button spans 0 to 100, so x = 150 is outside it and x = 60 is inside.
TEST_F(WidgetTouchTest, EndInsideIsEndedAndClickEndOutsideIsCancelled) {
    Events events;
    int clicks = 0;
    auto* button = uitest::placeWidget(m_scene, Rect(0, 0, 100, 100), true);
    button->setName("b");
    uitest::recordTouches(button, events);
    button->addClickEventListener([&clicks](Widget*) { ++clicks; });

    dispatcher().dispatchTouchBegan(1, {50, 50});
    EXPECT_TRUE(button->isHighlighted());
    dispatcher().dispatchTouchMoved(1, {150, 50});
    EXPECT_FALSE(button->isHighlighted());
    // Coming back in restores the highlight, and the release then counts as a click although the
    // finger had left in between.
    dispatcher().dispatchTouchMoved(1, {60, 50});
    EXPECT_TRUE(button->isHighlighted());
    dispatcher().dispatchTouchEnded(1, {60, 50});
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(events, (Events{"b:began", "b:moved", "b:moved", "b:ended"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->touchBeganPosition(), Vec2(50, 50));
    EXPECT_EQ(button->touchEndPosition(), Vec2(60, 50));

    events.clear();
    dispatcher().dispatchTouchBegan(2, {50, 50});
    // No move comes first, so the widget has to judge the release by the end position itself. The
    // click count stays at 1 from the first touch.
    dispatcher().dispatchTouchEnded(2, {150, 50});
    EXPECT_EQ(events, (Events{"b:began", "b:cancelled"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isHighlighted());
}

// "first" is replaced before any touch and must not appear. "second" hears began and installs
// "third", which then hears the end of the same touch.
TEST_F(WidgetTouchTest, NewCallbackReplacesOldOneEvenFromInsideACallback) {
    Events events;
    auto* button = uitest::placeWidget(m_scene, Rect(0, 0, 100, 100), true);
    button->addTouchEventListener(
        [&events](Widget*, TouchEventType) { events.push_back("first"); });
    button->addTouchEventListener([&events, button](Widget*, TouchEventType type) {
        events.push_back(std::string("second:") + uitest::touchName(type));
        if (type != TouchEventType::Began) return;
        // Replacing the running callback must not destroy it while it runs.
        button->addTouchEventListener([&events](Widget*, TouchEventType t) {
            events.push_back(std::string("third:") + uitest::touchName(t));
        });
    });
    tap({10, 10});
    EXPECT_EQ(events, (Events{"second:began", "third:ended"}));

    events.clear();
    // A null listener clears the current one, and the tap must then pass without a call.
    button->addTouchEventListener(nullptr);
    tap({10, 10});
    EXPECT_TRUE(events.empty());
}

TEST_F(WidgetTouchTest, TouchEnabledSwitchAddsAndRemovesTheClaim) {
    Events events;
    auto* below = uitest::placeWidget(m_scene, Rect(0, 0, 100, 100), true);
    below->setName("below");
    uitest::recordTouches(below, events);
    // Same box as `below` but added later, so it lies on top and gets the touch whenever it is
    // touchable.
    auto* above = uitest::placeWidget(m_scene, Rect(0, 0, 100, 100), true);
    above->setName("above");
    uitest::recordTouches(above, events);

    above->setTouchEnabled(false);
    tap({10, 10});
    above->setTouchEnabled(true);
    tap({10, 10});
    EXPECT_EQ(events, (Events{"below:began", "below:ended", "above:began", "above:ended"}));
}

// Touch 2 begins and ends while touch 1 is held. The entries carry no id, so a wrongly claimed
// second finger would show up as an extra pair.
TEST_F(WidgetTouchTest, SecondFingerOnAWidgetThatHoldsOneIsNotClaimed) {
    Events events;
    auto* button = uitest::placeWidget(m_scene, Rect(0, 0, 100, 100), true);
    button->setName("b");
    uitest::recordTouches(button, events);
    dispatcher().dispatchTouchBegan(1, {10, 10});
    dispatcher().dispatchTouchBegan(2, {20, 20});
    dispatcher().dispatchTouchEnded(2, {20, 20});
    dispatcher().dispatchTouchEnded(1, {10, 10});
    EXPECT_EQ(events, (Events{"b:began", "b:ended"}));
}

TEST_F(WidgetTouchTest, WidgetMayRemoveItselfInItsCallback) {
    int ended = 0;
    auto* button = uitest::placeWidget(m_scene, Rect(0, 0, 100, 100), true);
    button->addTouchEventListener([&ended](Widget* sender, TouchEventType type) {
        if (type != TouchEventType::Ended) return;
        ++ended;
        // The widget leaves the tree while its own listener is still running, so it has to stay
        // alive until the dispatch has unwound.
        sender->removeFromParent();
    });
    tap({10, 10});
    // Runs one frame between the taps, so the second tap meets a tree that has settled after the
    // removal.
    tv::Director::getInstance()->step(0.016f);
    tap({10, 10});
    EXPECT_EQ(ended, 1);
}

// Records what it is offered and takes the touch over on the first move.
class Interceptor : public Widget {
public:
    // Hides the base class's create so that placeWidget<Interceptor> gets the right type. The pool
    // owns the new object, and placeWidget adds it to a parent at once.
    static Interceptor* create() {
        auto* widget = new Interceptor();
        widget->autorelease();
        return widget;
    }
    void interceptTouchEvent(TouchEventType type, Widget* sender, tv::Touch* touch) override {
        seen.push_back(sender->name() + ":" + uitest::touchName(type));
        // Runs on each move, so a second move cancels a touch that is already cancelled; the child
        // must still report only one "cancelled".
        if (type == TouchEventType::Moved && takeOver) sender->cancelTouch();
        // The base call hands the touch to the next ancestor. Without it `outer` would see
        // nothing.
        Widget::interceptTouchEvent(type, sender, touch);
    }
    Events seen;
    bool takeOver = true;
};

TEST_F(WidgetTouchTest, AncestorsSeeEveryPhaseAndMayTakeTheTouchOver) {
    auto* outer = uitest::placeWidget<Interceptor>(m_scene, Rect(0, 0, 300, 300), true);
    // Only `scroller` may take over, so the cancellation can be traced to it alone.
    outer->takeOver = false;
    auto* scroller = uitest::placeWidget<Interceptor>(outer, Rect(0, 0, 300, 300), true);
    auto* middle = uitest::placeWidget(scroller, Rect(0, 0, 300, 300), false);
    auto* child = uitest::placeWidget(middle, Rect(10, 10, 100, 100), true);
    child->setName("child");
    Events events;
    uitest::recordTouches(child, events);

    dispatcher().dispatchTouchBegan(1, {50, 50});
    dispatcher().dispatchTouchMoved(1, {50, 80});
    // The point (50, 80) is still inside the child, which spans 10 to 110, so the highlight went
    // out through the takeover and not through the finger's position.
    EXPECT_FALSE(child->isHighlighted());
    dispatcher().dispatchTouchMoved(1, {50, 100});
    dispatcher().dispatchTouchEnded(1, {50, 100});

    // No "child:moved" appears, because the ancestors are asked before the child's listener hears
    // of the move.
    EXPECT_EQ(events, (Events{"child:began", "child:cancelled"}));
    // Ancestors go on seeing the moves and the end after the takeover, still under the child's
    // name. The cancellation itself is not offered to them.
    const Events phases{"child:began", "child:moved", "child:moved", "child:ended"};
    EXPECT_EQ(scroller->seen, phases);
    // A plain widget in between passes the touch further up.
    EXPECT_EQ(outer->seen, phases);
    EXPECT_FALSE(child->isHoldingTouch());
}

TEST_F(WidgetTouchTest, PropagationSwitchedOffKeepsTheTouchFromAncestors) {
    auto* scroller = uitest::placeWidget<Interceptor>(m_scene, Rect(0, 0, 300, 300), true);
    auto* child = uitest::placeWidget(scroller, Rect(10, 10, 100, 100), true);
    child->setName("child");
    // The scroller would take over on the first move if it were asked. With propagation off the
    // child keeps the touch to its end.
    child->setPropagateTouchEvents(false);
    Events events;
    uitest::recordTouches(child, events);
    dispatcher().dispatchTouchBegan(1, {50, 50});
    dispatcher().dispatchTouchMoved(1, {50, 80});
    dispatcher().dispatchTouchEnded(1, {50, 80});
    EXPECT_TRUE(scroller->seen.empty());
    EXPECT_EQ(events, (Events{"child:began", "child:moved", "child:ended"}));
}

}  // namespace
