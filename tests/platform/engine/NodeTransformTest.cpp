/*
 * Checks how nodes map points between their own space and the world, how opacity passes down the
 * tree, and how a visit turns a tree into draw calls. The conversion tests build detached chains
 * of nodes and compare points with hand-computed ones or with a round trip. The visit test draws
 * onto a recording canvas, whose list of fills shows order, opacity and position.
 */
#include <gtest/gtest.h>

#include "EngineCoreFixture.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Node.h"

namespace {

using enginetest::EngineCoreTest;
using enginetest::RecordingCanvas;
using tv::Node;
using tv::Vec2;

using NodeTransformTest = EngineCoreTest;

// The tolerance leaves room for float rounding, which adds up through chained rotations and
// coordinates in the hundreds.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Each node takes a point to its parent by subtracting the anchor offset, scaling, rotating and
// adding the position, in that order. Different scales on x and y make a swap of scaling and
// rotation visible.
TEST_F(NodeTransformTest, ConversionsRunThroughAChainOfScaledRotatedNodes) {
    Node* a = Node::create();
    a->setPosition(100, 200);
    a->setScale(2, 1);
    a->setRotation(90);  // clockwise: (x, y) -> (y, -x)
    Node* b = Node::create();
    b->setContentSize(tv::Size(20, 40));
    b->setAnchorPoint(Vec2(0.5f, 0.5f));
    b->setPosition(10, 0);
    b->setScale(1, 3);
    Node* c = Node::create();
    c->setPosition(5, 10);
    c->setScaleY(2);
    a->addChild(b);
    b->addChild(c);

    // c: (1, 2) + (5, 10) = (6, 12); b: ((6, 12) - (10, 20)) * (1, 3) + (10, 0) = (6, -24);
    // a: (12, -24) turned clockwise = (-24, -12), + (100, 200).
    expectNear(c->convertToWorldSpace({1, 1}), {76, 188});
    expectNear(c->convertToNodeSpace({76, 188}), {1, 1});
    // (10, 20) is the anchor of b, so it lands on b's position (10, 0) in a. There it scales to
    // (20, 0), turns to (0, -20) and shifts to (100, 180).
    expectNear(b->convertToWorldSpace({10, 20}), {100, 180});
    expectNear(a->convertToNodeSpace({100, 180}), {10, 0});
}

TEST_F(NodeTransformTest, ArbitraryRotationsRoundTrip) {
    Node* a = Node::create();
    a->setRotation(30);
    a->setScale(1.5f, 0.5f);
    a->setPosition(-40, 12);
    Node* b = Node::create();
    b->setRotation(-75);
    b->setAnchorPoint(Vec2(1, 0));
    b->setContentSize(tv::Size(8, 8));
    a->addChild(b);
    // The angles have no simple results, so the check is that going to the world and back returns
    // the same point.
    for (const Vec2& point : {Vec2(0, 0), Vec2(3, -7), Vec2(250, 1000)}) {
        expectNear(b->convertToNodeSpace(b->convertToWorldSpace(point)), point);
    }
    // A quarter turn clockwise maps up onto right.
    Node* turned = Node::create();
    turned->setRotation(90);
    expectNear(turned->convertToWorldSpace({0, 1}), {1, 0});
}

TEST_F(NodeTransformTest, AnchorPointIsWherePositionLands) {
    Node* node = Node::create();
    node->setContentSize(tv::Size(100, 50));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(200, 300);
    // The anchor offset is half the size, (50, 25), so the origin lies at (200 - 50, 300 - 25).
    expectNear(node->convertToWorldSpace({0, 0}), {150, 275});
    expectNear(node->convertToWorldSpace({50, 25}), {200, 300});
    EXPECT_EQ(node->boundingBox(), tv::Rect(150, 275, 100, 50));

    node->setScale(2);  // scaling happens about the anchor
    // The origin is now 2 * (50, 25) away from the anchor, while the anchor itself stays at (200,
    // 300).
    expectNear(node->convertToWorldSpace({0, 0}), {100, 250});
    expectNear(node->convertToWorldSpace({50, 25}), {200, 300});
    node->setContentSize(tv::Size(10, 10));  // the anchor follows the content size
    // The anchor offset shrinks to (5, 5), doubled by the scale to (10, 10).
    expectNear(node->convertToWorldSpace({0, 0}), {190, 290});
}

TEST_F(NodeTransformTest, ZeroScaleGivesIdentityInverse) {
    Node* node = Node::create();
    node->setScale(0);
    node->setPosition(5, 5);
    // A zero scale has no inverse, so the point comes back untouched; not even the position (5, 5)
    // is subtracted.
    expectNear(node->convertToNodeSpace({7, 9}), {7, 9});
}

TEST_F(NodeTransformTest, OpacityCascadesUntilANodeTurnsItOff) {
    Node* root = Node::create();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    root->setOpacity(102);    // 0.4
    middle->setOpacity(128);  // ~0.5
    EXPECT_NEAR(leaf->displayedOpacity(), 0.4f * 128 / 255, 1e-4f);
    // The switch affects what middle passes on, not what it receives: the leaf goes back to 1,
    // while middle keeps its own 128/255 times the 0.4 from root.
    middle->setCascadeOpacityEnabled(false);
    EXPECT_NEAR(leaf->displayedOpacity(), 1.0f, 1e-4f);
    EXPECT_NEAR(middle->displayedOpacity(), 0.4f * 128 / 255, 1e-4f);
}

TEST_F(NodeTransformTest, VisitDrawsInOrderWithCascadedOpacityAndSkipsHiddenSubtrees) {
    auto* root = tv::LayerColor::create(tv::Color4B{10, 20, 30, 102}, 100, 100);
    auto* below = tv::LayerColor::create(tv::Color4B{1, 1, 1, 255}, 10, 10);
    auto* above = tv::LayerColor::create(tv::Color4B{2, 2, 2, 255}, 10, 10);
    auto* hidden = tv::LayerColor::create(tv::Color4B{3, 3, 3, 255}, 10, 10);
    auto* hiddenChild = tv::LayerColor::create(tv::Color4B{4, 4, 4, 255}, 10, 10);
    root->setPosition(50, 60);
    above->setPosition(5, 5);
    // Added out of order on purpose, so that drawing has to follow z. Children with a negative z
    // come before the parent's own fill, the others after it.
    root->addChild(above, 1);
    root->addChild(below, -1);
    root->addChild(hidden, 2);
    hidden->addChild(hiddenChild);
    hidden->setVisible(false);

    RecordingCanvas canvas;
    root->visit(canvas, tv::AffineTransform::identity(), 1.0f);
    // Hiding a node also drops its child, although the child itself is still visible.
    ASSERT_EQ(canvas.fills.size(), 3u);
    EXPECT_EQ(canvas.fills[0].color.r, 1);
    // The alpha of 102 given at creation became the node's opacity, 102 / 255 = 0.4, so the fill
    // colour is opaque and alpha is not applied twice.
    EXPECT_EQ(canvas.fills[1].color, (tv::Color4B{10, 20, 30, 255}));
    EXPECT_EQ(canvas.fills[2].color.r, 2);
    EXPECT_NEAR(canvas.fills[1].opacity, 0.4f, 1e-4f);
    EXPECT_NEAR(canvas.fills[2].opacity, 0.4f, 1e-4f);
    expectNear(canvas.fills[1].worldOrigin, {50, 60});
    expectNear(canvas.fills[2].worldOrigin, {55, 65});
}

}  // namespace
