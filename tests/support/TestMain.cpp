/*
 * Runs the tests with a listener that starts a log capture for each one, turns unannounced
 * warnings and errors into failures and prints the whole log of a failed test.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "support/LogCapture.h"

namespace {

// Gives every test a fresh log capture and fails it on warnings it did not expect.
class LogGuard : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { tvtest::LogCapture::instance().begin(); }

    void OnTestEnd(const testing::TestInfo& info) override {
        tvtest::LogCapture& capture = tvtest::LogCapture::instance();
        // This comes before the Failed() check, so a test that fails only for its log gets that
        // log printed too.
        for (const auto& line : capture.unexpected()) {
            ADD_FAILURE() << "unexpected " << tv::Log::levelName(line.level) << ": " << line.text;
        }
        if (info.result() && info.result()->Failed()) {
            for (const auto& line : capture.lines()) {
                std::fprintf(stderr, "  log[%s] %s\n", tv::Log::levelName(line.level),
                             line.text.c_str());
            }
        }
        capture.end();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // gtest owns the listener from here on. End events reach listeners in reverse order, so this
    // one adds its failures before the default printer writes the result.
    testing::UnitTest::GetInstance()->listeners().Append(new LogGuard);
    return RUN_ALL_TESTS();
}
