/*
 * Gives argument lists to the demo server's option parser and checks the values read, the defaults
 * and the error text a refusal must leave.
 */
#include <gtest/gtest.h>

#include "tools/demo-server/DemoCommandLine.h"

namespace demotest {
namespace {

using tv::demo::DemoCommandLine;

TEST(DemoCommandLine, ReadsItsOptions) {
    DemoCommandLine line;
    ASSERT_TRUE(line.parse({"--port", "8081", "--fixtures", "/tmp/f", "--print-urls"}))
        << line.error();
    EXPECT_EQ(8081, line.port());
    EXPECT_EQ("/tmp/f", line.fixtureFolder());
    EXPECT_TRUE(line.printUrls());
    DemoCommandLine defaults;
    ASSERT_TRUE(defaults.parse({}));
    EXPECT_EQ(0, defaults.port());
    EXPECT_FALSE(defaults.printUrls());
}

TEST(DemoCommandLine, RefusesBadOptions) {
    // 70000 is above 65535, the highest port number; "--port" and "--fixtures" on their own lack
    // the value that has to follow them.
    const std::vector<std::vector<std::string>> rows = {
        {"--port"},       {"--port", "x"}, {"--port", "70000"},
        {"--port", "-1"}, {"--fixtures"},  {"--verbose"},
    };
    for (const auto& row : rows) {
        DemoCommandLine line;
        EXPECT_FALSE(line.parse(row)) << row[0];
        EXPECT_FALSE(line.error().empty());
    }
}

}  // namespace
}  // namespace demotest
