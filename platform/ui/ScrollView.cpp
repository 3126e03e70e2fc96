/*
 * Scrolls an inner container, m_inner, behind a clipped view. Content children are forwarded to
 * m_inner, and scrolling means moving it between minPosition() and zero: at once by code, step by
 * step through a scheduled animation, or by one finger, whose touches come directly or through
 * interceptTouchEvent() when a child holds them. A new touch stops the animation; its end starts a
 * bounce-back if the content lies out of bounds. Listeners may change or release the view, so the
 * code around dispatchEvent() holds a reference and copies state first.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Easing.h"
#include "platform/engine/RefPtr.h"
#include "platform/engine/Touch.h"

namespace tv {

namespace {

constexpr const char* kAutoScrollKey = "tv.ScrollView.autoScroll";
// How far past an edge a bouncing drag may go, as a share of the view's size.
constexpr float kOvershootShare = 0.25f;

float clampPercent(float percent) { return std::clamp(percent, 0.0f, 100.0f); }

}  // namespace

ScrollView* ScrollView::create() {
    auto* view = new ScrollView();
    view->autorelease();
    return view;
}

ScrollView::ScrollView() {
    m_inner = Layout::create();
    // Layout's own addChild is named because the override would hand m_inner to itself.
    Layout::addChild(m_inner, 0);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

ScrollView::~ScrollView() = default;

// --- geometry

Vec2 ScrollView::minPosition() const {
    // The top of the content shows at the lowest y. A view 400 high over content 1000 high gives
    // -600, where the content's top edge lies at -600 + 1000 = 400, the view's top; at 0 the
    // bottoms meet. Content no larger than the view gives 0 and no room to scroll.
    const Size& view = contentSize();
    const Size& inner = m_inner->contentSize();
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clampToBounds(const Vec2& position) const {
    const Vec2 low = minPosition();
    return {std::clamp(position.x, low.x, 0.0f), std::clamp(position.y, low.y, 0.0f)};
}

bool ScrollView::canScrollVertically() const {
    return m_direction == ScrollDirection::Vertical || m_direction == ScrollDirection::Both;
}

bool ScrollView::canScrollHorizontally() const {
    return m_direction == ScrollDirection::Horizontal || m_direction == ScrollDirection::Both;
}

void ScrollView::setInnerContainerSize(const Size& size) {
    // The request is kept apart from the size in use, so a resized view can work it out again: a
    // request of 300 becomes 400 in a view 400 high, and 300 once the view shrinks to 200.
    m_requestedInnerSize = size;
    applyInnerSize();
}

const Size& ScrollView::getInnerContainerSize() const { return m_inner->contentSize(); }

void ScrollView::applyInnerSize() {
    const Size& view = contentSize();
    const Size size(std::max(m_requestedInnerSize.width, view.width),
                    std::max(m_requestedInnerSize.height, view.height));
    const Vec2 position = m_inner->position();
    // The content's top edge keeps its place in the view.
    const float top = position.y + m_inner->contentSize().height;
    // The size is set before the position because clampToBounds() measures m_inner. Growing from
    // 1000 to 1200 at y -600 in a view 400 high keeps the top at 400 and gives y = 400 - 1200 =
    // -800.
    m_inner->setContentSize(size);
    m_inner->setPosition(clampToBounds(Vec2(position.x, top - size.height)));
    // A running scroll must not end outside the new bounds; its start and time stay as they were.
    if (m_autoScrolling) m_autoTarget = clampToBounds(m_autoTarget);
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    // Otherwise the next animation step would overwrite this position.
    stopAutoScroll();
    m_inner->setPosition(clampToBounds(position));
}

const Vec2& ScrollView::getInnerContainerPosition() const { return m_inner->position(); }

void ScrollView::setLayoutType(LayoutType type) { m_inner->setLayoutType(type); }

LayoutType ScrollView::layoutType() const { return m_inner->layoutType(); }

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    applyInnerSize();
}

// --- placements by code

void ScrollView::jumpToTop() {
    setInnerContainerPosition(Vec2(m_inner->position().x, minPosition().y));
}

void ScrollView::jumpToBottom() { setInnerContainerPosition(Vec2(m_inner->position().x, 0)); }

void ScrollView::jumpToLeft() { setInnerContainerPosition(Vec2(0, m_inner->position().y)); }

void ScrollView::jumpToRight() {
    setInnerContainerPosition(Vec2(minPosition().x, m_inner->position().y));
}

void ScrollView::jumpToPercentVertical(float percent) {
    // 0 percent is the top and 100 the bottom: with a lowest y of -600, 25 percent gives -600 *
    // 0.75 = -450.
    const float y = minPosition().y * (1 - clampPercent(percent) / 100);
    setInnerContainerPosition(Vec2(m_inner->position().x, y));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    // Not inverted like the vertical case, as x = 0 shows the left edge: 25 percent of -600 is
    // -150.
    const float x = minPosition().x * clampPercent(percent) / 100;
    setInnerContainerPosition(Vec2(x, m_inner->position().y));
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
    const Vec2 low = minPosition();
    setInnerContainerPosition(
        Vec2(low.x * clampPercent(percent.x) / 100, low.y * (1 - clampPercent(percent.y) / 100)));
}

void ScrollView::scrollToTop(float time, bool attenuated) {
    startAutoScroll(Vec2(m_inner->position().x, minPosition().y), time, attenuated);
}

void ScrollView::scrollToBottom(float time, bool attenuated) {
    startAutoScroll(Vec2(m_inner->position().x, 0), time, attenuated);
}

void ScrollView::scrollToLeft(float time, bool attenuated) {
    startAutoScroll(Vec2(0, m_inner->position().y), time, attenuated);
}

void ScrollView::scrollToRight(float time, bool attenuated) {
    startAutoScroll(Vec2(minPosition().x, m_inner->position().y), time, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    const float y = minPosition().y * (1 - clampPercent(percent) / 100);
    startAutoScroll(Vec2(m_inner->position().x, y), time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    const float x = minPosition().x * clampPercent(percent) / 100;
    startAutoScroll(Vec2(x, m_inner->position().y), time, attenuated);
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float time, bool attenuated) {
    const Vec2 low = minPosition();
    startAutoScroll(
        Vec2(low.x * clampPercent(percent.x) / 100, low.y * (1 - clampPercent(percent.y) / 100)),
        time, attenuated);
}

// --- animated scrolls

void ScrollView::startAutoScroll(const Vec2& target, float time, bool attenuated) {
    stopAutoScroll();
    m_autoScrolling = true;
    m_autoBounceBack = false;
    m_autoAttenuated = attenuated;
    m_autoStart = m_inner->position();
    m_autoTarget = clampToBounds(target);
    // A time of zero or less does not jump at once: the first step sees progress 1 and finishes
    // there.
    m_autoDuration = std::max(0.0f, time);
    m_autoElapsed = 0;
    schedule([this](float dt) { stepAutoScroll(dt); }, kAutoScrollKey);
}

void ScrollView::startBounceBack() {
    const Vec2 position = m_inner->position();
    if (clampToBounds(position) == position) return;
    startAutoScroll(clampToBounds(position), kBounceBackTime, true);
    // Set after startAutoScroll(), which clears the flag; it makes the arrival report Bounce
    // events instead of ScrollTo events.
    m_autoBounceBack = true;
}

void ScrollView::stopAutoScroll() {
    if (!m_autoScrolling) return;
    m_autoScrolling = false;
    unschedule(kAutoScrollKey);
}

void ScrollView::stepAutoScroll(float dt) {
    if (!m_autoScrolling) return;
    RefPtr<ScrollView> keepAlive(this);
    m_autoElapsed += dt;
    const float progress = m_autoDuration > 0 ? std::min(1.0f, m_autoElapsed / m_autoDuration) : 1;
    const float eased = m_autoAttenuated ? Easing::apply(EaseType::CubicOut, progress) : progress;
    const bool done = progress >= 1;
    // Start and bounce flag are copied, since a listener may begin another scroll that overwrites
    // the members before reportArrival() runs.
    const Vec2 from = m_autoStart;
    const Vec2 before = m_inner->position();
    // The last step lands exactly on the target, free of rounding. Halfway through a linear scroll
    // from 0 to -600 the position is -300.
    const Vec2 now = done ? m_autoTarget : m_autoStart + (m_autoTarget - m_autoStart) * eased;
    const bool bounceBack = m_autoBounceBack;
    m_inner->setPosition(now);
    // Stopping comes before the events, so a scroll started by a listener is not stopped here.
    if (done) stopAutoScroll();
    if (now != before) dispatchEvent(ScrollEventType::Scrolling);
    if (!done) return;
    reportArrival(from, now, bounceBack);
    onAutoScrollEnded();
}

void ScrollView::reportArrival(const Vec2& from, const Vec2& to, bool bounceBack) {
    const Vec2 low = minPosition();
    const bool vertical = canScrollVertically();
    const bool horizontal = canScrollHorizontally();
    // Events are gathered first, so a listener that changes content or direction cannot alter
    // which ones follow.
    std::vector<ScrollEventType> events;
    // A bounce-back is judged by where it began: with a lowest y of -600, a start at -650 was past
    // the top.
    if (bounceBack) {
        // Past the top edge the container sits below its top position, and so on.
        if (vertical && from.y < low.y) events.push_back(ScrollEventType::BounceTop);
        if (vertical && from.y > 0) events.push_back(ScrollEventType::BounceBottom);
        if (horizontal && from.x > 0) events.push_back(ScrollEventType::BounceLeft);
        if (horizontal && from.x < low.x) events.push_back(ScrollEventType::BounceRight);
    } else {
        // An ordinary scroll must have moved towards the edge and reached it, so one that starts
        // on its target edge reports nothing.
        if (vertical && to.y > from.y && to.y >= 0)
            events.push_back(ScrollEventType::ScrollToBottom);
        if (vertical && to.y < from.y && to.y <= low.y)
            events.push_back(ScrollEventType::ScrollToTop);
        if (horizontal && to.x < from.x && to.x <= low.x)
            events.push_back(ScrollEventType::ScrollToRight);
        if (horizontal && to.x > from.x && to.x >= 0)
            events.push_back(ScrollEventType::ScrollToLeft);
    }
    for (ScrollEventType type : events) dispatchEvent(type);
}

void ScrollView::dispatchEvent(ScrollEventType type) {
    RefPtr<ScrollView> keepAlive(this);
    // The copy keeps the function alive if the listener sets another callback while it runs.
    const EventCallback callback = m_eventCallback;
    if (callback) callback(this, type);
}

// --- dragging

bool ScrollView::isDragStart(const Vec2& moved) const {
    // A one-axis view needs movement mainly along its axis: 30 across and 20 down does not start a
    // vertical drag. A tie counts as along the axis.
    const float dx = std::fabs(moved.x);
    const float dy = std::fabs(moved.y);
    switch (m_direction) {
        case ScrollDirection::Vertical:
            return dy >= kDragThreshold && dy >= dx;
        case ScrollDirection::Horizontal:
            return dx >= kDragThreshold && dx >= dy;
        case ScrollDirection::Both:
            return moved.length() >= kDragThreshold;
        case ScrollDirection::None:
            return false;
    }
    return false;
}

void ScrollView::beginDrag(Touch* touch) {
    // One finger drives the view; a new one takes over from an unfinished drag.
    if (m_dragTouch) endDrag(m_dragTouch);
    // Comes after endDrag(), which may just have started a bounce-back. Content caught past an
    // edge rests there until endDrag() sends it back, even after a mere tap.
    stopAutoScroll();
    m_dragTouch = touch;
    m_dragging = false;
    m_dragStart = convertToNodeSpace(touch->location());
    m_lastTouch = m_dragStart;
}

void ScrollView::moveDrag(Touch* touch, Widget* holder) {
    if (!m_dragTouch || touch != m_dragTouch) return;
    const Vec2 local = convertToNodeSpace(touch->location());
    if (!m_dragging) {
        // Measured from the first touch point, so slow movement adds up. m_lastTouch stays there
        // too until the drag begins, so the first delta covers the whole way.
        if (!isDragStart(local - m_dragStart)) return;
        // A nested view already scrolling keeps its drag.
        auto* nested = dynamic_cast<ScrollView*>(holder);
        if (nested && nested != this && nested->isDragging()) return;
        m_dragging = true;
        if (holder && holder != this) holder->cancelTouch();
    }
    const Vec2 delta = local - m_lastTouch;
    m_lastTouch = local;
    dragBy(delta);
}

void ScrollView::endDrag(Touch* touch) {
    if (!m_dragTouch || touch != m_dragTouch) return;
    const bool dragged = m_dragging;
    // Cleared before the hook runs, so onDragEnded() sees no open drag, and a second call for the
    // same touch does nothing.
    m_dragTouch = nullptr;
    m_dragging = false;
    onDragEnded(dragged);
}

void ScrollView::onDragEnded(bool) { startBounceBack(); }

float ScrollView::dragAxis(float position, float delta, float low, float high,
                           float overshoot) const {
    if (!m_bounceEnabled) return std::clamp(position + delta, low, high);
    // Pushing outward from an edge moves at half speed, coming back at full speed. With high 0 and
    // overshoot 100, position 0 and delta 40 give 20; position 90 gives 110, held at 100.
    const bool outward = (delta > 0 && position >= high) || (delta < 0 && position <= low);
    return std::clamp(position + (outward ? delta / 2 : delta), low - overshoot, high + overshoot);
}

void ScrollView::dragBy(const Vec2& delta) {
    RefPtr<ScrollView> keepAlive(this);
    const Vec2 low = minPosition();
    const Vec2 position = m_inner->position();
    Vec2 next = position;
    if (canScrollHorizontally()) {
        next.x = dragAxis(position.x, delta.x, low.x, 0, contentSize().width * kOvershootShare);
    }
    if (canScrollVertically()) {
        next.y = dragAxis(position.y, delta.y, low.y, 0, contentSize().height * kOvershootShare);
    }
    // Edges are judged before any listener can change the content.
    const bool bottom = canScrollVertically() && delta.y > 0 && next.y >= 0;
    // A steady push against an edge repeats its event on each move. With bouncing off, y 0 and
    // delta 5 leave the position at 0: no Scrolling event, but ScrollToBottom again.
    const bool top = canScrollVertically() && delta.y < 0 && next.y <= low.y;
    const bool right = canScrollHorizontally() && delta.x < 0 && next.x <= low.x;
    const bool left = canScrollHorizontally() && delta.x > 0 && next.x >= 0;
    const bool moved = next != position;
    m_inner->setPosition(next);
    if (moved) dispatchEvent(ScrollEventType::Scrolling);
    if (bottom) dispatchEvent(ScrollEventType::ScrollToBottom);
    if (top) dispatchEvent(ScrollEventType::ScrollToTop);
    if (right) dispatchEvent(ScrollEventType::ScrollToRight);
    if (left) dispatchEvent(ScrollEventType::ScrollToLeft);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    const bool claimed = Layout::onTouchBegan(touch, event);
    if (claimed) beginDrag(touch);
    return claimed;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    RefPtr<ScrollView> keepAlive(this);
    Layout::onTouchMoved(touch, event);
    if (touch != m_dragTouch) return;
    // An enclosing view took this touch over.
    if (isTouchCancelled()) {
        endDrag(touch);
        return;
    }
    moveDrag(touch, this);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    RefPtr<ScrollView> keepAlive(this);
    Layout::onTouchEnded(touch, event);
    endDrag(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    RefPtr<ScrollView> keepAlive(this);
    Layout::onTouchCancelled(touch, event);
    endDrag(touch);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    RefPtr<ScrollView> keepAlive(this);
    // Touches held by a child arrive here. A view switched off takes no part and only passes them
    // on.
    if (!isTouchEnabled() || !isEnabled()) {
        propagateTouchEvent(type, sender, touch);
        return;
    }
    switch (type) {
        case TouchEventType::Began:
            beginDrag(touch);
            break;
        case TouchEventType::Moved:
            moveDrag(touch, sender);
            break;
        case TouchEventType::Ended:
        case TouchEventType::Cancelled:
            endDrag(touch);
            break;
    }
    // A drag this view scrolls is its own; anything else may still interest enclosing views.
    if (type == TouchEventType::Moved && m_dragging && touch == m_dragTouch) return;
    // Only moves are withheld, so enclosing views still hear of the start and end of a touch
    // scrolled here.
    propagateTouchEvent(type, sender, touch);
}

void ScrollView::onExit() {
    // The drag is dropped without onDragEnded(), so leaving starts no bounce-back.
    m_dragTouch = nullptr;
    m_dragging = false;
    Layout::onExit();
}

void ScrollView::cleanup() {
    m_autoScrolling = false;
    Layout::cleanup();
}

// --- children

void ScrollView::addChild(Node* child, int z) { m_inner->addChild(child, z); }

void ScrollView::addChild(Node* child, int z, const std::string& name) {
    m_inner->addChild(child, z, name);
}

void ScrollView::addChild(Node* child, int z, int tag) { m_inner->addChild(child, z, tag); }

void ScrollView::removeChild(Node* child, bool cleanup) {
    // m_inner cannot be removed this way, as the other methods use it without a null check.
    if (!child || child == m_inner) return;
    if (child->parent() == m_inner) {
        m_inner->removeChild(child, cleanup);
        return;
    }
    Layout::removeChild(child, cleanup);
}

void ScrollView::removeAllChildren(bool cleanup) { m_inner->removeAllChildren(cleanup); }

Node* ScrollView::getChildByName(const std::string& name) const {
    return m_inner->getChildByName(name);
}

Node* ScrollView::getChildByTag(int tag) const { return m_inner->getChildByTag(tag); }

const std::vector<Node*>& ScrollView::getChildren() const { return m_inner->children(); }

size_t ScrollView::getChildrenCount() const { return m_inner->childrenCount(); }

// --- cloning

Widget* ScrollView::createCloneInstance() const { return ScrollView::create(); }

void ScrollView::copySpecialProperties(const Widget& model) {
    Layout::copySpecialProperties(model);
    const auto* view = dynamic_cast<const ScrollView*>(&model);
    if (!view) return;
    m_direction = view->m_direction;
    m_bounceEnabled = view->m_bounceEnabled;
    m_eventCallback = view->m_eventCallback;
    setLayoutType(view->layoutType());
    // The requested size is copied, not the enlarged one, so the clone fits itself to its own
    // size. The position follows last because applying the size can move the content.
    setInnerContainerSize(view->m_requestedInnerSize);
    m_inner->setPosition(view->m_inner->position());
}

void ScrollView::copyClonedChildren(const Widget& model) {
    const auto* view = dynamic_cast<const ScrollView*>(&model);
    if (!view) {
        Layout::copyClonedChildren(model);
        return;
    }
    for (Node* child : view->m_inner->children()) {
        // m_inner is not cloned, since the new view's constructor made its own. Children that are
        // not widgets are left out.
        if (auto* widget = dynamic_cast<Widget*>(child))
            addChild(widget->clone(), widget->localZOrder());
    }
}

}  // namespace tv
