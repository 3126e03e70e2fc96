/*
 * Drives the director by hand and checks its settings, the order of work within a frame, pausing,
 * scene replacement, reset and teardown. The tests share a fixture that resets the director before
 * and after each one, so values changed in one test do not reach the next. Frames advance through
 * step with a chosen time, which makes positions and tick counts exact. Lifetimes are judged by
 * asking the fixture whether an address was destroyed, so a freed object need not be touched. The
 * last test bypasses frames and draws a layer straight onto a recording canvas.
 */
#include <gtest/gtest.h>

#include "EngineCoreFixture.h"
#include "platform/engine/ActionManager.h"
#include "platform/engine/EventCustom.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerCustom.h"
#include "platform/engine/Layer.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/MoveBy.h"
#include "platform/engine/Scheduler.h"
#include "support/LogCapture.h"

namespace {

using enginetest::EngineCoreTest;
using enginetest::ProbeNode;
using tv::Director;
using tv::Size;

using DirectorTest = EngineCoreTest;

TEST_F(DirectorTest, DefaultsAndSizes) {
    EXPECT_DOUBLE_EQ(director()->animationInterval(), 1.0 / 60.0);
    EXPECT_EQ(director()->designSize(), Size(720, 1280));
    EXPECT_EQ(director()->frameSize(), Size(720, 1280));
    EXPECT_EQ(director()->visibleSize(), Size(720, 1280));
    EXPECT_EQ(director()->visibleOrigin(), tv::Vec2(0, 0));
    EXPECT_EQ(tv::Layer::create()->contentSize(), Size(720, 1280));

    director()->setDesignSize(Size(480, 800));
    // The frame size follows the design size until it is set itself. It does not work the other
    // way round: a frame of 960x1600 leaves the design at 480x800.
    EXPECT_EQ(director()->frameSize(), Size(480, 800));
    EXPECT_EQ(tv::Scene::create()->contentSize(), Size(480, 800));
    director()->setFrameSize(Size(960, 1600));
    EXPECT_EQ(director()->designSize(), Size(480, 800));
    EXPECT_EQ(director()->frameSize(), Size(960, 1600));
    director()->setAnimationInterval(1.0 / 30.0);
    EXPECT_DOUBLE_EQ(director()->animationInterval(), 1.0 / 30.0);
}

TEST_F(DirectorTest, InvalidSettingsAreRefused) {
    tvtest::expectLog("design size must be positive");
    tvtest::expectLog("frame interval must be positive");
    // One bad dimension is enough for a refusal, here the zero width beside a valid height. A
    // refused call leaves the previous value in place.
    director()->setDesignSize(Size(0, 100));
    director()->setAnimationInterval(-1);
    EXPECT_EQ(director()->designSize(), Size(720, 1280));
    EXPECT_DOUBLE_EQ(director()->animationInterval(), 1.0 / 60.0);
}

TEST_F(DirectorTest, StepRunsTasksTimersAndActionsThenDrainsThePool) {
    tv::Scene* scene = runScene();
    std::vector<std::string> order;
    tv::Node* node = tv::Node::create();
    scene->addChild(node);
    // Registered in the order timer, update, task, yet expected as task, update, timer, so the
    // sequence comes from step and not from registration.
    node->schedule([&order](float) { order.push_back("timer"); }, "t", 0, 0, 0);
    node->scheduleUpdate([&order](float) { order.push_back("update"); });
    node->runAction(tv::MoveBy::create(1, tv::Vec2(10, 0)));
    director()->scheduler()->performInMainThread([&order] { order.push_back("task"); });
    // No parent and no retain, so the pool's reference is the last one and the drain in step
    // destroys the node.
    tv::Node* orphan = tv::Node::create();

    director()->step(0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"task", "update", "timer"}));
    // Half of a one second move by 10 gives x = 5.
    EXPECT_EQ(node->position(), tv::Vec2(5, 0));
    EXPECT_TRUE(destroyed(orphan));
    EXPECT_EQ(director()->frameCount(), 1u);
    EXPECT_DOUBLE_EQ(director()->totalTime(), 0.5);
    director()->step(-3);  // a clock going backwards advances nothing
    EXPECT_EQ(node->position(), tv::Vec2(5, 0));
}

TEST_F(DirectorTest, EndRequestIsObservable) {
    EXPECT_FALSE(director()->isEndRequested());
    director()->end();
    EXPECT_TRUE(director()->isEndRequested());
    director()->reset();
    EXPECT_FALSE(director()->isEndRequested());
}

TEST_F(DirectorTest, PauseFreezesTimeButKeepsTasksAndTheDrain) {
    tv::Scene* scene = runScene();
    tv::Node* node = tv::Node::create();
    scene->addChild(node);
    int ticks = 0;
    node->schedule([&ticks](float) { ++ticks; }, "t", 0.5f);
    node->runAction(tv::MoveBy::create(1, tv::Vec2(10, 0)));
    director()->pause();
    EXPECT_TRUE(director()->isPaused());
    bool taskRan = false;
    director()->scheduler()->performInMainThread([&taskRan] { taskRan = true; });
    tv::Node* orphan = tv::Node::create();
    // A full second would be enough for the half second timer to fire and for the move to finish,
    // so zero ticks and an unmoved node show that both were frozen.
    director()->step(1.0f);
    EXPECT_TRUE(taskRan);
    EXPECT_TRUE(destroyed(orphan));
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(node->position(), tv::Vec2(0, 0));

    director()->resume();
    director()->step(0.5f);
    // One tick and x = 5 account for the 0.5 after resume alone; the paused second is not made up
    // later.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(node->position(), tv::Vec2(5, 0));
}

TEST_F(DirectorTest, ReplaceSceneExitsTheOldOneAtOnceAndFreesItWithTheFrame) {
    tv::Scene* first = runScene();
    ProbeNode* probe = ProbeNode::create("old", &journal);
    first->addChild(probe);
    // This frame drains the pool, so the references left by create no longer keep the scene and
    // probe alive during the replacement.
    step(0.016f);
    tv::Scene* second = tv::Scene::create();
    director()->replaceScene(second);
    EXPECT_EQ(journal, (std::vector<std::string>{"old:enter", "old:exit"}));
    EXPECT_EQ(director()->runningScene(), second);
    EXPECT_TRUE(second->isRunning());
    // The old scene has already exited but must outlive the call, since a replacement may be
    // requested from code that belongs to that scene. The next step frees it.
    EXPECT_FALSE(destroyed(first));
    step(0.016f);
    EXPECT_TRUE(destroyed(first));
    EXPECT_TRUE(destroyed(probe));
}

TEST_F(DirectorTest, ResetDropsTheSceneAndEverythingPending) {
    tv::Scene* scene = runScene();
    ProbeNode* probe = ProbeNode::create("probe", &journal);
    scene->addChild(probe);
    int calls = 0;
    probe->schedule([&calls](float) { ++calls; }, "t", 0);
    probe->runAction(tv::MoveBy::create(1, tv::Vec2(1, 0)));
    // Timer, task and listener all raise the same counter, so a single zero at the end proves that
    // none of them survived the reset.
    director()->scheduler()->performInMainThread([&calls] { ++calls; });
    auto* listener =
        tv::EventListenerCustom::create("ping", [&calls](tv::EventCustom*) { ++calls; });
    director()->eventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    director()->setDesignSize(Size(100, 100));
    director()->pause();

    director()->reset();
    EXPECT_EQ(journal, (std::vector<std::string>{"probe:enter", "probe:exit"}));
    EXPECT_TRUE(destroyed(scene));
    // No frame has run since the probe was created with a pool reference, so its destruction here
    // means that reset drains the pool too.
    EXPECT_TRUE(destroyed(probe));
    EXPECT_EQ(director()->runningScene(), nullptr);
    EXPECT_EQ(director()->scheduler()->timerCount(), 0u);
    EXPECT_EQ(director()->actionManager()->totalRunningActions(), 0u);
    EXPECT_EQ(director()->eventDispatcher()->listenerCount(), 0u);
    EXPECT_FALSE(director()->isPaused());
    EXPECT_EQ(director()->designSize(), Size(720, 1280));
    director()->eventDispatcher()->dispatchCustomEvent("ping");
    director()->step(0.016f);
    EXPECT_EQ(calls, 0);
}

TEST_F(DirectorTest, DestroyInstanceTearsDownAndAFreshDirectorFollows) {
    tv::Scene* scene = runScene();
    Director* old = director();
    Director::destroyInstance();
    EXPECT_TRUE(destroyed(scene));
    // getInstance builds a director on demand, which the fixture's TearDown also relies on after
    // this test.
    Director* fresh = Director::getInstance();
    EXPECT_EQ(fresh->runningScene(), nullptr);
    EXPECT_NE(fresh->scheduler(), nullptr);
    (void)old;
}

TEST_F(DirectorTest, LayerColorDrawsItsColourOverItsSize) {
    auto* layer = tv::LayerColor::create(tv::Color4B{200, 100, 50, 51}, 30, 40);
    EXPECT_EQ(layer->opacity(), 51);
    EXPECT_EQ(layer->contentSize(), Size(30, 40));
    enginetest::RecordingCanvas canvas;
    layer->visit(canvas, tv::AffineTransform::identity(), 1.0f);
    ASSERT_EQ(canvas.fills.size(), 1u);
    // The alpha moves out of the colour into the opacity: 51 / 255 = 0.2, while the recorded
    // colour carries alpha 255. Applying both would fade the layer twice.
    EXPECT_EQ(canvas.fills[0].color, (tv::Color4B{200, 100, 50, 255}));
    EXPECT_NEAR(canvas.fills[0].opacity, 0.2f, 1e-4f);
}

}  // namespace
