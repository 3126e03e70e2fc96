/*
 * Checks how a node is scaled and centred against the director's frame size. Each table row runs
 * the full-screen fit, the horizontal fit and the centring on the same node, so a later fit has to
 * replace the scale the earlier one left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/GlobalUtils.h"
#include "platform/engine/Director.h"
#include "platform/engine/Node.h"
#include "support/AppTestFixture.h"

namespace {

class FittingTest : public tvtest::AppTestFixture {};

struct FitRow {
    const char* label;
    tv::Size frame;
    tv::Size content;
    float fullX, fullY;
    float horizontal;
};

TEST_F(FittingTest, ScalesContentToTheWindowFrame) {
    // The full-screen fit scales each axis by its own ratio, while the horizontal fit puts the
    // width ratio on both. The 720x110 bar in a 1080x1920 frame gets 1.5 by about 17.45, then 1.5
    // by 1.5.
    const std::vector<FitRow> rows = {
        {"design size", {720, 1280}, {720, 1280}, 1, 1, 1},
        {"half-size layout", {720, 1280}, {360, 640}, 2, 2, 2},
        {"larger window", {1080, 1920}, {720, 1280}, 1.5f, 1.5f, 1.5f},
        {"bottom bar", {1080, 1920}, {720, 110}, 1.5f, 1920.0f / 110, 1.5f},
        {"wider window", {900, 1280}, {720, 1280}, 1.25f, 1, 1.25f},
    };
    for (const auto& row : rows) {
        tv::Director::getInstance()->setFrameSize(row.frame);
        tv::Node* node = tv::Node::create();
        node->setContentSize(row.content);
        setFullScreen(node);
        EXPECT_FLOAT_EQ(node->scaleX(), row.fullX) << row.label;
        EXPECT_FLOAT_EQ(node->scaleY(), row.fullY) << row.label;
        setFullHorizontal(node);
        EXPECT_FLOAT_EQ(node->scaleX(), row.horizontal) << row.label;
        EXPECT_FLOAT_EQ(node->scaleY(), row.horizontal) << row.label;
        setScreenCenter(node);
        EXPECT_EQ(node->position(), tv::Vec2(row.frame.width / 2, row.frame.height / 2))
            << row.label;
    }
}

TEST_F(FittingTest, LeavesNodesWithoutContentAlone) {
    tv::Node* empty = tv::Node::create();
    // With no width there is no ratio to compute, so the 0.5 scale must survive although the
    // height is valid.
    empty->setContentSize(tv::Size(0, 100));
    empty->setScale(0.5f);
    setFullScreen(empty);
    setFullHorizontal(empty);
    EXPECT_EQ(empty->scaleX(), 0.5f);
    EXPECT_EQ(empty->scaleY(), 0.5f);
    setFullScreen(nullptr);
    setFullHorizontal(nullptr);
    setScreenCenter(nullptr);
}

}  // namespace
