#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/engine/Ref.h"

namespace tv {

class Action;
class ActionManager;
class Canvas;
class Scheduler;

// A node of the scene graph. Children are retained and kept in draw order: ascending z, and
// arrival order among equal z (later children draw on top). The world is y-up; rotation is in
// degrees, clockwise on screen. `position` is where the anchor point (a fraction of the content
// size) lands in the parent.
//
// A node runs while it belongs to the running scene: onEnter/onExit run recursively and
// synchronously inside addChild/removeChild. Actions and timers of a node advance only while
// it runs; they wait, paused, while it is outside the running scene. A node taken out of its
// parent lives on until the end of the frame (the parent's reference goes to the autorelease
// pool), so a handler may remove its own node safely.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    static Node* create();
    Node();
    ~Node() override;

    // --- tree
    // A child that already has a parent, null, or the node itself is refused with an error log.
    virtual void addChild(Node* child, int z = 0);
    virtual void addChild(Node* child, int z, const std::string& name);
    virtual void addChild(Node* child, int z, int tag);
    // cleanup: the child's subtree loses its actions and timers (see cleanup()).
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // Direct children only; the first in draw order wins.
    virtual Node* getChildByName(const std::string& name) const;
    virtual Node* getChildByTag(int tag) const;
    const std::vector<Node*>& children() const { return m_children; }
    size_t childrenCount() const { return m_children.size(); }
    Node* parent() const { return m_parent; }
    // Moves the node among its siblings: it becomes the last arrival of its new z.
    virtual void setLocalZOrder(int z);
    int localZOrder() const { return m_localZOrder; }

    // --- identity
    void setName(const std::string& name) { m_name = name; }
    const std::string& name() const { return m_name; }
    void setTag(int tag) { m_tag = tag; }
    int tag() const { return m_tag; }
    void setActionTag(int tag) { m_actionTag = tag; }
    int actionTag() const { return m_actionTag; }
    void setUserData(void* data) { m_userData = data; }
    void* userData() const { return m_userData; }
    // Retained until replaced or the node dies.
    void setUserObject(Ref* object);
    Ref* userObject() const { return m_userObject; }

    // --- geometry
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& position() const {
        settleParentPlacement();
        return m_position;
    }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& anchorPoint() const { return m_anchorPoint; }
    Vec2 anchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& contentSize() const { return m_contentSize; }
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    // The x scale; meaningful when both are equal.
    float scale() const { return m_scaleX; }
    virtual void setRotation(float degrees);
    float rotation() const { return m_rotation; }
    // The content box in the parent's space (axis-aligned bounds of the transformed box).
    Rect boundingBox() const;

    const AffineTransform& nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    // Identity when the node's world transform is degenerate (a zero scale somewhere).
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;

    // --- look
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    virtual void setColor(const Color3B& color) { m_color = color; }
    const Color3B& color() const { return m_color; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    uint8_t opacity() const { return m_opacity; }
    // On (the default): the node's children are drawn with its displayed opacity applied.
    virtual void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    // Opacity as drawn, 0..1: own opacity times that of each cascading ancestor chain.
    float displayedOpacity() const;

    // --- drawing
    // Draws this node's own content; `world` maps node space to the target, opacity is 0..1.
    virtual void draw(Canvas& canvas, const AffineTransform& world, float opacity);
    // Draws the subtree unless it is invisible: children with negative z, the node, then the rest.
    virtual void visit(Canvas& canvas, const AffineTransform& parentWorld, float parentOpacity);
    // On: a canvas that can may keep the drawn subtree as one picture and show it again while
    // nothing in it, nor under it, changed (for costly subtrees that rarely change).
    void setPictureCached(bool cached) { m_pictureCached = cached; }
    bool isPictureCached() const { return m_pictureCached; }
    // Frame animations (Animate) name each frame through this; nodes that show pictures swap them.
    virtual void setAnimationFrame(const std::string& frame);

    // --- life in the scene
    bool isRunning() const { return m_running; }
    // Overrides call the base first: it marks the node running, resumes its actions and timers
    // and enters the children in draw order.
    virtual void onEnter();
    // Overrides call the base last: it exits the children, then pauses and marks the node.
    virtual void onExit();
    // Stops the actions and timers of the whole subtree.
    virtual void cleanup();

    // --- actions
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- timers (owned by this node)
    using TimerCallback = std::function<void(float elapsed)>;
    // Calls `callback` after `delay` seconds, then every `interval` seconds (0: every frame),
    // `repeat` more times (kRepeatForever: until unscheduled). A pending key is replaced.
    void schedule(TimerCallback callback, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(TimerCallback callback, const std::string& key, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // One per-frame callback per node; lower priorities run first.
    void scheduleUpdate(TimerCallback callback, int priority = 0);
    void unscheduleUpdate();
    void unscheduleAll();

    Scheduler* scheduler() const { return m_scheduler; }
    ActionManager* actionManager() const { return m_actionManager; }

protected:
    void markTransformDirty() { m_transformDirty = true; }

    // Deferred placement: a node that places its children (a panel) may mark the placement
    // pending instead of doing it at once; reading or setting a child's place, or drawing it,
    // runs placeChildren() first, once however many changes came before.
    void setChildPlacementPending(bool pending = true) { m_childPlacementPending = pending; }
    bool isChildPlacementPending() const { return m_childPlacementPending; }
    // Runs a pending placement now.
    void settleChildPlacement();
    virtual void placeChildren() {}

private:
    void settleParentPlacement() const {
        if (m_parent && m_parent->m_childPlacementPending) m_parent->settleChildPlacement();
    }
    bool canAdopt(const Node* child) const;
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    size_t indexOfChild(const Node* child) const;
    static void visitChild(Canvas& canvas, Node& child, const AffineTransform& world,
                           float opacity);
    void enterChildren();
    void exitChildren();
    void pauseOwnWork();
    void resumeOwnWork();

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    int m_localZOrder = 0;
    uint64_t m_orderOfArrival = 0;

    std::string m_name;
    int m_tag = kInvalidTag;
    int m_actionTag = 0;
    void* m_userData = nullptr;
    Ref* m_userObject = nullptr;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    mutable AffineTransform m_transform;
    mutable bool m_transformDirty = true;

    bool m_visible = true;
    Color3B m_color;
    uint8_t m_opacity = 255;
    bool m_cascadeOpacity = true;
    bool m_pictureCached = false;
    bool m_running = false;
    bool m_detaching = false;  // inside its parent's removal of it
    bool m_childPlacementPending = false;

    Scheduler* m_scheduler = nullptr;
    ActionManager* m_actionManager = nullptr;
};

}  // namespace tv
