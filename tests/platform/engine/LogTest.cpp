/*
 * Checks that log lines are formatted without truncation, that an announced warning is tolerated,
 * and that the clock can be replaced.
 */
#include <gtest/gtest.h>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "support/LogCapture.h"

TEST(Log, FormatsLongLinesWhole) {
    const std::string body(5000, 'x');
    // The result has to pass 5000 characters, which a short fixed buffer would cut.
    tv::Log::info("cmd:%d----->%s", 139, body.c_str());
    ASSERT_EQ(tvtest::LogCapture::instance().lines().size(), 1u);
    EXPECT_EQ(tvtest::LogCapture::instance().lines()[0].text, "cmd:139----->" + body);
}

TEST(Log, ExpectedWarningDoesNotFailTheTest) {
    tvtest::expectLog("missing widget");
    tv::Log::warning("missing widget %s", "Btn_back");
    EXPECT_TRUE(tvtest::logContains("Btn_back"));
}

TEST(Clock, InjectedSourceReplacesWallClock) {
    tv::Clock::setSource([] { return int64_t{1500}; });
    EXPECT_EQ(tv::Clock::nowMilliseconds(), 1500);
    EXPECT_DOUBLE_EQ(tv::Clock::nowSeconds(), 1.5);
    // An empty source brings back the wall clock; the source is process-wide and would otherwise
    // leak into later tests.
    tv::Clock::setSource({});
    EXPECT_GT(tv::Clock::nowMilliseconds(), int64_t{1700000000000});
}
