#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/ProcessState.h"

namespace tv {
namespace {

std::vector<std::string>& released() {
    static std::vector<std::string> names;
    return names;
}

class ProcessStateTest : public testing::Test {
protected:
    void SetUp() override {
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
    EXPECT_EQ(released(), (std::vector<std::string>{"outer", "late"}));
}

TEST_F(ProcessStateTest, ResetsRunOnEveryReleaseAfterTheSingletons) {
    ProcessState::created("single", [] { released().push_back("single"); });
    ProcessState::addReset("setting", [] { released().push_back("setting"); });
    ProcessState::addReset("setting", [] { released().push_back("twice"); });
    ProcessState::releaseAll();
    ProcessState::releaseAll();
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
