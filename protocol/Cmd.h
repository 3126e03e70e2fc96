#pragma once

#include <span>

// The main commands of the protocol by name. The numbers are the servers'; the list is written
// once, in protocol/CommandList.h, and everything that sends, routes, parses or answers a command
// names it from here.
struct Cmd {
#define TV_COMMAND(name, number) static constexpr int name = number;
#include "protocol/CommandList.h"
#undef TV_COMMAND

    // Every command, in list order.
    static std::span<const int> all();
};
