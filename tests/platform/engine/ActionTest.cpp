/*
 * Checks the engine's actions by running them on one node in a live scene and stepping time by
 * hand, and checks the easing curves as plain functions. Effects are read in two ways: from the
 * node's position, scale, opacity and visibility, and from a shared journal to which callbacks and
 * the probe node add entries in the order things happen. An action starts with runAction, advances
 * once per frame while its node is in the scene, and leaves the node's count when done. Most
 * expected values are exact, which works because the frame times and distances are binary
 * fractions.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EngineCoreFixture.h"
#include "platform/engine/ActionEase.h"
#include "platform/engine/Animate.h"
#include "platform/engine/Animation.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Easing.h"
#include "platform/engine/FadeIn.h"
#include "platform/engine/FadeOut.h"
#include "platform/engine/FadeTo.h"
#include "platform/engine/Hide.h"
#include "platform/engine/MoveBy.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/RemoveSelf.h"
#include "platform/engine/Repeat.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Show.h"
#include "platform/engine/Spawn.h"

namespace {

using enginetest::EngineCoreTest;
using enginetest::ProbeNode;
using tv::Node;
using tv::Vec2;

// A running node at (10, 10), scale 1, opacity 100, visible; frames of a quarter second.
class ActionTest : public EngineCoreTest {
protected:
    // The journal is cleared last, so entries from adding the node to the running scene don't mix
    // with those of the test.
    void SetUp() override {
        EngineCoreTest::SetUp();
        m_scene = runScene();
        m_node = ProbeNode::create("probe", &journal);
        m_node->setPosition(10, 10);
        m_node->setOpacity(100);
        m_scene->addChild(m_node);
        journal.clear();
    }
    // A quarter is exact in binary, so sums of frames hit 0.5 and 1 without rounding and the
    // journal's times can be compared as text.
    void quarters(int count) { step(0.25f, count); }
    tv::CallFunc* mark(const std::string& what) {
        return tv::CallFunc::create([this, what] {
            journal.push_back(what + "@" + std::to_string(director()->totalTime()));
        });
    }

    tv::Scene* m_scene = nullptr;
    // Not an owning pointer: the scene keeps the node alive, and once RemoveSelf has run it
    // dangles.
    Node* m_node = nullptr;
};

// The action comes from a factory so that it is created just before it runs. One made with the
// table would have to outlive the frames of all rows before it.
struct EndStateCase {
    const char* name;
    std::function<tv::Action*()> make;
    std::function<void(const Node&)> check;
};

TEST_F(ActionTest, EveryActionReachesItsEndState) {
    const EndStateCase cases[] = {
        {"MoveTo", [] { return tv::MoveTo::create(1, Vec2(40, -20)); },
         [](const Node& n) { EXPECT_EQ(n.position(), Vec2(40, -20)); }},
        {"MoveBy", [] { return tv::MoveBy::create(1, Vec2(5, -5)); },
         [](const Node& n) { EXPECT_EQ(n.position(), Vec2(15, 5)); }},
        {"ScaleTo", [] { return tv::ScaleTo::create(0.5f, 2); },
         [](const Node& n) {
             EXPECT_EQ(n.scaleX(), 2);
             EXPECT_EQ(n.scaleY(), 2);
         }},
        {"ScaleTo xy", [] { return tv::ScaleTo::create(0.5f, 2, 0.5f); },
         [](const Node& n) {
             EXPECT_EQ(n.scaleX(), 2);
             EXPECT_EQ(n.scaleY(), 0.5f);
         }},
        {"FadeIn", [] { return tv::FadeIn::create(1); },
         [](const Node& n) { EXPECT_EQ(n.opacity(), 255); }},
        {"FadeOut", [] { return tv::FadeOut::create(1); },
         [](const Node& n) { EXPECT_EQ(n.opacity(), 0); }},
        {"FadeTo", [] { return tv::FadeTo::create(1, 180); },
         [](const Node& n) { EXPECT_EQ(n.opacity(), 180); }},
        {"Hide", [] { return tv::Hide::create(); },
         [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
        {"Hide then Show",
         [] {
             return tv::Sequence::create({tv::Hide::create(), tv::Show::create()});
         },
         [](const Node& n) { EXPECT_TRUE(n.isVisible()); }},
        {"DelayTime", [] { return tv::DelayTime::create(1); },
         [](const Node& n) { EXPECT_EQ(n.position(), Vec2(10, 10)); }},
        {"Repeat", [] { return tv::Repeat::create(tv::MoveBy::create(0.5f, Vec2(1, 0)), 3); },
         [](const Node& n) { EXPECT_EQ(n.position(), Vec2(13, 10)); }},
        {"Spawn",
         [] {
             // The fade ends at 0.5 s and the move at 1 s, so the opacity must hold its end value
             // while the other action goes on.
             return tv::Spawn::create(
                 {tv::MoveTo::create(1, Vec2(0, 0)), tv::FadeTo::create(0.5f, 0)});
         },
         [](const Node& n) {
             EXPECT_EQ(n.position(), Vec2(0, 0));
             EXPECT_EQ(n.opacity(), 0);
         }},
        {"BackOut MoveTo",
         [] {
             // BackOut runs past its target on the way, yet the end is compared exactly: the last
             // step has to land on (3, 4) itself.
             return tv::ActionEase::create(tv::MoveTo::create(1, Vec2(3, 4)),
                                           tv::EaseType::BackOut);
         },
         [](const Node& n) { EXPECT_EQ(n.position(), Vec2(3, 4)); }},
        {"ElasticOut FadeTo",
         [] { return tv::ActionEase::create(tv::FadeTo::create(1, 7), tv::EaseType::ElasticOut); },
         [](const Node& n) { EXPECT_EQ(n.opacity(), 7); }},
    };
    for (const EndStateCase& row : cases) {
        SCOPED_TRACE(row.name);
        // All rows share the node, so each starts from the same state; otherwise Hide would leave
        // it invisible for the rows that follow.
        m_node->setPosition(10, 10);
        m_node->setScale(1);
        m_node->setOpacity(100);
        m_node->setVisible(true);
        m_node->runAction(row.make());
        // 1.75 s outlasts every row; the longest is Repeat with 3 times 0.5 s.
        quarters(7);
        row.check(*m_node);
        EXPECT_EQ(m_node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, IntervalActionsInterpolateFromTheStateAtTheirStart) {
    m_node->runAction(tv::MoveTo::create(1, Vec2(50, 10)));
    m_node->runAction(tv::FadeTo::create(1, 200));
    // Halfway through both: x is 10 + 40 / 2 = 30 and opacity 100 + 100 / 2 = 150. Actions started
    // on the same node run side by side.
    quarters(2);
    EXPECT_EQ(m_node->position(), Vec2(30, 10));
    EXPECT_EQ(m_node->opacity(), 150);
}

TEST_F(ActionTest, SequenceRunsEachActionWhenThePreviousEnds) {
    // The closing nullptr is accepted in the list and adds no step.
    m_node->runAction(
        tv::Sequence::create({tv::DelayTime::create(0.5f), mark("a"),
                              tv::MoveBy::create(0.5f, Vec2(10, 0)), mark("b"), nullptr}));
    // At 0.75 s the delay has ended at 0.5 s and the move is half done: 10 + 5 = 15.
    quarters(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a@0.500000"}));
    EXPECT_EQ(m_node->position(), Vec2(15, 10));
    quarters(1);
    EXPECT_EQ(journal.back(), "b@1.000000");
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, LongFrameRunsEveryStepOfASequenceOnce) {
    m_node->runAction(
        tv::Sequence::create({mark("a"), tv::MoveBy::create(1, Vec2(4, 0)), mark("b"), mark("c")}));
    // One frame ten times longer than the sequence: no step may be skipped or run twice, and each
    // callback sees the time of the frame's end, not the moment it was due.
    step(10.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a@10.000000", "b@10.000000", "c@10.000000"}));
    EXPECT_EQ(m_node->position(), Vec2(14, 10));
}

TEST_F(ActionTest, SpawnEndsEachActionAtItsOwnDuration) {
    m_node->runAction(tv::Spawn::create(
        {tv::MoveBy::create(1, Vec2(8, 0)),
         tv::Sequence::create({tv::DelayTime::create(0.5f), mark("half")}), mark("now")}));
    // An instant action still waits for the first frame, hence 0.25 and not 0.
    quarters(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"now@0.250000"}));
    quarters(1);
    EXPECT_EQ(journal.back(), "half@0.500000");
    EXPECT_EQ(m_node->position(), Vec2(14, 10));
    quarters(1);
    // The sequence and the callback inside have ended, but the spawn counts as one action until
    // its longest part is done.
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 1u);
    quarters(1);
    EXPECT_EQ(m_node->position(), Vec2(18, 10));
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(ActionTest, RepeatForeverKeepsCyclingAndCarriesTheOvershoot) {
    int calls = 0;
    m_node->runAction(tv::RepeatForever::create(tv::Sequence::create(
        {tv::DelayTime::create(0.25f), tv::CallFunc::create([&calls] { ++calls; })})));
    auto* mover = tv::RepeatForever::create(tv::MoveBy::create(1, Vec2(10, 0)));
    m_node->runAction(mover);
    // The mover passes 1 s in the second frame at 1.5 s and must carry the extra 0.5 s over. If
    // each restart dropped it, only two cycles would fit and x would be 30, not 40.
    step(0.75f, 4);  // 3 s of moving: three whole cycles, the last ending exactly now
    EXPECT_NEAR(m_node->position().x, 40, 1e-3f);
    // Twelve quarter seconds have passed, but the inner sequence ends once per frame, so a frame
    // of several cycles gives one call. The eight short frames below add one each, making 12.
    EXPECT_EQ(calls, 4);
    quarters(8);
    EXPECT_EQ(calls, 12);
    // An endless action never finishes by itself, so the pointer is kept to stop it; the counting
    // one goes on.
    m_node->stopAction(mover);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RemoveSelfTakesTheNodeOutAndStopsTheRestOfItsSequence) {
    m_node->runAction(tv::Sequence::create(
        {tv::DelayTime::create(0.5f), tv::RemoveSelf::create(), mark("after")}));
    quarters(1);
    EXPECT_EQ(m_node->parent(), m_scene);
    quarters(1);  // removed during this frame, freed by its drain
    // m_node must not be dereferenced from here on.
    EXPECT_TRUE(destroyed(m_node));
    EXPECT_TRUE(m_scene->children().empty());
    // No "after" entry: leaving the scene drops the node's remaining actions, even the sequence
    // that is being run.
    EXPECT_EQ(journal, (std::vector<std::string>{"probe:exit"}));
}

TEST_F(ActionTest, ActionsStopByTagAndAll) {
    tv::Action* tagged = tv::MoveBy::create(1, Vec2(1, 1));
    tagged->setTag(4);
    m_node->runAction(tagged);
    m_node->runAction(tv::FadeOut::create(1));
    // Found before any frame has run, so an action is registered by runAction itself.
    EXPECT_EQ(m_node->getActionByTag(4), tagged);
    m_node->stopActionByTag(4);
    EXPECT_EQ(m_node->getActionByTag(4), nullptr);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 1u);
    m_node->stopAllActions();
    // The full duration passes after the stop. Position and opacity keep their starting values, so
    // stopping neither finishes an action nor jumps to its end.
    quarters(4);
    EXPECT_EQ(m_node->position(), Vec2(10, 10));
    EXPECT_EQ(m_node->opacity(), 100);
}

TEST_F(ActionTest, ActionsOfANodeOutsideTheSceneWaitForItToEnter) {
    Node* outside = Node::create();
    // With no parent to hold it, the node needs this reference to live through the frames below;
    // the release at the end balances it.
    outside->retain();
    outside->runAction(tv::MoveBy::create(0.5f, Vec2(2, 0)));
    // Twice the action's duration, and still no movement: the time spent outside isn't counted, so
    // the whole 0.5 s is left when the node enters.
    quarters(4);
    EXPECT_EQ(outside->position(), Vec2(0, 0));
    m_scene->addChild(outside);
    quarters(2);
    EXPECT_EQ(outside->position(), Vec2(2, 0));
    outside->release();
}

TEST_F(ActionTest, AnimateShowsEachFrameOnceAndMayRestoreTheFirst) {
    tv::Animation* animation = tv::Animation::create({"1.png", "2.png", "3.png"}, 0.25f);
    animation->setRestoreFirstFrame(true);
    m_node->runAction(tv::Animate::create(animation));
    // Unlike the other actions, the first picture is shown by runAction itself, before any frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"1.png"}));
    // Each picture lasts two of these steps but is journalled once, so it is set only when it
    // changes. The last 1.png is the restored first frame at 0.75 s.
    step(0.125f, 6);
    EXPECT_EQ(journal, (std::vector<std::string>{"1.png", "2.png", "3.png", "1.png"}));

    journal.clear();
    // The third argument is the number of loops: two pictures of 0.25 s twice over fill the four
    // quarters. Without restoring, it ends on b.
    tv::Animation* looping = tv::Animation::create({"a", "b"}, 0.25f, 2);
    m_node->runAction(tv::Animate::create(looping));
    quarters(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST_F(ActionTest, EasedActionPassesThroughTheCurve) {
    m_node->setPosition(0, 0);
    m_node->runAction(
        tv::ActionEase::create(tv::MoveTo::create(1, Vec2(100, 0)), tv::EaseType::QuadIn));
    // Half the time gives a progress of 0.5 squared, 0.25, so x is 25 of 100.
    quarters(2);
    EXPECT_NEAR(m_node->position().x, 25, 1e-3f);
}

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    using tv::EaseType;
    // Listed by hand, so a curve added to EaseType is covered only once it is added here too.
    const EaseType all[] = {EaseType::In,
                            EaseType::Out,
                            EaseType::InOut,
                            EaseType::SineIn,
                            EaseType::SineOut,
                            EaseType::SineInOut,
                            EaseType::QuadIn,
                            EaseType::QuadOut,
                            EaseType::QuadInOut,
                            EaseType::CubicIn,
                            EaseType::CubicOut,
                            EaseType::CubicInOut,
                            EaseType::ExponentialIn,
                            EaseType::ExponentialOut,
                            EaseType::ExponentialInOut,
                            EaseType::BackIn,
                            EaseType::BackOut,
                            EaseType::BackInOut,
                            EaseType::BounceOut,
                            EaseType::ElasticOut};
    for (EaseType type : all) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_NEAR(tv::Easing::apply(type, 0), 0, 1e-5f);
        EXPECT_NEAR(tv::Easing::apply(type, 1), 1, 1e-5f);
        EXPECT_NEAR(tv::Easing::apply(type, -3), 0, 1e-5f);  // progress is clamped
        EXPECT_NEAR(tv::Easing::apply(type, 4), 1, 1e-5f);
    }
}

TEST(EasingTest, CurvesHaveTheirShape) {
    using tv::EaseType;
    // The rate is the exponent of In, Out and InOut. The named curves ignore it here: CubicIn
    // gives 0.5 cubed, 0.125, although its row carries 2.
    struct Row {
        EaseType type;
        float t;
        float rate;
        float expected;
    };
    // In raises t to the rate: 0.5 to the power 3 is 0.125. Out uses the inverse: 0.25 to the
    // power 1/2 is 0.5. InOut at 0.25 is 0.5 squared and halved, 0.125, and at 0.75 its mirror, 1
    // - 0.125 = 0.875.
    const Row rows[] = {
        {EaseType::In, 0.5f, 3, 0.125f},           {EaseType::Out, 0.25f, 2, 0.5f},
        {EaseType::InOut, 0.25f, 2, 0.125f},       {EaseType::InOut, 0.75f, 2, 0.875f},
        {EaseType::QuadOut, 0.5f, 2, 0.75f},       {EaseType::CubicIn, 0.5f, 2, 0.125f},
        {EaseType::SineOut, 0.5f, 2, 0.70711f},    {EaseType::QuadInOut, 0.5f, 2, 0.5f},
        {EaseType::BounceOut, 0.5f, 2, 0.765625f},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(tv::Easing::apply(row.type, row.t, row.rate), row.expected, 1e-4f)
            << static_cast<int>(row.type);
    }
    // Only the input is clamped to 0..1. The Back curves leave that range by design, so code that
    // uses the result must accept values above 1 and below 0.
    EXPECT_GT(tv::Easing::apply(EaseType::BackOut, 0.7f), 1.0f);
    EXPECT_LT(tv::Easing::apply(EaseType::BackIn, 0.2f), 0.0f);
}

}  // namespace
