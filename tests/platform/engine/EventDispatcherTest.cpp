/*
 * Checks who hears an event and in what order, for keys, touches and custom events sent through
 * the director's dispatcher. Listeners append short labels to a shared call list, and a helper
 * clears that list, dispatches once and returns the labels as one string to compare. Listeners are
 * tied either to a fixed priority or to a node, whose place in the running scene decides their
 * turn. The touch tests add a second fixture with two stacked single-touch listeners and one that
 * receives touches in groups. Several tests change the listeners from inside a callback, where the
 * order of removal and destruction matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/Director.h"
#include "platform/engine/Event.h"
#include "platform/engine/EventCustom.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerCustom.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchAllAtOnce.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Touch.h"
#include "support/LogCapture.h"

namespace {

using namespace tv;

// Puts a space before each label but the first. An empty list gives "", which the tests read as
// nobody having been called.
std::string joined(const std::vector<std::string>& calls) {
    std::string text;
    for (const std::string& call : calls) text += (text.empty() ? "" : " ") + call;
    return text;
}

class EventDispatcherTest : public testing::Test {
protected:
    void SetUp() override {
        // The scene has to be running before listeners are tied to its nodes, because those of a
        // node that is not running are passed over.
        m_scene = Scene::create();
        Director::getInstance()->runWithScene(m_scene);
        m_dispatcher = Director::getInstance()->eventDispatcher();
        ASSERT_NE(m_dispatcher, nullptr);
    }
    // The callbacks capture this fixture while the director lives on between tests, so the reset
    // must drop them before the fixture is destroyed.
    void TearDown() override { Director::getInstance()->reset(); }

    // The parent keeps the node alive; the returned pointer is borrowed.
    Node* addNode(Node* parent, int z, const std::string& name) {
        Node* node = Node::create();
        parent->addChild(node, z, name);
        return node;
    }
    // Leaves the dispatcher holding the only reference to each registered listener.
    static void drain() { AutoreleasePool::instance().drain(); }

    EventListenerKeyboard* backListener(const std::string& name) {
        EventListenerKeyboard* listener = EventListenerKeyboard::create();
        // Notes nothing for other keys or for a key press. The name is captured by value, as the
        // callback outlives this call.
        listener->onKeyReleased = [this, name](KeyCode key, Event*) {
            if (key == KeyCode::Back) m_calls.push_back(name);
        };
        return listener;
    }
    // Sends just the release of the key, with no press before it. Clearing first limits the result
    // to this one dispatch.
    std::string pressBack() {
        m_calls.clear();
        m_dispatcher->dispatchKeyReleased(KeyCode::Back);
        return joined(m_calls);
    }
    // Notes its name in the same call list as the key listeners, so custom events can be compared
    // by order too.
    EventListenerCustom* recorder(const std::string& event, const std::string& name) {
        return EventListenerCustom::create(event,
                                           [this, name](EventCustom*) { m_calls.push_back(name); });
    }
    std::string fire(const std::string& event) {
        m_calls.clear();
        m_dispatcher->dispatchCustomEvent(event);
        return joined(m_calls);
    }

    Scene* m_scene = nullptr;
    EventDispatcher* m_dispatcher = nullptr;
    std::vector<std::string> m_calls;
};

TEST_F(EventDispatcherTest, NegativeFixedThenTopMostNodeFirstThenPositiveFixed) {
    Node* a = addNode(m_scene, 0, "A");
    Node* b = addNode(m_scene, 1, "B");
    Node* c = addNode(a, -1, "C");  // drawn before its parent
    Node* d = addNode(a, 0, "D");
    Node* e = addNode(a, 0, "E");  // same z, later arrival: above D
    Node* f = addNode(b, 0, "F");
    // Registration is shuffled so that the expected order cannot come from it, except between
    // equals: "+5a" precedes "+5b", and "A" precedes "A2" on the same node.
    m_dispatcher->addEventListenerWithFixedPriority(backListener("+5a"), 5);
    m_dispatcher->addEventListenerWithSceneGraphPriority(backListener("A"), a);
    m_dispatcher->addEventListenerWithFixedPriority(backListener("-3"), -3);
    m_dispatcher->addEventListenerWithSceneGraphPriority(backListener("F"), f);
    m_dispatcher->addEventListenerWithSceneGraphPriority(backListener("C"), c);
    m_dispatcher->addEventListenerWithFixedPriority(backListener("-10"), -10);
    m_dispatcher->addEventListenerWithSceneGraphPriority(backListener("E"), e);
    m_dispatcher->addEventListenerWithSceneGraphPriority(backListener("B"), b);
    m_dispatcher->addEventListenerWithFixedPriority(backListener("+5b"), 5);
    m_dispatcher->addEventListenerWithSceneGraphPriority(backListener("D"), d);
    m_dispatcher->addEventListenerWithFixedPriority(backListener("+1"), 1);
    m_dispatcher->addEventListenerWithSceneGraphPriority(backListener("A2"), a);

    // The nodes draw in the order C A D E B F. Their listeners run in reverse, so what is seen on
    // top hears the key first, with negative priorities before them and positive ones after.
    EXPECT_EQ(pressBack(), "-10 -3 F B E D A A2 C +1 +5a +5b");

    a->setLocalZOrder(2);  // A's subtree now draws above B's
    // Nothing was registered again, so the dispatcher must work the order out anew from the
    // current tree. The subtree moves as a block: E D A C now precede F B.
    EXPECT_EQ(pressBack(), "-10 -3 E D A A2 C F B +1 +5a +5b");
}

TEST_F(EventDispatcherTest, BackKeyReachesNodeListenersOnlyWhileTheirNodeRuns) {
    Node* home = addNode(m_scene, 0, "home");
    Node* panel = Node::create();
    // Holds the panel through its removals from the tree; the release further down gives this
    // reference back.
    panel->retain();
    m_dispatcher->addEventListenerWithSceneGraphPriority(backListener("home"), home);
    // Registering on a node outside the scene is accepted. The listener stays silent until the
    // node is added.
    m_dispatcher->addEventListenerWithSceneGraphPriority(backListener("panel"), panel);
    EXPECT_EQ(pressBack(), "home");

    m_scene->addChild(panel);
    EXPECT_EQ(pressBack(), "panel home");
    panel->removeFromParent();
    EXPECT_EQ(pressBack(), "home");
    home->addChild(panel);
    // As a child of home the panel still draws above it, so it keeps the first turn.
    EXPECT_EQ(pressBack(), "panel home");

    // A node that dies takes its listeners out of the dispatcher.
    panel->removeFromParent();
    // The reference that create left in the pool is still outstanding here, so the node dies in
    // the drain that follows.
    panel->release();
    drain();
    EXPECT_EQ(m_dispatcher->listenerCount(), 1u);
    EXPECT_EQ(pressBack(), "home");

    Director::getInstance()->runWithScene(Scene::create());  // the old scene stops running
    EXPECT_EQ(pressBack(), "");
}

TEST_F(EventDispatcherTest, KeyEventsCanBeStoppedAndDisabledListenersAreSkipped) {
    EventListenerKeyboard* stopper = EventListenerKeyboard::create();
    stopper->onKeyReleased = [this](KeyCode key, Event* event) {
        m_calls.push_back(key == KeyCode::Menu ? "stop" : "pass");
        if (key == KeyCode::Menu) event->stopPropagation();
    };
    EventListenerKeyboard* pressed = EventListenerKeyboard::create();
    // With no release callback set, this listener is skipped when a key is released, which is why
    // "pressed" is missing from the first result.
    pressed->onKeyPressed = [this](KeyCode, Event*) { m_calls.push_back("pressed"); };
    EventListenerKeyboard* disabled = backListener("disabled");
    disabled->setEnabled(false);
    m_dispatcher->addEventListenerWithFixedPriority(stopper, -1);
    m_dispatcher->addEventListenerWithFixedPriority(disabled, 1);
    m_dispatcher->addEventListenerWithFixedPriority(pressed, 2);
    m_dispatcher->addEventListenerWithFixedPriority(backListener("last"), 3);

    EXPECT_EQ(pressBack(), "pass last");
    m_calls.clear();
    m_dispatcher->dispatchKeyReleased(KeyCode::Menu);
    EXPECT_EQ(joined(m_calls), "stop");
    m_calls.clear();
    m_dispatcher->dispatchKeyPressed(KeyCode::Back);
    EXPECT_EQ(joined(m_calls), "pressed");
    disabled->setEnabled(true);
    // A disabled listener keeps its registration and its place, so enabling it is enough to bring
    // it back at priority 1, between the other two.
    EXPECT_EQ(pressBack(), "pass disabled last");
}

TEST_F(EventDispatcherTest, ListenersAddedOrRemovedDuringADispatch) {
    EventListenerCustom* removesItself = nullptr;
    EventListenerCustom* victim = recorder("tick", "victim");
    auto label = std::make_shared<std::string>("self");
    // The callback needs the pointer to its own listener, which create has yet to return, so the
    // variable is captured by reference and read when the event fires.
    removesItself =
        EventListenerCustom::create("tick", [this, &removesItself, label](EventCustom*) {
            m_dispatcher->removeEventListener(removesItself);
            m_calls.push_back(*label);  // the callable is still alive here
        });
    // The victim has priority 3 and the killer 2, so the removal happens while the victim is still
    // waiting for its turn.
    EventListenerCustom* killer = EventListenerCustom::create("tick", [this, victim](EventCustom*) {
        m_calls.push_back("killer");
        m_dispatcher->removeEventListener(victim);
    });
    bool added = false;
    EventListenerCustom* adder = EventListenerCustom::create("tick", [this, &added](EventCustom*) {
        m_calls.push_back("adder");
        if (added) return;
        added = true;
        // One newcomer belongs before the adder and the other after it. The late one is the
        // telling case, since its position has not yet been reached in the running dispatch.
        m_dispatcher->addEventListenerWithFixedPriority(recorder("tick", "early"), -5);
        m_dispatcher->addEventListenerWithFixedPriority(recorder("tick", "late"), 50);
    });
    m_dispatcher->addEventListenerWithFixedPriority(removesItself, 1);
    m_dispatcher->addEventListenerWithFixedPriority(killer, 2);
    m_dispatcher->addEventListenerWithFixedPriority(victim, 3);
    m_dispatcher->addEventListenerWithFixedPriority(adder, 4);
    // Leaves the callback's captured copy as the sole owner of the string. Were the callable
    // destroyed on removal, the read of the label after it would touch freed memory.
    label.reset();
    drain();

    // The removed victim is skipped within the same dispatch, and both newcomers wait for the next
    // one.
    EXPECT_EQ(fire("tick"), "self killer adder");
    EXPECT_EQ(fire("tick"), "early killer adder late");
    // Left are the killer, the adder, "early" and "late".
    EXPECT_EQ(m_dispatcher->listenerCount(), 4u);
}

TEST_F(EventDispatcherTest, CallbackReplacedOrEverythingRemovedDuringADispatch) {
    EventListenerKeyboard* changing = EventListenerKeyboard::create();
    auto first = std::make_shared<std::string>("first");
    changing->onKeyReleased = [this, changing, first](KeyCode, Event*) {
        // Assigning to the callback that is currently running would destroy its captures if the
        // dispatcher ran it in place. The string read below would go with them, because its outer
        // reference is given up before the dispatch.
        changing->onKeyReleased = [this](KeyCode, Event*) { m_calls.push_back("second"); };
        m_calls.push_back(*first);  // the replaced callable still runs to its end
    };
    first.reset();
    EventListenerKeyboard* clearer = EventListenerKeyboard::create();
    clearer->onKeyReleased = [this](KeyCode, Event*) {
        m_calls.push_back("clear");
        m_dispatcher->removeAllEventListeners();
    };
    m_dispatcher->addEventListenerWithFixedPriority(changing, 1);
    m_dispatcher->addEventListenerWithFixedPriority(clearer, 2);
    m_dispatcher->addEventListenerWithFixedPriority(backListener("never"), 3);
    drain();

    // "second" does not appear, because the clearer removes the changed listener before another
    // key arrives. The listener at priority 3 loses its turn in the same dispatch.
    EXPECT_EQ(pressBack(), "first clear");
    EXPECT_EQ(m_dispatcher->listenerCount(), 0u);
    EXPECT_EQ(pressBack(), "");
}

// Two one-by-one listeners on stacked nodes and an all-at-once listener after them.
class TouchClaimTest : public EventDispatcherTest {
protected:
    // The base set-up must run first, as it provides the scene and the dispatcher. The upper node
    // has z 1 and so hears a touch before the lower one, and fixed priority 1 puts the group
    // listener after both.
    void SetUp() override {
        EventDispatcherTest::SetUp();
        m_upper = oneByOne("U", addNode(m_scene, 1, "upper"));
        m_lower = oneByOne("L", addNode(m_scene, 0, "lower"));
        EventListenerTouchAllAtOnce* all = EventListenerTouchAllAtOnce::create();
        all->onTouchesBegan = recordAll("A:b");
        all->onTouchesMoved = recordAll("A:m");
        all->onTouchesEnded = recordAll("A:e");
        all->onTouchesCancelled = recordAll("A:c");
        m_dispatcher->addEventListenerWithFixedPriority(all, 1);
    }

    EventListenerTouchOneByOne* oneByOne(const std::string& name, Node* node) {
        EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, name](Touch* touch, Event*) {
            m_calls.push_back(name + ":b" + std::to_string(touch->id()));
            // The return value is the claim. It is read from the fixture at each began, so a test
            // can change its answer between fingers.
            return name == "U" ? m_upperClaims : m_lowerClaims;
        };
        listener->onTouchMoved = record(name + ":m");
        listener->onTouchEnded = record(name + ":e");
        listener->onTouchCancelled = record(name + ":c");
        m_dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    // Builds labels such as "U:m1" from listener, phase and finger id.
    EventListenerTouchOneByOne::Callback record(const std::string& name) {
        return [this, name](Touch* touch, Event*) {
            m_calls.push_back(name + std::to_string(touch->id()));
        };
    }
    // Writes one label per call with the ids run together, so fingers 1 and 2 moving in one event
    // would give "A:m12".
    EventListenerTouchAllAtOnce::Callback recordAll(const std::string& name) {
        return [this, name](const std::vector<Touch*>& touches, Event*) {
            std::string ids;
            for (Touch* touch : touches) ids += std::to_string(touch->id());
            m_calls.push_back(name + ids);
        };
    }

    EventListenerTouchOneByOne* m_upper = nullptr;
    EventListenerTouchOneByOne* m_lower = nullptr;
    bool m_upperClaims = false;
    bool m_lowerClaims = false;
};

TEST_F(TouchClaimTest, ClaimersGetTheLaterPhasesAndSwallowersHideTheFinger) {
    struct Row {
        bool upperClaims, upperSwallows, lowerClaims, lowerSwallows;
        const char* expected;
    };
    // Swallowing takes effect only together with a claim. In the first row the upper listener does
    // both, so nobody else hears finger 1. In the third it would swallow but declines, so the
    // finger passes on and the upper listener hears no move or end. In the fourth the lower one
    // claims and swallows, which hides the finger from the group listener alone.
    const Row rows[] = {
        {true, true, true, false, "U:b1 U:m1 U:e1"},
        {true, false, true, false, "U:b1 L:b1 A:b1 U:m1 L:m1 A:m1 U:e1 L:e1 A:e1"},
        {false, true, true, false, "U:b1 L:b1 A:b1 L:m1 A:m1 L:e1 A:e1"},
        {false, false, true, true, "U:b1 L:b1 L:m1 L:e1"},
        {false, true, false, true, "U:b1 L:b1 A:b1 A:m1 A:e1"},
        {true, false, false, true, "U:b1 L:b1 A:b1 U:m1 A:m1 U:e1 A:e1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        m_upperClaims = row.upperClaims;
        m_lowerClaims = row.lowerClaims;
        m_upper->setSwallowTouches(row.upperSwallows);
        m_lower->setSwallowTouches(row.lowerSwallows);
        m_calls.clear();
        m_dispatcher->dispatchTouchBegan(1, Vec2(10, 10));
        m_dispatcher->dispatchTouchMoved(1, Vec2(12, 10));
        m_dispatcher->dispatchTouchEnded(1, Vec2(14, 10));
        EXPECT_EQ(joined(m_calls), row.expected);
        // The rows reuse the same listeners and finger id, so a claim or touch left over from one
        // row would distort the next.
        EXPECT_FALSE(m_upper->hasClaimed(1));
        EXPECT_FALSE(m_lower->hasClaimed(1));
        EXPECT_EQ(m_dispatcher->activeTouchCount(), 0u);
    }
}

TEST_F(TouchClaimTest, ClaimsArePerFingerAndARepeatedBeganCancelsTheOldFinger) {
    m_upper->setSwallowTouches(true);
    m_upperClaims = true;
    m_dispatcher->dispatchTouchBegan(1, Vec2(10, 10));
    // Finger 2 is declined while the claim on finger 1 stands, which shows that claims are kept
    // per finger.
    m_upperClaims = false;
    m_dispatcher->dispatchTouchBegan(2, Vec2(50, 50));
    m_calls.clear();
    m_dispatcher->dispatchTouches(EventTouch::Code::Moved, {{1, Vec2(11, 10)}, {2, Vec2(51, 50)}});
    // One event carries both fingers but is split by claim: the upper listener gets finger 1, and
    // the group listener sees just finger 2 because finger 1 was swallowed.
    EXPECT_EQ(joined(m_calls), "U:m1 A:m2");

    m_calls.clear();
    m_upperClaims = true;
    m_dispatcher->dispatchTouchBegan(1, Vec2(30, 30));  // finger 1 never ended
    // The claimer is told of the cancel before the new began, so it can drop its state for the old
    // touch first. Finger 1 stays hidden from the others, as it is swallowed both times.
    EXPECT_EQ(joined(m_calls), "U:c1 U:b1");
    m_calls.clear();
    m_dispatcher->dispatchTouchCancelled(1, Vec2(30, 30));
    m_dispatcher->dispatchTouchMoved(1, Vec2(31, 30));  // gone: nobody hears it
    EXPECT_EQ(joined(m_calls), "U:c1");
}

TEST_F(TouchClaimTest, ClaimerThatStopsRunningOrIsRemovedHearsNoMore) {
    m_upperClaims = true;
    m_dispatcher->dispatchTouchBegan(1, Vec2(10, 10));
    m_calls.clear();
    m_dispatcher->removeEventListener(m_lower);
    // Taking the node out of the scene stops it running, which silences its listener even though
    // it holds the claim on finger 1.
    m_upper->sceneGraphNode()->removeFromParent();
    m_dispatcher->dispatchTouchMoved(1, Vec2(12, 10));
    m_dispatcher->dispatchTouchEnded(1, Vec2(12, 10));
    // The upper listener gets no cancel either; its part in the touch simply ends. The group
    // listener still hears the finger because the claim was made without swallowing.
    EXPECT_EQ(joined(m_calls), "A:m1 A:e1");
}

TEST_F(EventDispatcherTest, AllAtOnceSeesOnePersistentTouchPerFinger) {
    std::vector<std::vector<Touch*>> phases;
    std::vector<std::vector<Vec2>> previous;
    EventListenerTouchAllAtOnce* listener = EventListenerTouchAllAtOnce::create();
    // Previous locations are copied during the callback because the Touch objects are reused and
    // updated by later events. The stored pointers serve to check identity, not past positions.
    auto record = [&](const std::vector<Touch*>& touches, Event* event) {
        EXPECT_EQ(static_cast<EventTouch*>(event)->touches(), touches);
        phases.push_back(touches);
        previous.emplace_back();
        for (Touch* touch : touches) previous.back().push_back(touch->previousLocation());
    };
    listener->onTouchesBegan = record;
    listener->onTouchesMoved = record;
    listener->onTouchesEnded = record;
    m_dispatcher->addEventListenerWithSceneGraphPriority(listener, m_scene);

    m_dispatcher->dispatchTouches(EventTouch::Code::Began, {{1, Vec2(10, 10)}, {2, Vec2(50, 50)}});
    ASSERT_EQ(phases.back().size(), 2u);
    Touch* one = phases.back()[0];
    Touch* two = phases.back()[1];
    EXPECT_EQ(one->id(), 1);
    EXPECT_EQ(two->id(), 2);
    // A new touch has no earlier position, so its previous location equals its start.
    EXPECT_EQ(previous.back()[0], Vec2(10, 10));

    m_dispatcher->dispatchTouchMoved(1, Vec2(15, 12));
    // The group holds the fingers that this event is about, not all those that are down.
    EXPECT_EQ(phases.back(), std::vector<Touch*>{one});
    EXPECT_EQ(one->location(), Vec2(15, 12));
    EXPECT_EQ(one->previousLocation(), Vec2(10, 10));

    m_dispatcher->dispatchTouches(EventTouch::Code::Moved, {{1, Vec2(20, 20)}, {2, Vec2(55, 50)}});
    EXPECT_EQ(phases.back(), (std::vector<Touch*>{one, two}));
    // Each finger remembers its own last position: finger 1 moved in between and reports (15, 12),
    // while finger 2 still reports its start.
    EXPECT_EQ(previous.back(), (std::vector<Vec2>{Vec2(15, 12), Vec2(50, 50)}));
    // From (15, 12) to (20, 20) is (5, 8); the delta covers the last move, whereas the start
    // location stays at (10, 10).
    EXPECT_EQ(one->delta(), Vec2(5, 8));
    EXPECT_EQ(one->startLocation(), Vec2(10, 10));
    EXPECT_EQ(two->location(), Vec2(55, 50));

    const size_t seen = phases.size();
    m_dispatcher->dispatchTouchMoved(9, Vec2(1, 1));  // a finger that never began
    // An unknown finger is dropped without any callback, so a move cannot start a touch.
    EXPECT_EQ(phases.size(), seen);

    m_dispatcher->dispatchTouchEnded(2, Vec2(56, 51));
    EXPECT_EQ(phases.back(), std::vector<Touch*>{two});
    EXPECT_EQ(previous.back()[0], Vec2(55, 50));
    EXPECT_EQ(m_dispatcher->activeTouchCount(), 1u);
    EXPECT_EQ(one->location(), Vec2(20, 20));  // still down, untouched

    m_dispatcher->dispatchTouchEnded(1, Vec2(21, 21));
    EXPECT_EQ(m_dispatcher->activeTouchCount(), 0u);
    m_dispatcher->dispatchTouchBegan(1, Vec2(80, 80));
    // Using id 1 again after its end starts afresh, with no position carried over from the earlier
    // touch.
    EXPECT_EQ(phases.back()[0]->startLocation(), Vec2(80, 80));
    EXPECT_EQ(phases.back()[0]->previousLocation(), Vec2(80, 80));
}

TEST_F(EventDispatcherTest, CustomEventsReachListenersOfTheirNameWithTheUserData) {
    int payload = 42;
    std::vector<void*> received;
    // Both registrations below share this callback, so each matching dispatch adds two entries.
    auto listener = [&](EventCustom* event) {
        EXPECT_EQ(event->eventName(), "LOGIN_RESULT");
        received.push_back(event->userData());
    };
    m_dispatcher->addEventListenerWithFixedPriority(
        EventListenerCustom::create("LOGIN_RESULT", listener), 1);
    m_dispatcher->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("LOGIN_RESULT", listener), m_scene);
    m_dispatcher->addEventListenerWithFixedPriority(recorder("OTHER", "other"), 1);

    m_dispatcher->dispatchCustomEvent("LOGIN_RESULT", &payload);
    m_dispatcher->dispatchCustomEvent("LOGIN_RESULT");
    m_dispatcher->dispatchCustomEvent("UNHEARD", &payload);
    // Two dispatches to two listeners make four entries. The pointer arrives unchanged, and
    // leaving it out gives null; the event that nobody listens for adds nothing.
    EXPECT_EQ(received, (std::vector<void*>{&payload, &payload, nullptr, nullptr}));
    EXPECT_TRUE(m_calls.empty());

    // Removal by name takes both the fixed and the node listener, while the one for "OTHER" stays.
    m_dispatcher->removeCustomEventListeners("LOGIN_RESULT");
    m_dispatcher->dispatchCustomEvent("LOGIN_RESULT", &payload);
    EXPECT_EQ(received.size(), 4u);
    EXPECT_EQ(fire("OTHER"), "other");
}

TEST_F(EventDispatcherTest, BadRegistrationsAreRefusedAndResetClearsListeners) {
    tvtest::expectLog("fixed priority 0");
    tvtest::expectLog("already registered");
    tvtest::expectLog("needs a node");
    EventListenerKeyboard* listener = backListener("once");
    // A refusal returns false and leaves the listener unregistered, so the same object can still
    // be registered correctly below.
    EXPECT_FALSE(m_dispatcher->addEventListenerWithFixedPriority(listener, 0));
    EXPECT_FALSE(m_dispatcher->addEventListenerWithSceneGraphPriority(listener, nullptr));
    EXPECT_FALSE(m_dispatcher->addEventListenerWithFixedPriority(nullptr, 1));
    EXPECT_TRUE(m_dispatcher->addEventListenerWithSceneGraphPriority(listener, m_scene));
    // A listener can hold one registration at a time, even of a different kind. The single "once"
    // afterwards shows that this attempt added nothing.
    EXPECT_FALSE(m_dispatcher->addEventListenerWithFixedPriority(listener, 3));
    EXPECT_EQ(pressBack(), "once");
    EXPECT_TRUE(listener->isRegistered());

    m_dispatcher->addEventListenerWithFixedPriority(recorder("x", "x"), 2);
    Director::getInstance()->reset();
    // Reset empties the dispatcher but keeps the object itself, so the pointer taken in SetUp is
    // still usable here.
    EXPECT_EQ(m_dispatcher->listenerCount(), 0u);
    EXPECT_EQ(fire("x"), "");
}

}  // namespace
