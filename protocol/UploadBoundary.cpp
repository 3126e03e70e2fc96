/*
 * Picks a decimal number as a boundary that occurs in none of the given parts, first by random
 * draws and then by walking the range.
 */
#include "protocol/UploadBoundary.h"

#include <random>

namespace {

// Random candidates tried before the range is walked from the last one.
constexpr int kDraws = 16;

}  // namespace

std::string UploadBoundary::choose(std::initializer_list<std::string_view> parts) {
    return choose(parts, &drawn);
}

std::string UploadBoundary::choose(std::initializer_list<std::string_view> parts,
                                   const Source& source) {
    unsigned candidate = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        candidate = source() % kRange;
        const std::string boundary = std::to_string(candidate);
        if (fits(boundary, parts)) return boundary;
    }
    // Visits each other value once: in a range of 10, from 8 it tries 9, 0, 1 and on to 7.
    for (unsigned step = 1; step < kRange; ++step) {
        const std::string boundary = std::to_string((candidate + step) % kRange);
        if (fits(boundary, parts)) return boundary;
    }
    // Empty means that no value in the range fits, so callers must check for it.
    return {};
}

bool UploadBoundary::fits(const std::string& boundary,
                          std::initializer_list<std::string_view> parts) {
    // A longer number also blocks its prefix: "--123" in a part rules out 12.
    const std::string line = "--" + boundary;
    for (const std::string_view part : parts) {
        if (part.find(line) != std::string_view::npos) return false;
    }
    return true;
}

unsigned UploadBoundary::drawn() {
    static std::mt19937 generator{std::random_device{}()};
    return static_cast<unsigned>(generator());
}
