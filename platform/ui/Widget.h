#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Node.h"
#include "platform/ui/LayoutParameter.h"

namespace tv {

class Event;
class EventListenerTouchOneByOne;
class Touch;

enum class TouchEventType { Began, Moved, Ended, Cancelled };

// Base of every widget: touch handling, look states, size adaptation and a layout parameter.
//
// Touch rules. A widget takes part in touches only while it is touch enabled; it then owns a
// one-by-one listener bound to it with scene-graph priority, so the top-most widget is asked
// first and, swallowing by default, a touchable child takes the touch from a touchable parent.
// A widget claims a touch that begins on it when it and all its ancestors are visible and
// enabled and the point lies inside every clipping ancestor, whether or not it has a callback.
// A touch that ends outside the widget is reported as Cancelled, not Ended.
//
// Interception. Every phase of a touch a widget holds is first offered to its nearest ancestor
// widget through interceptTouchEvent (which by default passes it further up), so scroll and page
// views can take over a drag that starts on a child; they call cancelTouch() on the child, which
// then reports Cancelled once and stays silent until the touch ends, while still offering the
// rest of that touch to its ancestors.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Widget* sender)>;

    static Widget* create();
    Widget();
    ~Widget() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // A disabled widget claims no touch and shows its disabled look (it also stops being bright).
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setBright(bool bright);
    bool isBright() const { return m_bright; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return m_swallowTouches; }
    // Off: this widget's touches are not offered to its ancestors for interception.
    void setPropagateTouchEvents(bool propagate) { m_propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return m_propagateTouchEvents; }

    // One touch callback per widget; setting another replaces it, an empty one removes it.
    void addTouchEventListener(TouchCallback callback) { m_touchCallback = std::move(callback); }
    const TouchCallback& touchEventListener() const { return m_touchCallback; }
    // Called when a touch ends on the widget; also one per widget.
    void addClickEventListener(ClickCallback callback) { m_clickCallback = std::move(callback); }

    // The size is the content size. With size adaptation on (the default) a widget that shows a
    // picture or a text takes that content's natural size whenever the content changes; with it
    // off it keeps the size it was given and stretches its content over it.
    void setContentSize(const Size& size) override;
    void setSize(const Size& size) { setContentSize(size); }
    // Scale and anchor take part in the placement of a panel's children.
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setAnchorPoint(const Vec2& anchor) override;
    Size getSize() const;
    void setAdaptSizeToContent(bool adapt);
    bool isAdaptSizeToContent() const { return m_adaptSizeToContent; }
    // Natural size of what the widget shows (picture or text); zero for a plain widget.
    virtual Size contentNaturalSize() const { return {}; }

    // Copies the parameter (null removes it) and lets the parent panel lay itself out again.
    void setLayoutParameter(const LayoutParameter* parameter);
    void setLayoutParameter(const LayoutParameter& parameter) { setLayoutParameter(&parameter); }
    const LayoutParameter* getLayoutParameter() const { return m_layoutParameter.get(); }

    // Whether a point in world coordinates lies in the widget's transformed box.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether a point in world coordinates lies outside some clipping ancestor.
    bool isClippedOut(const Vec2& worldPoint) const;
    bool isAncestorsVisible() const;
    bool isAncestorsEnabled() const;
    // Panels that clip their children say so; hit testing of descendants respects it.
    virtual bool isClippingEnabled() const { return false; }

    // World positions of the touch this widget holds or held last.
    const Vec2& touchBeganPosition() const { return m_touchBeganPosition; }
    const Vec2& touchMovePosition() const { return m_touchMovePosition; }
    const Vec2& touchEndPosition() const { return m_touchEndPosition; }
    bool isHoldingTouch() const { return m_heldTouch != nullptr; }

    // See "Interception" above. `sender` is the widget that holds the touch.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    void cancelTouch();

    // Deep copy (autoreleased): the widget's own properties, its layout parameter, its touch
    // callback and, recursively, its child widgets. Plain nodes below a widget are not copied.
    Widget* clone() const;

    // The nearest ancestor that is a widget, or null.
    Widget* parentWidget() const;

    // Leaving the scene drops a touch in progress (its end may never arrive).
    void onExit() override;

protected:
    // Handlers of the widget's touch listener; scroll and page views extend them.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // Offers a phase of `touch` to the nearest ancestor widget, if propagation is on.
    void propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // Runs the touch callback (and the click callback for Ended); the widget stays alive meanwhile.
    void fireTouchEvent(TouchEventType type);

    // Cloning: createCloneInstance makes an empty widget of the same class; copySpecialProperties
    // copies the class's own properties and must call its base class's version first;
    // copyClonedChildren adds clones of the model's children (containers with an inner
    // container override it).
    virtual Widget* createCloneInstance() const;
    virtual void copySpecialProperties(const Widget& model);
    virtual void copyClonedChildren(const Widget& model);

    // Hooks for subclasses. onClick runs when a touch ends on the widget, before the callbacks.
    virtual void onSizeChanged() {}
    virtual void onLookChanged() {}
    virtual void onClick() {}
    // Whether an ancestor took over the touch this widget holds (see cancelTouch).
    bool isTouchCancelled() const { return m_touchCancelled; }
    // Sets the size to contentNaturalSize() when size adaptation is on; subclasses call it when
    // their content changes.
    void updateSizeFromContent();

private:
    void registerTouchListener();
    void unregisterTouchListener();
    void notifyParentLayout();

    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlighted = false;
    bool m_swallowTouches = true;
    bool m_propagateTouchEvents = true;
    bool m_adaptSizeToContent = true;
    bool m_touchCancelled = false;
    TouchCallback m_touchCallback;
    ClickCallback m_clickCallback;
    std::unique_ptr<LayoutParameter> m_layoutParameter;
    EventListenerTouchOneByOne* m_touchListener = nullptr;
    Touch* m_heldTouch = nullptr;
    Vec2 m_touchBeganPosition;
    Vec2 m_touchMovePosition;
    Vec2 m_touchEndPosition;
};

}  // namespace tv
