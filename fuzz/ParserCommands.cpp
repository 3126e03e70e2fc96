/*
 * Finds out which command pairs the parsers accept and maps arbitrary numbers onto one of them.
 * probe offers the pairs to doRes and keeps those with a non-zero result; nearest searches that
 * list, so inputs reach a parser whatever numbers they carry.
 */
#include "fuzz/ParserCommands.h"

#include <algorithm>
#include <climits>
#include <tuple>

#include "protocol/Cmd.h"
#include "protocol/DataHandler.h"

namespace tvfuzz {
namespace {

bool before(const ParserCommands::Claim& a, const ParserCommands::Claim& b) {
    return std::tie(a.mainCMD, a.subCMD) < std::tie(b.mainCMD, b.subCMD);
}

}  // namespace

std::vector<ParserCommands::Claim> ParserCommands::probe(DataHandler& dispatcher) {
    std::vector<Claim> claims;
    std::vector<char> empty;
    for (const int mainCMD : Cmd::all()) {
        for (int subCMD = 0; subCMD < kSubEnd; ++subCMD) {
            if (dispatcher.doRes(mainCMD, subCMD, &empty, "") != 0)
                claims.push_back({mainCMD, subCMD});
        }
    }
    // Both binary searches in nearest rely on this order.
    std::sort(claims.begin(), claims.end(), before);
    return claims;
}

ParserCommands::Claim ParserCommands::nearest(const std::vector<Claim>& claims, int mainCMD,
                                              int subCMD) {
    // INT_MIN sorts before any real sub-command, so this lands on the command's first claim, or on
    // the next higher command.
    const auto first =
        std::lower_bound(claims.begin(), claims.end(), Claim{mainCMD, INT_MIN}, before);
    // With claims (5,1), (5,3), (9,0): (5,3) gives itself, (5,2) gives (5,1), (7,0) gives (9,0),
    // and (10,0) wraps to (5,1).
    if (first == claims.end()) return claims.front();
    if (first->mainCMD != mainCMD) return *first;
    const auto exact = std::lower_bound(first, claims.end(), Claim{mainCMD, subCMD}, before);
    const bool found =
        exact != claims.end() && exact->mainCMD == mainCMD && exact->subCMD == subCMD;
    return found ? *exact : *first;
}

}  // namespace tvfuzz
