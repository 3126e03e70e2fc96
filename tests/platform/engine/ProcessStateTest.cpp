/*
 * Checks how process-wide singletons and settings are torn down. Singletons register a name with a
 * release function, and settings register a reset; releaseAll() runs the first kind youngest
 * first, then the second. The release functions record their names in a shared list, from which
 * the tests read order and count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/Clock.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Ref.h"

namespace tv {
namespace {

// A static inside a function, so that lambdas without captures can reach the list.
std::vector<std::string>& released() {
    static std::vector<std::string> names;
    return names;
}

class ProcessStateTest : public testing::Test {
protected:
    void SetUp() override {
        // Runs before the list is cleared, because a reset added by an earlier test may still
        // write to it.
        ProcessState::releaseAll();
        released().clear();
    }
    void TearDown() override { ProcessState::releaseAll(); }
};

TEST_F(ProcessStateTest, SingletonsGoInTheReverseOrderOfCreationOnce) {
    ProcessState::created("first", [] { released().push_back("first"); });
    ProcessState::created("second", [] { released().push_back("second"); });
    ProcessState::created("third", [] { released().push_back("third"); });
    // Released by hand and made anew: it is now the youngest.
    ProcessState::created("first", [] { released().push_back("first"); });
    // Registering a known name again moves it to the end instead of listing it twice, so "first"
    // is now released before the others.
    EXPECT_EQ(ProcessState::liveNames(), (std::vector<std::string>{"second", "third", "first"}));

    ProcessState::releaseAll();
    EXPECT_EQ(released(), (std::vector<std::string>{"first", "third", "second"}));
    EXPECT_TRUE(ProcessState::liveNames().empty());
    ProcessState::releaseAll();
    EXPECT_EQ(released().size(), 3u) << "nothing is released twice";
}

// A singleton whose release makes another (a manager that reaches a second one on its way out).
TEST_F(ProcessStateTest, ASingletonMadeDuringTheReleaseIsReleasedToo) {
    ProcessState::created("outer", [] {
        released().push_back("outer");
        ProcessState::created("late", [] { released().push_back("late"); });
    });
    ProcessState::releaseAll();
    // The release goes on until nothing is registered, so a singleton that appears halfway is not
    // left over.
    EXPECT_EQ(released(), (std::vector<std::string>{"outer", "late"}));
}

// A manager that takes its node off a parent at shutdown hands the parent's reference to the
// pool; no frame drains it any more, so the release does.
TEST_F(ProcessStateTest, WhatAReleaseAutoreleasesIsFreedBeforeTheOlderSingletonsGo) {
    static Ref* handedOver = nullptr;
    static bool freedBeforeOlder = false;
    static bool freed = false;
    // The variables are static so that the lambdas need no captures; they must be reset here
    // because they outlive a run of the test.
    freedBeforeOlder = freed = false;
    Ref::setDestructionHook([](Ref* object) {
        if (object == handedOver) freed = true;
    });
    // Registered first and so released last, it notes whether the manager's object was already
    // gone by then.
    ProcessState::created("older", [] { freedBeforeOlder = freed; });
    ProcessState::created("manager", [] {
        handedOver = new Ref();
        // Hands the sole reference to the pool, so the object dies when the pool is drained and
        // not when the manager's release returns.
        handedOver->autorelease();
    });
    ProcessState::releaseAll();
    // The hook is process-wide and must not stay active for later tests.
    Ref::setDestructionHook({});
    EXPECT_TRUE(freed);
    EXPECT_TRUE(freedBeforeOlder);
    EXPECT_FALSE(AutoreleasePool::instance().contains(handedOver));
    handedOver = nullptr;
}

TEST_F(ProcessStateTest, ResetsRunOnEveryReleaseAfterTheSingletons) {
    ProcessState::created("single", [] { released().push_back("single"); });
    ProcessState::addReset("setting", [] { released().push_back("setting"); });
    ProcessState::addReset("setting", [] { released().push_back("twice"); });
    ProcessState::releaseAll();
    ProcessState::releaseAll();
    // The singleton goes once, while the reset runs at both releases. The second reset under the
    // same name was ignored, so "twice" does not appear.
    EXPECT_EQ(released(), (std::vector<std::string>{"single", "setting", "setting"}));
}

TEST_F(ProcessStateTest, TheClockSourceOfATestIsPutBack) {
    Clock::setSource([] { return int64_t{1500}; });
    ASSERT_EQ(Clock::nowMilliseconds(), 1500);
    ProcessState::releaseAll();
    EXPECT_GT(Clock::nowMilliseconds(), 1500) << "the wall clock again";
}

}  // namespace
}  // namespace tv
