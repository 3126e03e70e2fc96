#pragma once

#include <vector>

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

using Road = Answer (*)(const RoadCall& call);

// One answered command. Without a road the answer file is the answer; a road builds the answer
// from it (and from `alsoReads`, another answer file it needs) with the server's state.
struct CommandRoute {
    int command = 0;
    const char* fixture = nullptr;  // file name under answers/, without ".json"
    Road road = nullptr;
    const char* alsoReads = nullptr;
};

// Every command the server answers: the subsystems' lists (SubsystemRoutes.h) one after the
// other. Adding a command is one row in its subsystem's list (and its answer file).
class CommandTable {
public:
    static const std::vector<CommandRoute>& routes();
    static const CommandRoute* find(int command);
};

}  // namespace tv::demo
