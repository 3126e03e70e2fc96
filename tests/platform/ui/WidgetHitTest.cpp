/*
 * Checks which points count as inside a widget once scale, rotation and ancestors have changed its
 * box, first by asking the widget directly and then by sending taps through the scene. A direct
 * hit test looks at the widget's own box, while claiming a touch also requires that no clipping
 * ancestor hides the point.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "platform/ui/Layout.h"

namespace {

using tv::Rect;
using tv::Vec2;
using tv::Widget;

class WidgetHitTest : public uitest::WidgetTest {};

// A point in world coordinates and whether the widget should be hit there.
struct PointCase {
    Vec2 point;
    bool hit;
};

TEST_F(WidgetHitTest, RotatedBoxWithNonUniformScale) {
    // 100 x 40 around its centre at (300, 300), stretched to 200 x 20 and turned a quarter
    // clockwise: it covers x 290..310 and y 200..400.
    Widget* widget = Widget::create();
    widget->setContentSize({100, 40});
    widget->setPosition({300, 300});
    widget->setScale(2, 0.5f);
    widget->setRotation(90);
    m_scene->addChild(widget);
    const PointCase cases[] = {
        {{300, 210}, true},  {{300, 390}, true},  {{309, 300}, true},  {{291, 395}, true},
        {{312, 300}, false}, {{350, 300}, false}, {{300, 405}, false}, {{300, 195}, false},
    };
    // The point (350, 300) is the telling miss: with the rotation ignored, the box would cover x
    // 200..400 and y 290..310 and contain it. In the same way (300, 210) would be missed.
    for (const PointCase& c : cases) {
        EXPECT_EQ(widget->hitTest(c.point), c.hit) << c.point.x << "," << c.point.y;
    }
}

TEST_F(WidgetHitTest, ScaledAncestorStretchesTheBox) {
    tv::Node* holder = tv::Node::create();
    holder->setScale(2, 1);
    m_scene->addChild(holder);
    auto* widget = uitest::placeWidget(holder, Rect(10, 10, 20, 20), true);
    // World box: x 20..60, y 10..30.
    const PointCase cases[] = {{{50, 20}, true},
                               {{21, 29}, true},
                               {{65, 20}, false},
                               {{50, 35}, false},
                               {{15, 20}, false}};
    // Without the ancestor's scale the box would span x 10..30, so (15, 20) would wrongly hit and
    // (50, 20) would wrongly miss.
    for (const PointCase& c : cases) {
        EXPECT_EQ(widget->hitTest(c.point), c.hit) << c.point.x << "," << c.point.y;
    }
}

TEST_F(WidgetHitTest, ZeroScaleLeavesNothingToHit) {
    auto* widget = uitest::placeWidget(m_scene, Rect(0, 0, 100, 100), true);
    // At scale 0 the box has no width and its transform cannot be inverted. Even points on the
    // line that is left must miss.
    widget->setScaleX(0);
    EXPECT_FALSE(widget->hitTest({0, 50}));
    EXPECT_FALSE(widget->hitTest({50, 50}));
}

TEST_F(WidgetHitTest, TouchesOutsideAnyClippingAncestorAreNotClaimed) {
    tv::Layout* clip = uitest::placeWidget<tv::Layout>(m_scene, Rect(0, 0, 100, 100), false);
    clip->setClippingEnabled(true);
    // A panel that does not clip, between the clipping one and the button.
    tv::Layout* inner = uitest::placeWidget<tv::Layout>(clip, Rect(0, 0, 400, 400), false);
    auto* button = uitest::placeWidget(inner, Rect(50, 50, 100, 100), true);
    int began = 0;
    button->addTouchEventListener([&began](Widget*, tv::TouchEventType type) {
        if (type == tv::TouchEventType::Began) ++began;
    });

    // The button spans 50..150, so its own box contains the point, but the outer panel ends at
    // 100. The clipping must be found through the inner panel, which does not clip.
    EXPECT_TRUE(button->hitTest({120, 120}));
    EXPECT_TRUE(button->isClippedOut({120, 120}));
    tap({120, 120});
    EXPECT_EQ(began, 0);
    tap({75, 75});
    EXPECT_EQ(began, 1);
    // The same tap that was ignored above is now claimed, which shows that clipping alone had
    // blocked it.
    clip->setClippingEnabled(false);
    tap({120, 120});
    EXPECT_EQ(began, 2);
}

TEST_F(WidgetHitTest, ClaimFollowsTheTransformedBox) {
    Widget* widget = Widget::create();
    widget->setContentSize({100, 40});
    widget->setPosition({300, 300});
    widget->setScale(2, 0.5f);
    widget->setRotation(90);
    widget->setTouchEnabled(true);
    m_scene->addChild(widget);
    int began = 0;
    widget->addTouchEventListener([&began](Widget*, tv::TouchEventType type) {
        if (type == tv::TouchEventType::Began) ++began;
    });
    // This point would hit the box if it were not rotated, and the next one hits because it is.
    // The touch path must agree with the direct hit test.
    tap({350, 300});
    EXPECT_EQ(began, 0);
    tap({300, 390});
    EXPECT_EQ(began, 1);
}

}  // namespace
