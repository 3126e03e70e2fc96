/*
 * Keeps a tree of retained children sorted by z, carries transforms and opacity down it for
 * drawing, and switches each node's actions and timers on and off as it joins or leaves the
 * running scene. Adding goes through canAdopt and insertChild; removal goes through detachChild,
 * which runs the exit and cleanup callbacks before it unlinks the child. Those callbacks may
 * change the tree, so the loops that call them walk a copy and recheck m_parent. Geometry setters
 * mark the transform dirty, and it is rebuilt when next read. Action and timer calls are forwarded
 * to the two managers taken from the Director.
 */
#include "platform/engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Action.h"
#include "platform/engine/ActionManager.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scheduler.h"

namespace tv {
namespace {

uint64_t nextOrderOfArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

// Both managers are retained so that they outlive this node: its destructor still calls them
// through the stored pointers.
Node::Node() {
    Director* director = Director::getInstance();
    m_scheduler = director->scheduler();
    m_actionManager = director->actionManager();
    m_scheduler->retain();
    m_actionManager->retain();
}

Node::~Node() {
    // Listeners bound to this node leave the event dispatcher here.
    EventDispatcher::forgetNode(this);
    m_actionManager->removeAllActionsFromTarget(this);
    m_scheduler->unscheduleAll(this);
    for (Node* child : m_children) {
        // A child that someone else still retains survives this node, so its back pointer must not
        // dangle.
        child->m_parent = nullptr;
        child->release();
    }
    if (m_userObject) m_userObject->release();
    // Dropped last, because the calls above still need both managers.
    m_actionManager->release();
    m_scheduler->release();
}

// --- tree

bool Node::canAdopt(const Node* child) const {
    if (!child) {
        Log::error("Node: cannot add a null child");
        return false;
    }
    if (child->m_parent) {
        Log::error("Node: child \"%s\" already has a parent", child->m_name.c_str());
        return false;
    }
    // The walk starts at this node, so adding a node to itself is refused too. A child without a
    // parent can still be the root of this very tree, and linking it here would make a cycle that
    // the walks up the parents never leave.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == child) {
            Log::error("Node: \"%s\" cannot become its own descendant", child->m_name.c_str());
            return false;
        }
    }
    return true;
}

// The child is retained and linked before onEnter, so its handler already sees the parent and its
// place among the siblings. Under a node that is not running the child waits and enters together
// with the parent.
void Node::addChild(Node* child, int z) {
    if (!canAdopt(child)) return;
    child->retain();
    child->m_parent = this;
    insertChild(child, z);
    if (m_running) child->onEnter();
}

// Checked before the name is set, so a refused child keeps its old one; the tag overload does the
// same. The final call is virtual, so an override of the two-argument form sees these children as
// well.
void Node::addChild(Node* child, int z, const std::string& name) {
    if (!canAdopt(child)) return;
    child->setName(name);
    addChild(child, z);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!canAdopt(child)) return;
    child->setTag(tag);
    addChild(child, z);
}

// The binary search relies on m_children being sorted by z already. With z values -1, 0, 0, 5 a
// new 0 lands at index 3, before the 5.
void Node::insertChild(Node* child, int z) {
    child->m_localZOrder = z;
    child->m_orderOfArrival = nextOrderOfArrival();
    // The newest arrival goes after every sibling of the same z.
    const auto position =
        std::upper_bound(m_children.begin(), m_children.end(), z,
                         [](int order, const Node* held) { return order < held->m_localZOrder; });
    m_children.insert(position, child);
}

// Searches from the back, where removeAllChildren takes its children. Returns the vector's size
// when the child is absent, so callers compare before they erase.
size_t Node::indexOfChild(const Node* child) const {
    for (size_t i = m_children.size(); i > 0; --i) {
        if (m_children[i - 1] == child) return i - 1;
    }
    return m_children.size();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    detachChild(child, cleanup);
}

// The callbacks run while the child is still linked, so they can reach the parent. m_detaching
// makes a nested removal of the same child return at once and leaves the unlinking to the outer
// call.
void Node::detachChild(Node* child, bool cleanup) {
    if (child->m_detaching) return;
    child->m_detaching = true;
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    child->m_detaching = false;
    // The callbacks may have broken the link or shifted the siblings, so the parent is checked
    // again and the index is looked up only now.
    if (child->m_parent != this) return;
    const size_t index = indexOfChild(child);
    if (index < m_children.size())
        m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index));
    child->m_parent = nullptr;
    // The parent's reference ends with the frame, so a handler may remove its own node.
    child->autorelease();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Last first keeps every removal at the end of the vector.
    const std::vector<Node*> snapshot = m_children;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        // A callback for one child may have removed another one in the copy; that one no longer
        // points here and is skipped.
        if ((*it)->m_parent == this) detachChild(*it, cleanup);
    }
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : m_children) {
        if (child->m_name == name) return child;
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

// An unchanged z keeps the node's place among its equals. Without a parent the value is merely
// stored, and a later addChild overwrites it with its own z argument.
void Node::setLocalZOrder(int z) {
    if (z == m_localZOrder) return;
    if (!m_parent) {
        m_localZOrder = z;
        return;
    }
    std::vector<Node*>& siblings = m_parent->m_children;
    // Taken out before it is reinserted, so the node is not listed twice. Its references and
    // running state stay as they are, since it keeps its parent throughout.
    const size_t index = m_parent->indexOfChild(this);
    if (index < siblings.size())
        siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(index));
    m_parent->insertChild(this, z);
}

void Node::setUserObject(Ref* object) {
    if (object == m_userObject) return;
    // The new object is retained before the old one is released, because the old one may hold the
    // last reference to it.
    if (object) object->retain();
    if (m_userObject) m_userObject->release();
    m_userObject = object;
}

// --- geometry

void Node::settleChildPlacement() {
    if (!m_childPlacementPending) return;
    // Cleared first: the placement reads and sets the children's places itself.
    m_childPlacementPending = false;
    placeChildren();
}

void Node::setPosition(const Vec2& position) {
    // A pending placement of the parent runs first, so a place set after it stays.
    settleParentPlacement();
    m_position = position;
    m_transformDirty = true;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
    m_transformDirty = true;
}

Vec2 Node::anchorPointInPoints() const {
    return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    m_transformDirty = true;
}

void Node::setScaleX(float scale) {
    m_scaleX = scale;
    m_transformDirty = true;
}

void Node::setScaleY(float scale) {
    m_scaleY = scale;
    m_transformDirty = true;
}

void Node::setScale(float scale) { setScale(scale, scale); }

// Goes through the virtual setters of each axis, so an override of either still sees the change.
void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    m_transformDirty = true;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(
        Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

const AffineTransform& Node::nodeToParentTransform() const {
    // Settled before the dirty flag is read, since the placement may move this node and set the
    // flag.
    settleParentPlacement();
    if (!m_transformDirty) return m_transform;
    // position * rotate(clockwise) * scale * translate(-anchor); clockwise on a y-up plane.
    const double radians = static_cast<double>(m_rotation) * std::numbers::pi / 180.0;
    const float cosine = m_rotation == 0 ? 1.0f : static_cast<float>(std::cos(radians));
    const float sine = m_rotation == 0 ? 0.0f : static_cast<float>(std::sin(radians));
    AffineTransform& t = m_transform;
    // At 90 degrees the sine is 1, so a is about 0 and b is -m_scaleX: the node's x axis points
    // down, which is clockwise with y up.
    t.a = m_scaleX * cosine;
    t.b = -m_scaleX * sine;
    t.c = m_scaleY * sine;
    t.d = m_scaleY * cosine;
    // The offset puts the anchor at m_position. With size 100 by 50, anchor (0.5, 0.5), position
    // (200, 100), scale 1 and no rotation, the anchor is (50, 25) in points and the offset is
    // (150, 75), so (50, 25) maps to (200, 100).
    const Vec2 anchor = anchorPointInPoints();
    t.tx = m_position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = m_position.y - (t.b * anchor.x + t.d * anchor.y);
    m_transformDirty = false;
    return m_transform;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform result = nodeToParentTransform();
    // Each ancestor goes on the left, so a point passes through this node's transform first and
    // the root's last.
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent) {
        result = ancestor->nodeToParentTransform().concat(result);
    }
    return result;
}

AffineTransform Node::worldToNodeTransform() const {
    const AffineTransform world = nodeToWorldTransform();
    return world.isInvertible() ? world.inverted() : AffineTransform::identity();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

// --- look and drawing

float Node::displayedOpacity() const {
    float opacity = m_opacity / 255.0f;
    // The chain ends at the first ancestor that does not cascade, and whatever is above it is
    // ignored too; visit matches this by handing such a node's children 1. With opacity 128 on
    // both a node and its cascading parent, the result is about 0.502 * 0.502 = 0.252.
    for (const Node* ancestor = m_parent; ancestor && ancestor->m_cascadeOpacity;
         ancestor = ancestor->m_parent) {
        opacity *= ancestor->m_opacity / 255.0f;
    }
    return opacity;
}

void Node::draw(Canvas&, const AffineTransform&, float) {}

void Node::visit(Canvas& canvas, const AffineTransform& parentWorld, float parentOpacity) {
    if (!m_visible) return;
    const AffineTransform world = parentWorld.concat(nodeToParentTransform());
    const float opacity = parentOpacity * (m_opacity / 255.0f);
    const float childOpacity = m_cascadeOpacity ? opacity : 1.0f;
    // One index serves both loops: children are sorted by z, so the first loop stops at the first
    // z that is not negative and the second resumes there once the node itself is drawn.
    size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i) {
        visitChild(canvas, *m_children[i], world, childOpacity);
    }
    draw(canvas, world, opacity);
    for (; i < m_children.size(); ++i) visitChild(canvas, *m_children[i], world, childOpacity);
}

void Node::visitChild(Canvas& canvas, Node& child, const AffineTransform& world, float opacity) {
    if (!child.m_pictureCached || !child.m_visible) {
        child.visit(canvas, world, opacity);
        return;
    }
    canvas.drawSubtree(child, [&](Canvas& target) { child.visit(target, world, opacity); });
}

void Node::setAnimationFrame(const std::string&) {}

// --- life in the scene

void Node::onEnter() {
    // Set before the children enter, so a child that a handler adds to this node enters at once,
    // and actions or timers started on it are not created paused.
    m_running = true;
    resumeOwnWork();
    enterChildren();
}

void Node::onExit() {
    exitChildren();
    pauseOwnWork();
    m_running = false;
}

void Node::enterChildren() {
    // Removed children stay alive until the frame ends, so the snapshot never dangles.
    const std::vector<Node*> snapshot = m_children;
    for (Node* child : snapshot) {
        // A handler may have taken this node out of the running scene, which clears m_running; the
        // remaining children must then not be entered.
        if (!m_running) return;
        if (child->m_parent == this && !child->m_running) child->onEnter();
    }
}

void Node::exitChildren() {
    const std::vector<Node*> snapshot = m_children;
    for (Node* child : snapshot) {
        if (child->m_parent == this && child->m_running) child->onExit();
    }
}

void Node::pauseOwnWork() {
    m_scheduler->pauseTarget(this);
    m_actionManager->pauseTarget(this);
}

void Node::resumeOwnWork() {
    m_scheduler->resumeTarget(this);
    m_actionManager->resumeTarget(this);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    // Bound listeners stay: they only fire while the node runs and leave when it dies.
    const std::vector<Node*> snapshot = m_children;
    for (Node* child : snapshot) {
        if (child->m_parent == this) child->cleanup();
    }
}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // The last argument starts the action paused while the node is not running; onEnter resumes it
    // through resumeOwnWork.
    m_actionManager->addAction(action, this, !m_running);
    return action;
}

void Node::stopAction(Action* action) {
    if (action && action->target() == this) m_actionManager->removeAction(action);
}

void Node::stopAllActions() { m_actionManager->removeAllActionsFromTarget(this); }

void Node::stopActionByTag(int tag) { m_actionManager->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return m_actionManager->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const {
    return m_actionManager->numberOfRunningActions(this);
}

// --- timers

void Node::schedule(TimerCallback callback, const std::string& key, float interval, unsigned repeat,
                    float delay) {
    // Timers, like actions, start paused on a node that is not running and wait for onEnter.
    m_scheduler->schedule(std::move(callback), this, key, interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(TimerCallback callback, const std::string& key, float delay) {
    m_scheduler->scheduleOnce(std::move(callback), this, key, delay, !m_running);
}

void Node::unschedule(const std::string& key) { m_scheduler->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return m_scheduler->isScheduled(key, this); }

void Node::scheduleUpdate(TimerCallback callback, int priority) {
    m_scheduler->scheduleUpdate(this, priority, std::move(callback), !m_running);
}

void Node::unscheduleUpdate() { m_scheduler->unscheduleUpdate(this); }

void Node::unscheduleAll() { m_scheduler->unscheduleAll(this); }

}  // namespace tv
