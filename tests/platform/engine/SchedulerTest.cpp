/*
 * Drives the scheduler with made-up time and checks which callbacks run, when and in what order.
 * run() advances a clock and calls update() in equal steps, while callbacks made by note() write
 * key and clock into a shared list that is compared at the end. Tests that care about the length
 * of a single frame call update() directly. The last test goes through a node and the fixture's
 * step() instead of the standalone scheduler.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "EngineCoreFixture.h"
#include "platform/engine/Scheduler.h"

namespace {

using enginetest::EngineCoreTest;
using tv::Ref;
using tv::Scheduler;

class Owner : public Ref {};

// A standalone scheduler with a few owners, stepped in quarter seconds (exact in binary).
class SchedulerTest : public EngineCoreTest {
protected:
    void SetUp() override {
        EngineCoreTest::SetUp();
        m_scheduler = new Scheduler();
        for (auto*& owner : m_owners) owner = new Owner();
    }
    void TearDown() override {
        for (Owner* owner : m_owners) owner->release();
        m_scheduler->release();
        EngineCoreTest::TearDown();
    }
    // Steps `seconds` in quarters, noting the clock each time `key` fires.
    void run(float seconds) {
        // The clock starts again at 0.25 on each call, while timers in the scheduler carry on from
        // where they were. It is set before update(), so a callback sees the end of its step:
        // run(0.5f) gives 0.25 and 0.50.
        for (float t = 0.25f; t <= seconds; t += 0.25f) {
            m_now = t;
            m_scheduler->update(0.25f);
        }
    }
    Scheduler::Callback note(const std::string& key) {
        return [this, key](float) {
            // to_string writes six decimals, so 0.5 becomes 0.500000 and is cut to 0.50. Times
            // from 10 upwards would lose a decimal.
            m_fired.push_back(key + "@" + std::to_string(m_now).substr(0, 4));
        };
    }

    Scheduler* m_scheduler = nullptr;
    Owner* m_owners[3] = {};
    float m_now = 0;
    std::vector<std::string> m_fired;
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenOrderOfScheduling) {
    std::vector<int> order;
    m_scheduler->scheduleUpdate(m_owners[0], 5, [&order](float) { order.push_back(0); });
    m_scheduler->scheduleUpdate(m_owners[1], -1, [&order](float) { order.push_back(1); });
    m_scheduler->scheduleUpdate(m_owners[2], 5, [&order](float) { order.push_back(2); });
    m_scheduler->update(0.016f);
    EXPECT_EQ(order, (std::vector<int>{1, 0, 2}));

    // Scheduling again replaces the owner's update, with its new priority.
    m_scheduler->scheduleUpdate(m_owners[2], -9, [&order](float) { order.push_back(20); });
    m_scheduler->unscheduleUpdate(m_owners[1]);
    order.clear();
    m_scheduler->update(0.016f);
    EXPECT_EQ(order, (std::vector<int>{20, 0}));
    EXPECT_FALSE(m_scheduler->hasUpdate(m_owners[1]));
}

struct TimerCase {
    float interval;
    unsigned repeat;
    float delay;
    std::vector<std::string> expected;
};

TEST_F(SchedulerTest, TimersHonourDelayIntervalAndRepeatCount) {
    // repeat counts the firings after the first, so 2 gives three and 0 gives one. With a delay
    // the first firing comes at its end and the interval counts from there: 0.5, 1.5, 2.5. Without
    // a delay the first firing waits a full interval. Interval 0 fires on each step, beginning
    // with the one that ends the delay: 0.75, then 1.00.
    const TimerCase cases[] = {
        {1.0f, 2, 0.5f, {"k@0.50", "k@1.50", "k@2.50"}},
        {1.0f, 0, 0.0f, {"k@1.00"}},
        {0.0f, 2, 0.0f, {"k@0.25", "k@0.50", "k@0.75"}},
        {0.0f, 1, 0.75f, {"k@0.75", "k@1.00"}},
        {0.75f, Scheduler::kRepeatForever, 0.0f, {"k@0.75", "k@1.50", "k@2.25", "k@3.00"}},
    };
    for (const TimerCase& row : cases) {
        m_fired.clear();
        m_scheduler->schedule(note("k"), m_owners[0], "k", row.interval, row.repeat, row.delay);
        run(3.0f);
        EXPECT_EQ(m_fired, row.expected) << "interval " << row.interval << " repeat " << row.repeat;
        m_scheduler->unscheduleAll(m_owners[0]);
    }
}

TEST_F(SchedulerTest, LongFrameCatchesUpOnEveryInterval) {
    std::vector<float> elapsed;
    m_scheduler->schedule([&elapsed](float seconds) { elapsed.push_back(seconds); }, m_owners[0],
                          "k", 0.25f, 5, 0);
    // The frame holds four intervals, and each gets its own call with 0.25. A repeat of 5 would
    // allow six firings, so it is the frame length that limits them here.
    m_scheduler->update(1.0f);
    EXPECT_EQ(elapsed, (std::vector<float>{0.25f, 0.25f, 0.25f, 0.25f}));
}

TEST_F(SchedulerTest, OneShotThatUnschedulesItselfFiresOnce) {
    int calls = 0;
    Owner* owner = m_owners[0];
    m_scheduler->scheduleOnce(
        [&](float) {
            ++calls;
            m_scheduler->unschedule("tip", owner);
        },
        owner, "tip", 1.0f);
    run(3.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(m_scheduler->isScheduled("tip", owner));
    EXPECT_EQ(m_scheduler->timerCount(), 0u);
}

TEST_F(SchedulerTest, CountdownStopsItselfAtZero) {
    int countdown = 3;
    Owner* owner = m_owners[0];
    m_scheduler->schedule(
        [&](float) {
            if (--countdown == 0) m_scheduler->unschedule("count", owner);
        },
        owner, "count", 1.0f, Scheduler::kRepeatForever, 0);
    // Ten seconds leave room for seven more firings, which would take the countdown to -7.
    run(10.0f);
    EXPECT_EQ(countdown, 0);
}

TEST_F(SchedulerTest, ReschedulingAPendingKeyReplacesIt) {
    m_scheduler->scheduleOnce(note("old"), m_owners[0], "k", 1.0f);
    run(0.5f);
    // The old timer has half a second left here. Its replacement starts from zero, so it fires at
    // 1.00 of the second run, where the old one would have fired at 0.50.
    m_scheduler->scheduleOnce(note("new"), m_owners[0], "k", 1.0f);
    m_now = 0;
    run(3.0f);
    EXPECT_EQ(m_fired, (std::vector<std::string>{"new@1.00"}));
}

TEST_F(SchedulerTest, TimerMayRescheduleItsOwnKeyFromItsCallback) {
    int calls = 0;
    Owner* owner = m_owners[0];
    // Has a name so that the lambda can schedule itself again. It is captured by reference and
    // must outlive the timers that call it.
    std::function<void(float)> again = [&](float) {
        if (++calls < 3) m_scheduler->scheduleOnce(again, owner, "again", 0.5f);
    };
    m_scheduler->scheduleOnce(again, owner, "again", 0.5f);
    run(5.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(m_scheduler->isScheduled("again", owner));
}

TEST_F(SchedulerTest, CallbackMayDropTimersThatWouldFireLaterInTheSameFrame) {
    Owner* other = m_owners[1];
    // Both timers are due in the first step. unscheduleAll also takes the other owner's update,
    // which is why "update" is noted once and not in all four steps.
    m_scheduler->schedule([&](float) { m_scheduler->unscheduleAll(other); }, m_owners[0], "killer",
                          0.25f, 0, 0);
    m_scheduler->schedule(note("victim"), other, "victim", 0.25f, Scheduler::kRepeatForever, 0);
    m_scheduler->scheduleUpdate(other, 0, [&](float) { m_fired.push_back("update"); });
    run(1.0f);
    EXPECT_EQ(m_fired, (std::vector<std::string>{"update"}));  // the update ran before the timers
}

TEST_F(SchedulerTest, TimersAddedDuringAFrameStartInTheNextOne) {
    // The update removes itself so that the timer is added just once. That timer has no interval
    // or delay to wait for, so the empty list after the first run shows that it was kept out of
    // the frame that added it.
    m_scheduler->scheduleUpdate(m_owners[0], 0, [&](float) {
        m_scheduler->schedule(note("late"), m_owners[1], "late", 0, 0, 0);
        m_scheduler->unscheduleUpdate(m_owners[0]);
    });
    run(0.25f);
    EXPECT_TRUE(m_fired.empty());
    run(0.25f);
    EXPECT_EQ(m_fired.size(), 1u);
}

TEST_F(SchedulerTest, AnyRefOwnsTimersAndTakesThemAlongWhenItDies) {
    Owner* shortLived = new Owner();
    m_scheduler->schedule(note("gone"), shortLived, "k", 0.25f, Scheduler::kRepeatForever, 0);
    m_scheduler->scheduleUpdate(shortLived, 0, note("gone-update"));
    EXPECT_TRUE(m_scheduler->isScheduled("k", shortLived));
    // The last reference goes and nothing is unscheduled by hand; the timer count must be 0 before
    // another update runs.
    shortLived->release();
    EXPECT_EQ(m_scheduler->timerCount(), 0u);
    run(1.0f);
    EXPECT_TRUE(m_fired.empty());
}

TEST_F(SchedulerTest, PausedOwnersWaitAndResumeWhereTheyWere) {
    m_scheduler->schedule(note("k"), m_owners[0], "k", 1.0f, Scheduler::kRepeatForever, 0);
    run(0.5f);
    m_scheduler->pauseTarget(m_owners[0]);
    m_now = 0;
    run(2.0f);
    EXPECT_TRUE(m_fired.empty());
    // Half of the interval was used up before the pause and the two paused seconds added nothing,
    // so 0.5 remains.
    m_scheduler->resumeTarget(m_owners[0]);
    m_now = 0;
    run(0.5f);
    EXPECT_EQ(m_fired, (std::vector<std::string>{"k@0.50"}));
}

TEST_F(SchedulerTest, WorkFromAnotherThreadRunsOnTheMainThreadAtTheNextUpdate) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i) {
            // i is copied because the loop has moved on by the time the task runs. Both lists are
            // filled by the tasks, thus on the main thread, and need no lock.
            m_scheduler->performInMainThread([&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    worker.join();
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(m_scheduler->hasMainThreadTasks());
    // The outer task queues another while the tasks are being run. The inner one has to wait, so
    // order still holds 50 entries after the first update.
    m_scheduler->performInMainThread(
        [&] { m_scheduler->performInMainThread([&] { order.push_back(99); }); });
    m_scheduler->update(0.016f);
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
    for (const std::thread::id& id : threads) EXPECT_EQ(id, mainThread);
    EXPECT_TRUE(m_scheduler->hasMainThreadTasks());
    m_scheduler->update(0.016f);  // queued from inside a task: the next update
    EXPECT_EQ(order.back(), 99);
    EXPECT_FALSE(m_scheduler->hasMainThreadTasks());
}

TEST_F(SchedulerTest, NodeTimersWaitUntilTheNodeRuns) {
    tv::Node* node = tv::Node::create();
    node->retain();  // not yet in the tree: it would die with the first frame
    int calls = 0;
    node->scheduleOnce([&calls](float) { ++calls; }, "once", 0.5f);
    node->scheduleUpdate([&calls](float) { calls += 10; });
    step(0.5f, 2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(node->isScheduled("once"));
    runScene()->addChild(node);
    step(0.5f);
    // One from the timer and 10 from the update: the time stepped before addChild did not count
    // for either.
    EXPECT_EQ(calls, 11);
    node->unscheduleUpdate();
    step(0.5f);
    EXPECT_EQ(calls, 11);
    node->release();
}

}  // namespace
