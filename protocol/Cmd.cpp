/*
 * Expands the command list into an array for all() and checks at compile time that its numbers are
 * distinct.
 */
#include "protocol/Cmd.h"

#include <algorithm>
#include <array>

namespace {

constexpr auto kAll = std::to_array<int>({
#define TV_COMMAND(name, number) number,
#include "protocol/CommandList.h"
#undef TV_COMMAND
});

constexpr bool numbersAreDistinct() {
    std::array<int, kAll.size()> sorted = kAll;
    // Sorting puts equal numbers side by side, where adjacent_find sees them.
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

static_assert(numbersAreDistinct(), "a command number is named twice");

}  // namespace

std::span<const int> Cmd::all() { return kAll; }
