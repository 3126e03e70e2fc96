#pragma once

#include <span>

#include "tools/demo-server/CommandTable.h"

namespace tv::demo {

// {"responseCode":1,"responseMsg":""}: a command that is understood, with nothing to tell yet.
inline constexpr const char* kMinimalSuccess = "minimal-success";

// The rows of the command table, one list per subsystem in a file of its own
// (AppShellRoutes.cpp, WardrobeRoutes.cpp, ...): a subsystem adds the commands its screens send
// to its own list. A command belongs to one list only.
std::span<const CommandRoute> appShellRoutes();
std::span<const CommandRoute> wardrobeRoutes();
std::span<const CommandRoute> accountRoutes();
std::span<const CommandRoute> ordersRoutes();
std::span<const CommandRoute> socialRoutes();
std::span<const CommandRoute> businessRoutes();

}  // namespace tv::demo
