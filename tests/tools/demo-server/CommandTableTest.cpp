#include <gtest/gtest.h>

#include <map>

#include "protocol/Cmd.h"
#include "tools/demo-server/CommandTable.h"
#include "tools/demo-server/SubsystemRoutes.h"

namespace {

// Two subsystems adding a row for one command would leave the second row dead: find() answers
// with the first.
TEST(CommandTableTest, EachCommandHasOneRowAcrossTheSubsystemLists) {
    std::map<int, int> rows;
    for (const tv::demo::CommandRoute& route : tv::demo::CommandTable::routes()) {
        EXPECT_NE(route.fixture, nullptr) << route.command;
        ++rows[route.command];
    }
    for (const auto& [command, count] : rows) EXPECT_EQ(count, 1) << "command " << command;
    EXPECT_EQ(tv::demo::CommandTable::find(Cmd::kFanShows)->fixture, std::string("220-fan-shows"));
    EXPECT_EQ(tv::demo::CommandTable::find(-5), nullptr);
}

}  // namespace
