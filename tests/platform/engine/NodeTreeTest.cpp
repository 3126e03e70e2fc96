/*
 * Checks the node tree: ownership, enter and exit callbacks, child order, lookups, refused
 * additions, and what happens to actions and timers on removal. Nodes are created with a reference
 * that the autorelease pool drains at the end of a step, after which the tree or an explicit
 * retain keeps them alive. Many tests therefore step once before they remove something, then step
 * again to see it die. Probe nodes write their callbacks into the fixture's journal.
 */
#include <gtest/gtest.h>

#include "EngineCoreFixture.h"
#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Node.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/Sequence.h"
#include "support/LogCapture.h"

namespace {

using enginetest::EngineCoreTest;
using enginetest::ProbeNode;
using tv::Node;

using NodeTreeTest = EngineCoreTest;

// Gives the children in stored order, so a comparison checks the order as well as the set.
std::vector<std::string> names(const Node* parent) {
    std::vector<std::string> result;
    for (const Node* child : parent->children()) result.push_back(child->name());
    return result;
}

// The caller does not own the result and must add or retain it before the next step.
Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

TEST_F(NodeTreeTest, RemovedNodeLeavesAtOnceAndDiesAtTheNextDrain) {
    tv::Scene* scene = runScene();
    ProbeNode* view = ProbeNode::create("view", &journal);
    ProbeNode* inner = ProbeNode::create("inner", &journal);
    view->addChild(inner);
    scene->addChild(view);
    step(0.016f);  // the creation references are drained; only the tree holds them now
    journal.clear();

    // Exit callbacks run during the call, but the tree's reference goes to the pool, so pointers
    // to the node stay valid until the frame ends.
    view->removeFromParent();
    EXPECT_EQ(journal, (std::vector<std::string>{"view:exit", "inner:exit"}));
    EXPECT_FALSE(view->isRunning());
    EXPECT_FALSE(inner->isRunning());
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_TRUE(scene->children().empty());
    EXPECT_FALSE(destroyed(view));

    step(0.016f);
    EXPECT_TRUE(destroyed(view));
    EXPECT_TRUE(destroyed(inner));
}

TEST_F(NodeTreeTest, NodeMayRemoveItselfFromItsOwnCallback) {
    tv::Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    bool stillWhole = false;
    node->runAction(tv::CallFunc::create([node, &stillWhole] {
        // Removal stops the very action that is running this callback, so the node has to outlive
        // the call. The next line still reads it, which works because the pool frees it only later
        // in the same step.
        node->removeFromParent();
        stillWhole = node->getNumberOfRunningActions() == 0 && node->parent() == nullptr;
    }));
    step(0.016f);
    EXPECT_TRUE(stillWhole);
    EXPECT_TRUE(destroyed(node));
}

TEST_F(NodeTreeTest, EnterAndExitRunThroughNestedTreesInOrder) {
    ProbeNode* a = ProbeNode::create("a", &journal);
    ProbeNode* b = ProbeNode::create("b", &journal);
    ProbeNode* c = ProbeNode::create("c", &journal);
    ProbeNode* d = ProbeNode::create("d", &journal);
    b->addChild(c);
    a->addChild(b);
    a->addChild(d);
    // Building a detached tree triggers no callbacks; they wait until the top is added to the
    // running scene.
    EXPECT_TRUE(journal.empty());  // nothing runs outside the running scene

    tv::Scene* scene = runScene();
    scene->addChild(a);
    // The base onEnter runs the children before the override goes on; parents already run.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:enter", "b:enter", "d:enter", "a:enter"}));
    EXPECT_TRUE(c->isRunning());

    journal.clear();
    scene->removeChild(a);
    // Exit goes from the parent down, a before b before c, whereas the journal on entry has the
    // children first.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:exit", "b:exit", "c:exit", "d:exit"}));
    EXPECT_FALSE(c->isRunning());

    journal.clear();
    ProbeNode* late = ProbeNode::create("late", &journal);
    // Adding to a scene that already runs enters the node at once.
    scene->addChild(late);
    EXPECT_EQ(journal, (std::vector<std::string>{"late:enter"}));
}

TEST_F(NodeTreeTest, ChildrenAreOrderedByZThenArrival) {
    Node* parent = Node::create();
    parent->addChild(named("a"), 1);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 1);
    parent->addChild(named("d"), 0);
    parent->addChild(named("e"), -1);
    // z -1 holds b and e, z 0 holds d, and z 1 holds a and c, with equal values in the order of
    // adding.
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "e", "d", "a", "c"}));

    parent->getChildByName("a")->setLocalZOrder(1);  // unchanged z keeps its place
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "e", "d", "a", "c"}));
    parent->getChildByName("b")->setLocalZOrder(1);  // a new z makes it the latest arrival
    EXPECT_EQ(names(parent), (std::vector<std::string>{"e", "d", "a", "c", "b"}));
}

TEST_F(NodeTreeTest, LookupsByNameAndTagSeeDirectChildrenOnly) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child, 0, "child");
    // The last argument picks the overload: a string sets the name, a number the tag.
    child->addChild(grandchild, 0, 7);
    EXPECT_EQ(parent->getChildByName("child"), child);
    EXPECT_EQ(child->getChildByTag(7), grandchild);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(parent->getChildByName("missing"), nullptr);

    parent->removeChildByName("child");
    EXPECT_EQ(parent->childrenCount(), 0u);
    // The child is still usable after its removal because no step has drained the pool.
    child->removeChildByTag(7);
    EXPECT_EQ(child->childrenCount(), 0u);
}

TEST_F(NodeTreeTest, InvalidAdditionsAreRefusedAndLogged) {
    tvtest::expectLog("null child");
    tvtest::expectLog("already has a parent");
    tvtest::expectLog("own descendant");
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->addChild(nullptr);
    // A refused addition must change nothing, so the new name is not applied either, as the check
    // for the empty name below shows.
    Node::create()->addChild(child, 0, "renamed");
    child->addChild(parent);
    // A node counts as its own descendant here; accepting it would close a cycle in the tree.
    child->addChild(child);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(child->name(), "");
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(parent->childrenCount(), 1u);
}

TEST_F(NodeTreeTest, RemoveAllChildrenLeavesTheSceneAndFreesThemNextFrame) {
    tv::Scene* scene = runScene();
    Node* first = ProbeNode::create("first", &journal);
    Node* second = ProbeNode::create("second", &journal);
    scene->addChild(first);
    scene->addChild(second);
    // Drains the creation references, so that removal alone decides when the nodes die.
    step(0.016f);
    journal.clear();

    scene->removeAllChildren();
    // Both nodes have left, one exit each; their order is not fixed by this test.
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_TRUE(scene->children().empty());
    EXPECT_FALSE(destroyed(first));
    step(0.016f);
    EXPECT_TRUE(destroyed(first));
    EXPECT_TRUE(destroyed(second));
}

TEST_F(NodeTreeTest, UserObjectIsRetainedUntilReplacedOrTheNodeDies) {
    Node* node = Node::create();
    // The node has no parent, so without this reference it would die at the first step.
    node->retain();
    Node* payload = Node::create();
    node->setUserObject(payload);
    // Afterwards the node holds the sole reference to the payload.
    step(0.016f);
    EXPECT_FALSE(destroyed(payload));
    node->setUserObject(nullptr);
    // Replacing releases the old object directly and not through the pool, so it dies without
    // another step.
    EXPECT_TRUE(destroyed(payload));

    Node* second = Node::create();
    node->setUserObject(second);
    step(0.016f);
    // Gives up the last reference to the node, whose destruction releases the user object in turn.
    node->release();
    EXPECT_TRUE(destroyed(second));
}

TEST_F(NodeTreeTest, RemovedSubtreeNeverRunsItsActionsOrTimersAgain) {
    tv::Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int ticks = 0;
    child->schedule([&ticks](float) { ++ticks; }, "tick", 0.1f);
    child->runAction(tv::RepeatForever::create(tv::Sequence::create(
        {tv::DelayTime::create(0.1f), tv::CallFunc::create([&ticks] { ++ticks; })})));
    parent->retain();  // kept alive to show that even a living subtree stays silent
    step(0.1f, 2);
    // Two steps of 0.1 s, in each of which the timer and the repeated action tick once.
    EXPECT_EQ(ticks, 4);

    // Removal cleans up by default, and does so down to the child and not just on the removed
    // node.
    scene->removeChild(parent);
    EXPECT_FALSE(child->isScheduled("tick"));
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    step(0.1f, 5);
    // Adding the subtree again must not revive the work, since it was discarded and not paused.
    scene->addChild(parent);
    step(0.1f, 5);
    EXPECT_EQ(ticks, 4);
    scene->removeChild(parent);
    parent->release();
}

TEST_F(NodeTreeTest, RemovalWithoutCleanupPausesWorkUntilTheNodeReturns) {
    tv::Scene* scene = runScene();
    Node* node = Node::create();
    node->retain();
    scene->addChild(node);
    int ticks = 0;
    node->schedule([&ticks](float) { ++ticks; }, "tick", 0.1f);
    step(0.1f);
    // With false the timer is kept but paused while the node is out of the tree.
    scene->removeChild(node, false);
    step(0.1f, 3);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(node->isScheduled("tick"));
    // The three steps missed outside are not made up for: one tick before the removal and one
    // after the return make 2.
    scene->addChild(node);
    step(0.1f);
    EXPECT_EQ(ticks, 2);
    node->release();
}

}  // namespace
