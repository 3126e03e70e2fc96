/*
 * Turns raw touches into highlight changes, touch callbacks and clicks, and tells a parent panel
 * when a widget's geometry changes. The listener's handlers record the held touch, offer the phase
 * to the ancestors, and only then act on it themselves, because an ancestor may call cancelTouch()
 * during that offer. Callbacks can run arbitrary code, so the handlers hold a reference to the
 * widget and look at its state again after the offer. Cloning builds an empty widget of the same
 * class, copies its properties, restores the model's size and then adds the children.
 */
#include "platform/ui/Widget.h"

#include <cmath>

#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/RefPtr.h"
#include "platform/engine/Touch.h"
#include "platform/ui/Layout.h"

namespace tv {

Widget* Widget::create() {
    auto* widget = new Widget();
    widget->autorelease();
    return widget;
}

// Calls the base version directly, which skips the layout request made by this class's override.
Widget::Widget() { Node::setAnchorPoint(Vec2(0.5f, 0.5f)); }

// The node's own destruction takes its listener out of the dispatcher.
Widget::~Widget() {
    // Gives back the reference taken in registerTouchListener.
    if (m_touchListener) m_touchListener->release();
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    if (enabled) {
        registerTouchListener();
    } else {
        unregisterTouchListener();
    }
}

void Widget::setEnabled(bool enabled) {
    m_enabled = enabled;
    // Overwrites any earlier setBright(), so a caller that wants an enabled but dim widget must
    // call setBright(false) afterwards.
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    if (bright == m_bright) return;
    m_bright = bright;
    onLookChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == m_highlighted) return;
    m_highlighted = highlighted;
    onLookChanged();
}

void Widget::setSwallowTouches(bool swallow) {
    m_swallowTouches = swallow;
    // Without a listener the flag is just stored; registerTouchListener applies it later.
    if (m_touchListener) m_touchListener->setSwallowTouches(swallow);
}

void Widget::setContentSize(const Size& size) {
    // An unchanged size stops here, so neither the hook nor the parent's layout runs for it. The
    // scale and anchor setters below follow the same rule.
    if (size == contentSize()) return;
    Node::setContentSize(size);
    onSizeChanged();
    notifyParentLayout();
}

Size Widget::getSize() const { return contentSize(); }

void Widget::setScaleX(float scale) {
    if (scale == scaleX()) return;
    Node::setScaleX(scale);
    notifyParentLayout();
}

void Widget::setScaleY(float scale) {
    if (scale == scaleY()) return;
    Node::setScaleY(scale);
    notifyParentLayout();
}

void Widget::setAnchorPoint(const Vec2& anchor) {
    if (anchor == anchorPoint()) return;
    Node::setAnchorPoint(anchor);
    notifyParentLayout();
}

void Widget::setAdaptSizeToContent(bool adapt) {
    m_adaptSizeToContent = adapt;
    updateSizeFromContent();
}

void Widget::updateSizeFromContent() {
    if (!m_adaptSizeToContent) return;
    const Size natural = contentNaturalSize();
    // Nothing to show (a missing picture): the widget keeps the size it has.
    if (natural.width == 0 && natural.height == 0) return;
    // A size with one zero side, such as 0 by 20, still gets here and is applied. The call goes
    // through the virtual setter, so the size hook and the parent's layout follow.
    setContentSize(natural);
}

void Widget::setLayoutParameter(const LayoutParameter* parameter) {
    // The clone is made before the old parameter is freed, so passing the widget's own current
    // parameter works.
    m_layoutParameter = parameter ? parameter->clone() : nullptr;
    notifyParentLayout();
}

void Widget::notifyParentLayout() {
    // Only a direct parent counts: a plain node between the widget and a panel stops the request.
    if (auto* layout = dynamic_cast<Layout*>(parent())) layout->requestLayout();
}

Widget* Widget::parentWidget() const {
    for (Node* node = parent(); node; node = node->parent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
    }
    return nullptr;
}

void Widget::onExit() {
    // The touch is forgotten without a Cancelled report; later phases of it no longer match and
    // are ignored.
    m_heldTouch = nullptr;
    m_touchCancelled = false;
    setHighlighted(false);
    Node::onExit();
}

// --- hit testing

bool Widget::hitTest(const Vec2& worldPoint) const {
    const AffineTransform world = nodeToWorldTransform();
    // A zero scale anywhere on the way leaves no area to hit.
    if (world.a * world.d - world.b * world.c == 0) return false;
    // In local space the box is an upright rectangle from the origin, so rotation and scale need
    // no separate handling.
    const Vec2 local = world.inverted().apply(worldPoint);
    const Size& size = contentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

bool Widget::isClippedOut(const Vec2& worldPoint) const {
    for (Widget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        // Uses the ancestor's virtual hitTest, so an override there also decides what it clips.
        if (ancestor->isClippingEnabled() && !ancestor->hitTest(worldPoint)) return true;
    }
    return false;
}

bool Widget::isAncestorsVisible() const {
    // Starts at the widget itself and climbs through plain nodes too, since a hidden plain node
    // also hides what is below it.
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool Widget::isAncestorsEnabled() const {
    // Climbs through widgets only, because the enabled state belongs to them; the widget itself is
    // included.
    for (const Widget* widget = this; widget; widget = widget->parentWidget()) {
        if (!widget->isEnabled()) return false;
    }
    return true;
}

// --- touches

void Widget::registerTouchListener() {
    if (m_touchListener) return;
    m_touchListener = EventListenerTouchOneByOne::create();
    // The widget's own reference, released in unregisterTouchListener or the destructor.
    m_touchListener->retain();
    m_touchListener->setSwallowTouches(m_swallowTouches);
    // The lambdas call virtual handlers, so subclass overrides run. They hold a bare `this` and do
    // not keep the widget alive.
    m_touchListener->onTouchBegan = [this](Touch* touch, Event* event) {
        return onTouchBegan(touch, event);
    };
    m_touchListener->onTouchMoved = [this](Touch* touch, Event* event) {
        onTouchMoved(touch, event);
    };
    m_touchListener->onTouchEnded = [this](Touch* touch, Event* event) {
        onTouchEnded(touch, event);
    };
    m_touchListener->onTouchCancelled = [this](Touch* touch, Event* event) {
        onTouchCancelled(touch, event);
    };
    Director::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(
        m_touchListener, this);
}

void Widget::unregisterTouchListener() {
    m_heldTouch = nullptr;
    m_touchCancelled = false;
    if (!m_touchListener) return;
    EventListenerTouchOneByOne* listener = m_touchListener;
    // Cleared before the dispatcher is called, so the member never points at a listener being
    // removed; the local pointer keeps the reference until removal is done.
    m_touchListener = nullptr;
    Director::getInstance()->eventDispatcher()->removeEventListener(listener);
    listener->release();
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    // One finger at a time: a second finger on a widget that holds a touch is not claimed.
    if (m_heldTouch) return false;
    const Vec2 point = touch->location();
    if (!m_touchEnabled || !isAncestorsVisible() || !isAncestorsEnabled()) return false;
    if (!hitTest(point) || isClippedOut(point)) return false;
    RefPtr<Widget> keepAlive(this);
    // Must be set before the offer below, as cancelTouch() does nothing on a widget that holds no
    // touch.
    m_heldTouch = touch;
    m_touchCancelled = false;
    m_touchBeganPosition = point;
    m_touchMovePosition = point;
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::Began, this, touch);
    // If an ancestor took over during the offer, Cancelled has already been reported and Began
    // must not follow it. The touch is still claimed, so its later phases keep reaching that
    // ancestor.
    if (!m_touchCancelled) fireTouchEvent(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    if (touch != m_heldTouch) return;
    RefPtr<Widget> keepAlive(this);
    const Vec2 point = touch->location();
    m_touchMovePosition = point;
    propagateTouchEvent(TouchEventType::Moved, this, touch);
    // The offer may have cancelled the touch, or made the widget drop it by leaving the scene or
    // disabling touches.
    if (m_touchCancelled || m_heldTouch != touch) return;
    // The highlight follows the finger: it goes off when the finger slides out and returns when it
    // slides back in.
    setHighlighted(hitTest(point) && !isClippedOut(point));
    fireTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    if (touch != m_heldTouch) return;
    RefPtr<Widget> keepAlive(this);
    const Vec2 point = touch->location();
    m_touchEndPosition = point;
    propagateTouchEvent(TouchEventType::Ended, this, touch);
    // Read after the offer, so a takeover in this last phase still counts, and saved because the
    // fields are reset before the callbacks. A callback therefore sees a widget that holds no
    // touch.
    const bool cancelled = m_touchCancelled;
    m_heldTouch = nullptr;
    m_touchCancelled = false;
    if (cancelled) return;
    const bool inside = hitTest(point) && !isClippedOut(point);
    setHighlighted(false);
    if (inside) onClick();
    fireTouchEvent(inside ? TouchEventType::Ended : TouchEventType::Cancelled);
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    if (touch != m_heldTouch) return;
    RefPtr<Widget> keepAlive(this);
    m_touchEndPosition = touch->location();
    propagateTouchEvent(TouchEventType::Cancelled, this, touch);
    // An ancestor that took the touch over has already caused the one Cancelled report, so no
    // second one is sent.
    const bool cancelled = m_touchCancelled;
    m_heldTouch = nullptr;
    m_touchCancelled = false;
    if (cancelled) return;
    setHighlighted(false);
    fireTouchEvent(TouchEventType::Cancelled);
}

void Widget::cancelTouch() {
    if (!m_heldTouch || m_touchCancelled) return;
    RefPtr<Widget> keepAlive(this);
    // Set before the callback, so a nested cancelTouch() returns at once. m_heldTouch stays set,
    // which lets the remaining phases still be offered to the ancestors.
    m_touchCancelled = true;
    setHighlighted(false);
    fireTouchEvent(TouchEventType::Cancelled);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    // Checks this ancestor's own propagation flag, so an ancestor with it off ends the chain.
    // `sender` stays the widget that holds the touch.
    propagateTouchEvent(type, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!m_propagateTouchEvents) return;
    if (Widget* ancestor = parentWidget()) ancestor->interceptTouchEvent(type, sender, touch);
}

void Widget::fireTouchEvent(TouchEventType type) {
    // Copies: a callback may replace itself or drop the widget's last other reference.
    RefPtr<Widget> keepAlive(this);
    const TouchCallback touchCallback = m_touchCallback;
    if (touchCallback) touchCallback(this, type);
    // onTouchEnded sends Ended only for a touch lifted inside the widget, so sliding off before
    // lifting gives no click.
    if (type != TouchEventType::Ended) return;
    // Copied only now, so a click callback installed by the touch callback above is the one that
    // runs.
    const ClickCallback clickCallback = m_clickCallback;
    if (clickCallback) clickCallback(this);
}

// --- cloning

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    copy->copySpecialProperties(*this);
    // Content loaded while copying may have adapted the size; the model's size wins.
    copy->setContentSize(contentSize());
    copy->copyClonedChildren(*this);
    return copy;
}

// A subclass that does not override this is cloned as a plain Widget.
Widget* Widget::createCloneInstance() const { return Widget::create(); }

void Widget::copySpecialProperties(const Widget& model) {
    setName(model.name());
    setTag(model.tag());
    setActionTag(model.actionTag());
    setUserData(model.userData());
    setUserObject(model.userObject());
    setLocalZOrder(model.localZOrder());
    setVisible(model.isVisible());
    setPosition(model.position());
    setAnchorPoint(model.anchorPoint());
    setScaleX(model.scaleX());
    setScaleY(model.scaleY());
    setRotation(model.rotation());
    setColor(model.color());
    setOpacity(model.opacity());
    setCascadeOpacityEnabled(model.isCascadeOpacityEnabled());
    // Assigned directly, since the setter would at once resize the widget to its content.
    m_adaptSizeToContent = model.m_adaptSizeToContent;
    setContentSize(model.contentSize());
    setEnabled(model.isEnabled());
    // Must follow setEnabled(), which overwrites the bright state: an enabled but dim model would
    // otherwise give a bright copy.
    setBright(model.isBright());
    setSwallowTouches(model.isSwallowTouches());
    setPropagateTouchEvents(model.isPropagateTouchEvents());
    // Makes a separate listener for the copy when the model is touch enabled; listeners are not
    // shared.
    setTouchEnabled(model.isTouchEnabled());
    m_touchCallback = model.m_touchCallback;
    m_clickCallback = model.m_clickCallback;
    setLayoutParameter(model.getLayoutParameter());
}

void Widget::copyClonedChildren(const Widget& model) {
    for (Node* child : model.children()) {
        // By default clone() comes back here for the child's own children, so whole widget
        // subtrees are copied. Widgets below a plain node are skipped together with that node.
        if (auto* widget = dynamic_cast<Widget*>(child))
            addChild(widget->clone(), widget->localZOrder());
    }
}

}  // namespace tv
