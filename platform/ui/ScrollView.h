#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Layout.h"

namespace tv {

enum class ScrollDirection { None, Vertical, Horizontal, Both };

enum class ScrollEventType {
    ScrollToTop,
    ScrollToBottom,
    ScrollToLeft,
    ScrollToRight,
    Scrolling,
    BounceTop,
    BounceBottom,
    BounceLeft,
    BounceRight,
};

// A panel showing part of a larger inner container that the user drags. Clipping is on.
//
// Geometry. The inner container is a Layout at least as large as the view, anchored at its
// bottom left; its position is that corner in the view's space, so x lies within
// [viewWidth - innerWidth, 0] and y within [viewHeight - innerHeight, 0]. A new view shows the
// top left (y = viewHeight - innerHeight). Children added to the view go into the inner
// container, and the view's layout type is the inner container's. Resizing
// the inner container or the view keeps the content's top-left edge where it is on screen, as
// far as the bounds allow, so rows placed from the top stay put while a list grows.
//
// Dragging. A drag along a scrolling axis of more than kDragThreshold points scrolls the view,
// also when it starts on a touchable child: that child's touch is cancelled (it reports
// Cancelled and no click). The content then follows the finger from where the touch began.
// Without bounce the content stays within bounds; with bounce it follows past an edge at half
// speed and springs back when released. A touch on a child that the view does not take is
// passed on to enclosing views.
//
// Events. Drags and animated scrolls (scrollTo...) report Scrolling whenever the content moves,
// and ScrollToTop/Bottom/Left/Right whenever a drag pushes the content against that edge (also
// when the content is too small to move at all) or an animated scroll arrives at it; a
// spring-back after dragging past an edge ends with the Bounce event of that edge. Placements by
// code - jumpTo..., setInnerContainerPosition, setInnerContainerSize and size changes - report
// nothing, so a screen that resizes its content from an event handler does not hear of it again.
class ScrollView : public Layout {
public:
    using EventCallback = std::function<void(ScrollView* sender, ScrollEventType type)>;

    static constexpr float kDragThreshold = 10;
    static constexpr float kBounceBackTime = 0.3f;

    static ScrollView* create();
    ScrollView();
    ~ScrollView() override;

    void setDirection(ScrollDirection direction) { m_direction = direction; }
    ScrollDirection direction() const { return m_direction; }
    void setBounceEnabled(bool enabled) { m_bounceEnabled = enabled; }
    bool isBounceEnabled() const { return m_bounceEnabled; }

    Layout* getInnerContainer() const { return m_inner; }
    // Each side is at least the view's own; a view that grows later grows it too.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Clamped into bounds; stops an animated scroll; no events.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    // The inner container's layout (the view itself never lays its inner container out).
    void setLayoutType(LayoutType type) override;
    LayoutType layoutType() const override;

    // One listener; setting another replaces it.
    void addEventListener(EventCallback callback) { m_eventCallback = std::move(callback); }

    // Immediate placements (no events). Percentages: 0 is the top or left edge, 100 the bottom
    // or right edge.
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(const Vec2& percent);

    // Animated scrolls over `time` seconds, slowing down towards the end when attenuated.
    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void scrollToPercentBothDirection(const Vec2& percent, float time, bool attenuated);
    bool isAutoScrolling() const { return m_autoScrolling; }
    void stopAutoScroll();
    bool isDragging() const { return m_dragging; }

    // Children live in the inner container. The lookups below read it too; they hide Node's
    // versions, which see only the inner container itself.
    void addChild(Node* child, int z = 0) override;
    void addChild(Node* child, int z, const std::string& name) override;
    void addChild(Node* child, int z, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    Node* getChildByName(const std::string& name) const override;
    Node* getChildByTag(int tag) const override;
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const;

    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    void onExit() override;
    void cleanup() override;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onSizeChanged() override;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;
    void copyClonedChildren(const Widget& model) override;

    // A finger the view followed left the screen (or was taken by an enclosing view);
    // `dragged` tells whether it dragged the content. By default content left past an edge
    // (also by a tap that stopped its spring-back) springs back.
    virtual void onDragEnded(bool dragged);
    // An animated scroll arrived at its target.
    virtual void onAutoScrollEnded() {}

    // Animates the inner container to `target` (clamped into bounds).
    void startAutoScroll(const Vec2& target, float time, bool attenuated);
    void startBounceBack();
    Vec2 clampToBounds(const Vec2& position) const;
    Vec2 minPosition() const;
    bool canScrollVertically() const;
    bool canScrollHorizontally() const;
    void dispatchEvent(ScrollEventType type);

private:
    void applyInnerSize();
    void beginDrag(Touch* touch);
    void moveDrag(Touch* touch, Widget* holder);
    void endDrag(Touch* touch);
    bool isDragStart(const Vec2& moved) const;
    void dragBy(const Vec2& delta);
    float dragAxis(float position, float delta, float low, float high, float overshoot) const;
    void stepAutoScroll(float dt);
    void reportArrival(const Vec2& from, const Vec2& to, bool bounceBack);

    ScrollDirection m_direction = ScrollDirection::Vertical;
    bool m_bounceEnabled = false;
    Layout* m_inner = nullptr;
    Size m_requestedInnerSize;
    EventCallback m_eventCallback;

    Touch* m_dragTouch = nullptr;  // compared only, never followed
    bool m_dragging = false;
    Vec2 m_dragStart;
    Vec2 m_lastTouch;

    bool m_autoScrolling = false;
    bool m_autoBounceBack = false;
    bool m_autoAttenuated = true;
    Vec2 m_autoStart;
    Vec2 m_autoTarget;
    float m_autoDuration = 0;
    float m_autoElapsed = 0;
};

}  // namespace tv
