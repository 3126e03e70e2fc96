/*
 * Checks where panels put their children in the relative, linear and absolute arrangements, and
 * when that work is done. Changes mark a panel as pending; the arrangement runs when a child's
 * place is read or set, when the panel is drawn, or when doLayout() is called. Most tests
 * therefore just change something and read corners, and the reading itself brings the layout up to
 * date. Coordinates grow upwards from the bottom left, so margins from the top are subtracted from
 * the panel's height.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LinearLayoutParameter.h"
#include "platform/ui/RelativeLayoutParameter.h"

namespace {

using tv::Layout;
using tv::LayoutType;
using tv::LinearGravity;
using tv::LinearLayoutParameter;
using tv::Margin;
using tv::Rect;
using tv::RelativeAlign;
using tv::RelativeLayoutParameter;
using tv::Size;
using tv::Vec2;
using tv::Widget;

class LayoutPanelTest : public uitest::WidgetTest {
protected:
    // The default size of 400 x 300 is what the expected numbers in most tests are worked out
    // from.
    Layout* panel(LayoutType type, Size size = {400, 300}) {
        Layout* layout = Layout::create();
        layout->setContentSize(size);
        layout->setLayoutType(type);
        m_scene->addChild(layout);
        return layout;
    }

    // A 40 x 20 widget anchored at its centre.
    static Widget* box(Layout* parent, const tv::LayoutParameter& parameter, Size size = {40, 20}) {
        Widget* widget = Widget::create();
        widget->setContentSize(size);
        widget->setLayoutParameter(parameter);
        parent->addChild(widget);
        return widget;
    }

    // Bottom left of a centre-anchored 40 x 20 box.
    static Vec2 corner(const Widget* widget) {
        // Takes off half the scaled size, so a 40 x 20 box at (21, 288) gives (1, 278). It holds
        // for centre anchors alone. Reading position() also runs a layout that is still pending.
        return {widget->position().x - widget->contentSize().width * widget->scaleX() / 2,
                widget->position().y - widget->contentSize().height * widget->scaleY() / 2};
    }
};

// `name` is what siblings refer to this widget by, and `to` is the name of the sibling it is
// placed against.
RelativeLayoutParameter relative(RelativeAlign align, Margin margin = {},
                                 const std::string& name = "", const std::string& to = "") {
    RelativeLayoutParameter parameter(align);
    parameter.setMargin(margin);
    parameter.setRelativeName(name);
    parameter.setRelativeToName(to);
    return parameter;
}

TEST_F(LayoutPanelTest, RelativeAlignmentAgainstThePanel) {
    // Panel 400 x 300, box 40 x 20, margins left 1, top 2, right 3, bottom 4.
    struct Case {
        RelativeAlign align;
        Vec2 corner;
    } cases[] = {
        {RelativeAlign::ParentTopLeft, {1, 278}},
        {RelativeAlign::ParentTopCenter, {180, 278}},
        {RelativeAlign::ParentTopRight, {357, 278}},
        {RelativeAlign::ParentCenterLeft, {1, 140}},
        {RelativeAlign::ParentCenter, {180, 140}},
        {RelativeAlign::ParentCenterRight, {357, 140}},
        {RelativeAlign::ParentBottomLeft, {1, 4}},
        {RelativeAlign::ParentBottomCenter, {180, 4}},
        {RelativeAlign::ParentBottomRight, {357, 4}},
    };
    // Top left gives x = 1 and y = 300 - 2 - 20 = 278; right gives x = 400 - 3 - 40 = 357; the
    // bottom gives y = 4. On a centred axis the margins do not count: x = (400 - 40) / 2 = 180 and
    // y = (300 - 20) / 2 = 140.
    Layout* layout = panel(LayoutType::Relative);
    for (const auto& c : cases) {
        Widget* widget = box(layout, relative(c.align, Margin(1, 2, 3, 4)));
        EXPECT_EQ(corner(widget), c.corner) << static_cast<int>(c.align);
    }
}

TEST_F(LayoutPanelTest, RelativeAlignmentNextToASibling) {
    // The sibling is 100 x 100 with its bottom left at (150, 100): x 150..250, y 100..200.
    struct Case {
        RelativeAlign align;
        Vec2 corner;
    } cases[] = {
        {RelativeAlign::AboveLeft, {151, 204}},     {RelativeAlign::AboveCenter, {180, 204}},
        {RelativeAlign::AboveRight, {207, 204}},    {RelativeAlign::BelowLeft, {151, 78}},
        {RelativeAlign::BelowCenter, {180, 78}},    {RelativeAlign::BelowRight, {207, 78}},
        {RelativeAlign::LeftOfTop, {107, 178}},     {RelativeAlign::LeftOfCenter, {107, 140}},
        {RelativeAlign::LeftOfBottom, {107, 104}},  {RelativeAlign::RightOfTop, {251, 178}},
        {RelativeAlign::RightOfCenter, {251, 140}}, {RelativeAlign::RightOfBottom, {251, 104}},
    };
    // The margin on the side facing the sibling makes the gap: above it y = 200 + 4 = 204, below
    // it y = 100 - 2 - 20 = 78, left of it x = 150 - 3 - 40 = 107, right of it x = 250 + 1 = 251.
    // Along the shared edge the margins shift the box inwards, so AboveRight has x = 250 - 3 - 40
    // = 207.
    for (const auto& c : cases) {
        Layout* layout = panel(LayoutType::Relative);
        // Placed before its sibling exists in the list: order of children must not matter.
        Widget* widget = box(layout, relative(c.align, Margin(1, 2, 3, 4), "", "anchor"));
        Widget* sibling = Widget::create();
        sibling->setContentSize({100, 100});
        // With this anchor the position is the bottom left corner itself, so corner() must not be
        // used on the sibling.
        sibling->setAnchorPoint({0, 0});
        sibling->setPosition({150, 100});
        // An alignment of None leaves the sibling where setPosition() put it, yet its name can
        // still be referred to.
        sibling->setLayoutParameter(relative(RelativeAlign::None, {}, "anchor"));
        layout->addChild(sibling);
        EXPECT_EQ(corner(widget), c.corner) << static_cast<int>(c.align);
        layout->removeFromParent();
    }
}

TEST_F(LayoutPanelTest, RelativeLayoutFollowsMarginSizeAndScaleChanges) {
    Layout* layout = panel(LayoutType::Relative);
    Widget* bar = box(layout, relative(RelativeAlign::ParentTopLeft, Margin(10, 10, 0, 0), "bar"));
    // Hangs on bar, so each change to bar has to move it too. Here bar ends at y = 270 and the box
    // goes to 270 - 5 - 20 = 245.
    Widget* below = box(layout, relative(RelativeAlign::BelowLeft, Margin(0, 5, 0, 0), "", "bar"));
    EXPECT_EQ(corner(bar), Vec2(10, 270));
    EXPECT_EQ(corner(below), Vec2(10, 245));

    bar->setLayoutParameter(relative(RelativeAlign::ParentTopLeft, Margin(30, 50, 0, 0), "bar"));
    EXPECT_EQ(corner(bar), Vec2(30, 230));
    EXPECT_EQ(corner(below), Vec2(30, 205));

    layout->setContentSize({400, 500});
    EXPECT_EQ(corner(bar), Vec2(30, 430));
    EXPECT_EQ(corner(below), Vec2(30, 405));

    // Bar grows downwards from its top margin: its bottom is 500 - 50 - 60 = 390, and the box
    // below lands at 390 - 5 - 20 = 365.
    bar->setContentSize({40, 60});
    EXPECT_EQ(corner(below), Vec2(30, 365));
    // The scaled height counts: 60 * 0.5 = 30 puts the bottom of bar at 420 and the box below at
    // 395.
    bar->setScaleY(0.5f);
    EXPECT_EQ(corner(below), Vec2(30, 395));
}

TEST_F(LayoutPanelTest, RelativeChildWithoutItsSiblingKeepsItsPlaceAndCyclesEnd) {
    Layout* layout = panel(LayoutType::Relative);
    Widget* lost = box(layout, relative(RelativeAlign::BelowLeft, {}, "", "nobody"));
    lost->setPosition({77, 88});
    layout->doLayout();
    EXPECT_EQ(lost->position(), Vec2(77, 88));

    // Each of the two is placed against the other, so neither can be settled first.
    Widget* a = box(layout, relative(RelativeAlign::RightOfCenter, {}, "a", "b"));
    Widget* b = box(layout, relative(RelativeAlign::LeftOfCenter, {}, "b", "a"));
    layout->doLayout();  // must end; where a cycle lands is not specified
    EXPECT_NE(a, b);
}

TEST_F(LayoutPanelTest, VerticalLinearStacksWithMarginsAndGravity) {
    Layout* layout = panel(LayoutType::Vertical);
    Widget* first = box(layout, LinearLayoutParameter(LinearGravity::Left));
    LinearLayoutParameter centred(LinearGravity::CenterHorizontal);
    centred.setMargin(Margin(0, 10, 0, 6));
    Widget* second = box(layout, centred);
    LinearLayoutParameter right(LinearGravity::Right);
    right.setMargin(Margin(0, 4, 8, 0));
    Widget* third = box(layout, right);
    // Going down from 300: the first box ends at 280, the second at 280 - 10 - 20 = 250, the third
    // at 250 - 6 - 4 - 20 = 220. The lower margin of one box and the upper margin of the next add
    // up. The right margin gives x = 400 - 8 - 40 = 352.
    EXPECT_EQ(corner(first), Vec2(0, 280));
    EXPECT_EQ(corner(second), Vec2(180, 250));
    EXPECT_EQ(corner(third), Vec2(352, 220));

    // A bigger first child pushes the others down.
    first->setContentSize({40, 50});
    EXPECT_EQ(corner(first), Vec2(0, 250));
    EXPECT_EQ(corner(second), Vec2(180, 220));
    EXPECT_EQ(corner(third), Vec2(352, 190));
    // A removed child leaves no gap.
    layout->removeChild(first);
    // The second child is now on top, with its own margin kept: 300 - 10 - 20 = 270.
    EXPECT_EQ(corner(second), Vec2(180, 270));
}

// Counts the layout passes a panel runs.
class CountingLayout : public Layout {
public:
    static CountingLayout* create() {
        auto* layout = new CountingLayout();
        layout->autorelease();
        return layout;
    }
    int passes = 0;

protected:
    // Counts the pass and leaves the real work to the base class, so the places stay true while
    // they are counted.
    void placeChildren() override {
        ++passes;
        Layout::placeChildren();
    }
};

TEST_F(LayoutPanelTest, ChangesAreLaidOutOnceWhenAPlaceIsReadOrTheFrameIsDrawn) {
    CountingLayout* layout = CountingLayout::create();
    layout->setContentSize({400, 3000});
    layout->setLayoutType(LayoutType::Vertical);
    m_scene->addChild(layout);
    std::vector<Widget*> rows;
    for (int i = 0; i < 100; ++i) rows.push_back(box(layout, LinearLayoutParameter()));
    // A hundred added rows have caused no pass yet. Laying out at each addition would cost a
    // hundred.
    EXPECT_TRUE(layout->isLayoutPending());
    EXPECT_EQ(layout->passes, 0);
    // Reading a place lays the panel out first; later reads cost nothing.
    EXPECT_EQ(corner(rows[99]), Vec2(0, 3000 - 100 * 20));
    EXPECT_EQ(corner(rows[0]), Vec2(0, 2980));
    EXPECT_EQ(layout->passes, 1);
    EXPECT_FALSE(layout->isLayoutPending());

    // A place set by code after a change stays: the pending layout runs before it.
    rows[1]->setContentSize({40, 40});
    // Setting the place first runs the layout left pending by the size change. If that pass came
    // afterwards, it would move the row back into the column.
    rows[1]->setPosition({7, 8});
    EXPECT_EQ(rows[1]->position(), Vec2(7, 8));
    // The row below follows the new height of 40, not the place set by hand: 3000 - 20 - 40 - 20 =
    // 2920.
    EXPECT_EQ(corner(rows[2]), Vec2(0, 2980 - 40 - 20));
    EXPECT_EQ(layout->passes, 2);

    // Drawing lays out what is pending, once for the whole frame.
    for (int i = 0; i < 10; ++i) box(layout, LinearLayoutParameter());
    uitest::RecordingCanvas canvas;
    m_scene->visit(canvas, tv::AffineTransform::identity(), 1.0f);
    EXPECT_EQ(layout->passes, 3);
    // Nothing has changed since the last drawing, so this one adds no pass.
    m_scene->visit(canvas, tv::AffineTransform::identity(), 1.0f);
    EXPECT_EQ(layout->passes, 3);
    // A world position reaches through the chain of panels.
    box(layout, LinearLayoutParameter());
    const Widget* last = static_cast<const Widget*>(layout->children().back());
    // Above it are 100 rows of 20, the extra 20 of the enlarged row and 10 more rows; with its own
    // 20 that leaves 3000 - 2240 = 760.
    EXPECT_EQ(last->convertToWorldSpace(Vec2(0, 0)), Vec2(0, 3000 - 100 * 20 - 20 - 10 * 20 - 20));
    EXPECT_EQ(layout->passes, 4);
}

TEST_F(LayoutPanelTest, HorizontalLinearPlacesLeftToRight) {
    Layout* layout = panel(LayoutType::Horizontal);
    LinearLayoutParameter top(LinearGravity::Top);
    top.setMargin(Margin(5, 3, 7, 0));
    Widget* first = box(layout, top);
    Widget* second = box(layout, LinearLayoutParameter(LinearGravity::CenterVertical));
    LinearLayoutParameter bottom(LinearGravity::Bottom);
    bottom.setMargin(Margin(2, 0, 0, 9));
    Widget* third = box(layout, bottom);
    // Going right, margins add up as they do downwards: 5, then 5 + 40 + 7 = 52, then 52 + 40 + 2
    // = 94. Gravity sets the height: 300 - 3 - 20 = 277 at the top, 140 in the middle, 9 at the
    // bottom.
    EXPECT_EQ(corner(first), Vec2(5, 277));
    EXPECT_EQ(corner(second), Vec2(52, 140));
    EXPECT_EQ(corner(third), Vec2(94, 9));
}

TEST_F(LayoutPanelTest, AbsolutePanelLeavesPositionsAlone) {
    Layout* layout = panel(LayoutType::Absolute);
    Widget* widget = box(layout, relative(RelativeAlign::ParentTopLeft));
    widget->setPosition({5, 6});
    layout->setContentSize({100, 100});
    EXPECT_EQ(widget->position(), Vec2(5, 6));
    // The parameter was kept while the panel ignored it, so changing the type is enough to bring
    // it into force: y = 100 - 20 = 80.
    layout->setLayoutType(LayoutType::Relative);
    EXPECT_EQ(corner(widget), Vec2(0, 80));
}

TEST_F(LayoutPanelTest, ClippingPanelClipsItsSubtreeAndDrawsBackgroundFirst) {
    Layout* layout = panel(LayoutType::Absolute, {100, 80});
    layout->setBackgroundColorEnabled(true);
    layout->setBackgroundColor({10, 20, 30});
    layout->setBackgroundColorOpacity(128);
    Layout* child = Layout::create();
    child->setContentSize({10, 10});
    child->setBackgroundColorEnabled(true);
    layout->addChild(child);

    uitest::RecordingCanvas canvas;
    layout->setClippingEnabled(true);
    layout->visit(canvas, tv::AffineTransform::identity(), 1);
    // The clip must open before the panel's own fill and close after the child's, or part of the
    // subtree would be drawn outside it. The panel's fill comes first so that the child lies on
    // top.
    EXPECT_EQ(canvas.kinds(), (std::vector<std::string>{"clip", "fill", "fill", "unclip"}));
    EXPECT_EQ(canvas.calls()[0].rect, Rect(0, 0, 100, 80));
    // The separate opacity setting ends up as the alpha of the fill colour.
    EXPECT_EQ(canvas.calls()[1].color, (tv::Color4B{10, 20, 30, 128}));

    uitest::RecordingCanvas plain;
    layout->setClippingEnabled(false);
    layout->visit(plain, tv::AffineTransform::identity(), 1);
    EXPECT_EQ(plain.kinds(), (std::vector<std::string>{"fill", "fill"}));
}

}  // namespace
