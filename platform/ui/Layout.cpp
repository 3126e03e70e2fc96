/*
 * Positions a panel's child widgets by its layout type and draws the panel's background and clip.
 * Changes to children, size or type only mark placement as pending; doLayout clears the mark and
 * does the work, through RelativePlacer for relative panels and layoutLinear for rows and columns.
 * Both measure a child as a Box and write back only its position, so sizes and scales stay as they
 * are. The y axis points up, so the top of the panel is at its height and tops are worked out by
 * subtraction.
 */
#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/engine/Canvas.h"
#include "platform/ui/LinearLayoutParameter.h"
#include "platform/ui/RelativeLayoutParameter.h"

namespace tv {

namespace {

// A child's box in the panel: its size times its scale, around its anchor.
struct Box {
    float left = 0, bottom = 0, width = 0, height = 0;
    float right() const { return left + width; }
    float top() const { return bottom + height; }
    float centerX() const { return left + width / 2; }
    float centerY() const { return bottom + height / 2; }
};

// A negative scale mirrors the child but still takes up room, hence the absolute value.
Size scaledSize(const Widget& child) {
    return {child.contentSize().width * std::fabs(child.scaleX()),
            child.contentSize().height * std::fabs(child.scaleY())};
}

// A 40 x 20 child at (100, 50) with anchor (0.5, 0.5) has its left at 100 - 20 = 80 and its bottom
// at 50 - 10 = 40.
Box boxOf(const Widget& child) {
    const Size size = scaledSize(child);
    const Vec2& anchor = child.anchorPoint();
    return {child.position().x - anchor.x * size.width, child.position().y - anchor.y * size.height,
            size.width, size.height};
}

// The inverse of boxOf: adds the anchor's share of the size back, so the box read afterwards
// starts at the given left and bottom.
void placeBox(Widget& child, float left, float bottom) {
    const Size size = scaledSize(child);
    const Vec2& anchor = child.anchorPoint();
    child.setPosition(Vec2(left + anchor.x * size.width, bottom + anchor.y * size.height));
}

// Null when the child has no parameter or one of another type; the type test is what makes the
// static_cast valid.
const RelativeLayoutParameter* relativeParameter(const Widget& child) {
    const LayoutParameter* parameter = child.getLayoutParameter();
    if (!parameter || parameter->type() != LayoutParameterType::Relative) return nullptr;
    return static_cast<const RelativeLayoutParameter*>(parameter);
}

// Margins count whatever the parameter's type, unlike gravity and relative alignment, which are
// ignored on a mismatch.
Margin marginOf(const Widget& child) {
    const LayoutParameter* parameter = child.getLayoutParameter();
    return parameter ? parameter->margin() : Margin();
}

LinearGravity gravityOf(const Widget& child) {
    const LayoutParameter* parameter = child.getLayoutParameter();
    if (!parameter || parameter->type() != LayoutParameterType::Linear) return LinearGravity::None;
    return static_cast<const LinearLayoutParameter*>(parameter)->gravity();
}

// Left and bottom of a child aligned against the panel (width w, height h).
Vec2 alignInParent(RelativeAlign align, const Box& box, const Margin& m, float w, float h) {
    // Only edge alignments use margins; centred ones ignore them. In a panel 200 high, a box 40
    // high with a top margin of 10 gets its bottom at 200 - 10 - 40 = 150.
    const float left = m.left;
    const float centerX = (w - box.width) / 2;
    const float right = w - m.right - box.width;
    const float top = h - m.top - box.height;
    const float centerY = (h - box.height) / 2;
    const float bottom = m.bottom;
    switch (align) {
        case RelativeAlign::ParentTopLeft:
            return {left, top};
        case RelativeAlign::ParentTopCenter:
            return {centerX, top};
        case RelativeAlign::ParentTopRight:
            return {right, top};
        case RelativeAlign::ParentCenterLeft:
            return {left, centerY};
        case RelativeAlign::ParentCenter:
            return {centerX, centerY};
        case RelativeAlign::ParentCenterRight:
            return {right, centerY};
        case RelativeAlign::ParentBottomLeft:
            return {left, bottom};
        case RelativeAlign::ParentBottomCenter:
            return {centerX, bottom};
        case RelativeAlign::ParentBottomRight:
            return {right, bottom};
        default:
            return {box.left, box.bottom};
    }
}

// Left and bottom of a child placed next to the sibling box `s`.
Vec2 alignToSibling(RelativeAlign align, const Box& box, const Margin& m, const Box& s) {
    // The gap comes from the placed child's own margin on the side facing the sibling; the
    // sibling's margins are not looked at. With the sibling's top at 100 and a bottom margin of 5,
    // the child starts at 105.
    const float above = s.top() + m.bottom;
    const float below = s.bottom - m.top - box.height;
    const float leftOf = s.left - m.right - box.width;
    const float rightOf = s.right() + m.left;
    const float alignLeft = s.left + m.left;
    const float alignCenterX = s.centerX() - box.width / 2;
    const float alignRight = s.right() - m.right - box.width;
    const float alignTop = s.top() - m.top - box.height;
    const float alignCenterY = s.centerY() - box.height / 2;
    const float alignBottom = s.bottom + m.bottom;
    switch (align) {
        case RelativeAlign::AboveLeft:
            return {alignLeft, above};
        case RelativeAlign::AboveCenter:
            return {alignCenterX, above};
        case RelativeAlign::AboveRight:
            return {alignRight, above};
        case RelativeAlign::LeftOfTop:
            return {leftOf, alignTop};
        case RelativeAlign::LeftOfCenter:
            return {leftOf, alignCenterY};
        case RelativeAlign::LeftOfBottom:
            return {leftOf, alignBottom};
        case RelativeAlign::RightOfTop:
            return {rightOf, alignTop};
        case RelativeAlign::RightOfCenter:
            return {rightOf, alignCenterY};
        case RelativeAlign::RightOfBottom:
            return {rightOf, alignBottom};
        case RelativeAlign::BelowLeft:
            return {alignLeft, below};
        case RelativeAlign::BelowCenter:
            return {alignCenterX, below};
        case RelativeAlign::BelowRight:
            return {alignRight, below};
        default:
            return {box.left, box.bottom};
    }
}

// Relies on the enum's order: every value from AboveLeft on is taken as a sibling alignment, so a
// new panel alignment must be declared before it.
bool isSiblingAlign(RelativeAlign align) { return align >= RelativeAlign::AboveLeft; }

// Places the children of a relative panel, each after the sibling it is placed next to.
class RelativePlacer {
public:
    RelativePlacer(const std::vector<Node*>& children, Size panel) : m_panel(panel) {
        for (Node* node : children) {
            auto* child = dynamic_cast<Widget*>(node);
            // Children that are not widgets have no anchor box or parameter to work with and keep
            // their position.
            if (!child) continue;
            m_children.push_back(child);
            const RelativeLayoutParameter* parameter = relativeParameter(*child);
            if (parameter && !parameter->relativeName().empty()) {
                m_byName.emplace(parameter->relativeName(), child);
            }
        }
    }

    void placeAll() {
        for (Widget* child : m_children) place(child);
    }

private:
    // Places the sibling first by recursion, so list order doesn't matter. m_active holds the
    // chain being worked on: if A is next to B and B next to A, placing A goes into B, which finds
    // A active, aligns to A's present box and finishes; A is then aligned to B's new box.
    void place(Widget* child) {
        if (m_done.count(child) || m_active.count(child)) return;  // placed, or a cycle
        const RelativeLayoutParameter* parameter = relativeParameter(*child);
        if (!parameter || parameter->align() == RelativeAlign::None) {
            // The child stays where it is but can still serve as the sibling others are placed
            // next to.
            m_done.insert(child);
            return;
        }
        m_active.insert(child);
        const Box box = boxOf(*child);
        Vec2 origin;
        if (isSiblingAlign(parameter->align())) {
            Widget* sibling = siblingOf(*parameter, child);
            if (sibling) place(sibling);
            // The sibling's box is read only after place(sibling) has moved it. Without a sibling
            // the child keeps its position.
            origin = sibling ? alignToSibling(parameter->align(), box, parameter->margin(),
                                              boxOf(*sibling))
                             : Vec2(box.left, box.bottom);
        } else {
            origin = alignInParent(parameter->align(), box, parameter->margin(), m_panel.width,
                                   m_panel.height);
        }
        placeBox(*child, origin.x, origin.y);
        m_active.erase(child);
        m_done.insert(child);
    }

    Widget* siblingOf(const RelativeLayoutParameter& parameter, const Widget* child) const {
        auto found = m_byName.find(parameter.relativeToName());
        // An unknown name and a child that names itself both count as having no sibling.
        if (found == m_byName.end() || found->second == child) return nullptr;
        return found->second;
    }

    Size m_panel;
    std::vector<Widget*> m_children;
    std::multimap<std::string, Widget*> m_byName;
    std::set<Widget*> m_done;
    std::set<Widget*> m_active;
};

}  // namespace

Layout* Layout::create() {
    auto* layout = new Layout();
    layout->autorelease();
    return layout;
}

Layout::Layout() { setAnchorPoint(Vec2(0, 0)); }

Layout::~Layout() = default;

void Layout::setLayoutType(LayoutType type) {
    if (type == m_layoutType) return;
    m_layoutType = type;
    requestLayout();
}

void Layout::setBackgroundImage(const std::string& name) { m_background.load(name); }

void Layout::addChild(Node* child, int z) {
    Widget::addChild(child, z);
    requestLayout();
}

void Layout::addChild(Node* child, int z, const std::string& name) {
    Widget::addChild(child, z, name);
    requestLayout();
}

void Layout::addChild(Node* child, int z, int tag) {
    Widget::addChild(child, z, tag);
    requestLayout();
}

void Layout::removeChild(Node* child, bool cleanup) {
    // Counted before the base call, while the child still has this panel as its parent; a call
    // with someone else's child adds nothing.
    if (child && child->parent() == this) ++m_childRemovals;
    Widget::removeChild(child, cleanup);
    requestLayout();
}

void Layout::removeAllChildren(bool cleanup) {
    // Clearing the panel counts as one removal however many children it had, and as none when it
    // was empty.
    if (childrenCount() > 0) ++m_childRemovals;
    Widget::removeAllChildren(cleanup);
    requestLayout();
}

// Absolute panels never ask for placement, so their children keep the positions they were given.
void Layout::requestLayout() {
    if (m_layoutType != LayoutType::Absolute) setChildPlacementPending();
}

void Layout::placeChildren() { doLayout(); }

void Layout::doLayout() {
    // Runs now whether or not it was pending; a pending request is thereby met.
    setChildPlacementPending(false);
    // m_layingOut stops a nested call from starting a second pass if moving a child leads back
    // here. The pending mark was cleared before the pass, so a request made during it is not wiped
    // out at the end.
    if (m_layingOut || m_layoutType == LayoutType::Absolute) return;
    m_layingOut = true;
    switch (m_layoutType) {
        case LayoutType::Relative:
            RelativePlacer(children(), contentSize()).placeAll();
            break;
        case LayoutType::Vertical:
            layoutLinear(true);
            break;
        case LayoutType::Horizontal:
            layoutLinear(false);
            break;
        case LayoutType::Absolute:
            break;
    }
    m_layingOut = false;
}

void Layout::layoutLinear(bool vertical) {
    const Size& panel = contentSize();
    // A column starts at the panel's top and moves down, a row starts at the left and moves right.
    // Nothing wraps or shrinks, so children that don't fit run past the edge.
    float cursor = vertical ? panel.height : 0;
    for (Node* node : children()) {
        auto* child = dynamic_cast<Widget*>(node);
        if (!child) continue;
        const Box box = boxOf(*child);
        const Margin m = marginOf(*child);
        const LinearGravity gravity = gravityOf(*child);
        if (vertical) {
            // In a panel 300 high, a first child 50 high with margins of 10 above and 5 below gets
            // its bottom at 300 - 10 - 50 = 240 and leaves the cursor at 235.
            const float bottom = cursor - m.top - box.height;
            float left = m.left;
            // A gravity that doesn't apply to a column falls back to the left edge. Centring
            // ignores the margins.
            if (gravity == LinearGravity::Right) left = panel.width - m.right - box.width;
            if (gravity == LinearGravity::CenterHorizontal) left = (panel.width - box.width) / 2;
            placeBox(*child, left, bottom);
            cursor = bottom - m.bottom;
        } else {
            const float left = cursor + m.left;
            // Rows hang from the top unless the gravity says otherwise.
            float bottom = panel.height - m.top - box.height;
            if (gravity == LinearGravity::Bottom) bottom = m.bottom;
            if (gravity == LinearGravity::CenterVertical) bottom = (panel.height - box.height) / 2;
            placeBox(*child, left, bottom);
            cursor = left + box.width + m.right;
        }
    }
}

// Top, right and centred positions are computed from the panel's size, so they go stale when it
// changes.
void Layout::onSizeChanged() { requestLayout(); }

void Layout::draw(Canvas& canvas, const AffineTransform& world, float opacity) {
    const Rect box(0, 0, contentSize().width, contentSize().height);
    // The colour goes first so the background image is drawn over it.
    if (m_backgroundColorEnabled) {
        const Color4B color{m_backgroundColor.r, m_backgroundColor.g, m_backgroundColor.b,
                            m_backgroundColorOpacity};
        canvas.fillRect(world, box, color, opacity);
    }
    m_background.draw(canvas, world, box, color(), opacity);
}

void Layout::visit(Canvas& canvas, const AffineTransform& parentWorld, float parentOpacity) {
    if (!m_clippingEnabled || !isVisible()) {
        Widget::visit(canvas, parentWorld, parentOpacity);
        return;
    }
    // The clip needs this panel's own world transform, while Widget::visit is handed the parent's.
    // The push is matched by the popClip after the visit, so the clip covers this panel's subtree
    // and not its later siblings.
    canvas.pushClip(parentWorld.concat(nodeToParentTransform()),
                    Rect(0, 0, contentSize().width, contentSize().height));
    Widget::visit(canvas, parentWorld, parentOpacity);
    canvas.popClip();
}

Widget* Layout::createCloneInstance() const { return Layout::create(); }

void Layout::copySpecialProperties(const Widget& model) {
    Widget::copySpecialProperties(model);
    const auto* layout = dynamic_cast<const Layout*>(&model);
    // A model that isn't a Layout passes on only the properties Widget copies.
    if (!layout) return;
    m_backgroundColorEnabled = layout->m_backgroundColorEnabled;
    m_backgroundColor = layout->m_backgroundColor;
    m_backgroundColorOpacity = layout->m_backgroundColorOpacity;
    m_background = layout->m_background;
    m_clippingEnabled = layout->m_clippingEnabled;
    // Goes through the setter so that a changed type also requests placement.
    setLayoutType(layout->m_layoutType);
}

}  // namespace tv
