#pragma once

#include <vector>

class DataHandler;

namespace tvfuzz {

// The (command, sub-command) pairs the registered parsers claim. Found by offering every named
// command with an empty body to the dispatcher (a parser claims by command and sub-command
// alone), so a parser added to the registration table is fuzzed without a change here.
class ParserCommands {
public:
    struct Claim {
        int mainCMD = 0;
        int subCMD = 0;
    };

    // Every command of the command list is offered with each sub-command below kSubEnd.
    static constexpr int kSubEnd = 32;

    // Sorted by command, then sub-command.
    static std::vector<Claim> probe(DataHandler& dispatcher);
    // The claimed pair (mainCMD, subCMD) itself; else the command's first claimed pair when it is
    // claimed; else the first claimed pair after it, wrapping. `claims` is non-empty.
    static Claim nearest(const std::vector<Claim>& claims, int mainCMD, int subCMD);
};

}  // namespace tvfuzz
