/*
 * Checks the manager of the four named scene layers: their order, how touches pass through them,
 * and how nodes are added and removed. Removal detaches a node at once but keeps a reference to it
 * until the release step of a following frame, so code still running on the node stays valid. The
 * lifetime tests watch a node and call step() to advance one frame at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LayerManger.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Node.h"
#include "platform/ui/Widget.h"
#include "support/AppTestFixture.h"
#include "support/LogCapture.h"

namespace {

using LayerMangerTest = tvtest::AppTestFixture;

// Counts its trips in and out of the scene.
class TrackedNode : public tv::Node {
public:
    void onEnter() override {
        tv::Node::onEnter();
        ++entered;
    }
    void onExit() override {
        ++exited;
        tv::Node::onExit();
    }
    int entered = 0;
    int exited = 0;
};

TrackedNode* makeTracked() { return tv::createAutoreleased<TrackedNode>(); }

TEST_F(LayerMangerTest, CreatesTheFourLayersBottomToTop) {
    LayerManger* layers = LayerManger::getInstance();
    const std::vector<std::string> expected = {"layer_main", "layer_menu", "layer_panel",
                                               "layer_notice"};
    std::vector<std::string> drawn;
    for (tv::Node* child : root()->children()) drawn.push_back(child->name());
    EXPECT_EQ(drawn, expected);
    for (const std::string& name : expected) {
        ASSERT_NE(layers->getLayer(name), nullptr) << name;
        EXPECT_EQ(layers->getLayer(name)->parent(), root());
        EXPECT_TRUE(layers->getLayer(name)->isRunning());
    }
    EXPECT_EQ(layers->getLayer("layer_popup"), nullptr);

    // The message is announced before the call that logs it. A second init must refuse and leave
    // the existing layers alone.
    tvtest::expectLog("already created");
    EXPECT_FALSE(layers->init(root()));
}

TEST_F(LayerMangerTest, UpperLayersTakeTouchesFirst) {
    LayerManger* layers = LayerManger::getInstance();
    std::vector<std::string> order;
    for (const char* name : {"layer_main", "layer_menu", "layer_panel", "layer_notice"}) {
        tv::Widget* widget = tv::Widget::create();
        // Full-size and anchored at the corner, so the one touch at the centre falls inside all
        // four widgets.
        widget->setContentSize({720, 1280});
        widget->setAnchorPoint({0, 0});
        widget->setTouchEnabled(true);
        // A widget that swallowed the touch would end its way down, and only the topmost layer
        // would be recorded.
        widget->setSwallowTouches(false);
        widget->addTouchEventListener([&order, name](tv::Widget*, tv::TouchEventType type) {
            if (type == tv::TouchEventType::Began) order.push_back(name);
        });
        ASSERT_TRUE(layers->addNodeToLayer(widget, name));
    }
    tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
    dispatcher->dispatchTouchBegan(1, {360, 640});
    dispatcher->dispatchTouchEnded(1, {360, 640});
    EXPECT_EQ(order, (std::vector<std::string>{"layer_notice", "layer_panel", "layer_menu",
                                               "layer_main"}));
}

TEST_F(LayerMangerTest, AddingRefusesUnknownLayersAndKeepsOneChild) {
    LayerManger* layers = LayerManger::getInstance();
    TrackedNode* node = makeTracked();
    // An unknown layer name must leave the node without a parent, so that it can still be added
    // elsewhere.
    EXPECT_FALSE(layers->addNodeToLayer(node, "layer_unknown"));
    EXPECT_EQ(node->parent(), nullptr);

    tv::Node* earlier = tv::Node::create();
    ASSERT_TRUE(layers->addNodeToLayer(earlier, "layer_panel"));
    ASSERT_TRUE(layers->addNodeToLayer(node, "layer_panel"));
    // Adding a node to the layer it is already in succeeds without a second entry: the layer has
    // two children, and the node has entered the scene once, so it was not taken out and put back.
    ASSERT_TRUE(layers->addNodeToLayer(node, "layer_panel"));
    tv::Layer* panel = layers->getLayer("layer_panel");
    ASSERT_EQ(panel->childrenCount(), 2u);
    EXPECT_EQ(panel->children().back(), node);
    EXPECT_EQ(node->entered, 1);
}

TEST_F(LayerMangerTest, RemovedNodeLeavesAtOnceAndDiesDuringTheNextFrame) {
    LayerManger* layers = LayerManger::getInstance();
    TrackedNode* node = makeTracked();
    watch(node);
    ASSERT_TRUE(layers->addNodeToLayer(node, "layer_main"));
    step();  // the creation reference is gone; the layer holds the node

    // A wrong layer name refuses, and the node stays where it is for the real removal on the next
    // line.
    EXPECT_FALSE(layers->removeNodeFromLayer(node, "layer_unknown"));
    ASSERT_TRUE(layers->removeNodeFromLayer(node, "layer_main"));
    EXPECT_EQ(node->exited, 1);
    EXPECT_FALSE(node->isRunning());
    EXPECT_EQ(node->parent(), nullptr);
    // No longer in the scene, but held by the manager until the next frame.
    EXPECT_TRUE(isAlive(node));

    step();
    EXPECT_FALSE(isAlive(node));
}

TEST_F(LayerMangerTest, NodeRemovedInsideAFrameOutlivesThatFrame) {
    LayerManger* layers = LayerManger::getInstance();
    TrackedNode* node = makeTracked();
    watch(node);
    ASSERT_TRUE(layers->addNodeToLayer(node, "layer_main"));
    // Lets the creation reference go first; otherwise it could keep the node alive and hide what
    // the manager does.
    step();
    // A timer runs after the per-frame release of this frame.
    root()->scheduleOnce([&](float) { layers->removeNodeFromLayer(node, "layer_main"); }, "remove",
                         0);
    // This frame's release has already passed when the timer removes the node, so the node
    // survives this step and goes in the next one.
    step();
    ASSERT_TRUE(isAlive(node));
    EXPECT_FALSE(node->isRunning());
    step();
    EXPECT_FALSE(isAlive(node));
}

TEST_F(LayerMangerTest, HandlerThatRemovesItsOwnWidgetKeepsRunning) {
    LayerManger* layers = LayerManger::getInstance();
    tv::Widget* widget = tv::Widget::create();
    widget->setContentSize({200, 200});
    widget->setTouchEnabled(true);
    widget->setPosition({360, 640});
    watch(widget);
    std::string seenName;
    widget->addTouchEventListener([&](tv::Widget* sender, tv::TouchEventType type) {
        // Acts on the end of the touch only, since the same listener also hears its beginning.
        if (type != tv::TouchEventType::Ended) return;
        // The layer's hold on the widget ends here, in the middle of the widget's own handler. The
        // manager's reference is what keeps sender valid for the next line.
        layers->removeNodeFromLayer(sender, "layer_panel");
        seenName = sender->name();  // still a whole widget
    });
    widget->setName("Btn_close");
    ASSERT_TRUE(layers->addNodeToLayer(widget, "layer_panel"));
    // Without this frame the creation reference would still be there, and the handler would work
    // even if the manager held nothing.
    step();
    ASSERT_TRUE(tap(widget));
    EXPECT_EQ(seenName, "Btn_close");
    EXPECT_TRUE(isAlive(widget));
    step();
    EXPECT_FALSE(isAlive(widget));
}

TEST_F(LayerMangerTest, ReleaseLetsPendingNodesGo) {
    LayerManger* layers = LayerManger::getInstance();
    TrackedNode* node = makeTracked();
    watch(node);
    ASSERT_TRUE(layers->addNodeToLayer(node, "layer_menu"));
    step();
    ASSERT_TRUE(layers->removeNodeFromLayer(node, "layer_menu"));
    // The removed node waits in the manager. Releasing the manager now has to drop that reference
    // too, or the node would never be freed.
    EXPECT_EQ(layers->pendingReleaseCount(), 1u);
    LayerManger::release();
    step();  // the layer's own reference went to the frame's pool
    EXPECT_FALSE(isAlive(node));
}

}  // namespace
