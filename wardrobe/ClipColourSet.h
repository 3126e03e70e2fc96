#pragma once

#include <cstdint>
#include <vector>

// A set of RGB colours made of cubes: every colour within a tolerance of a reference colour, in
// each channel on its own. Membership is one table look-up, so a selection pass costs the same
// whatever number of references it has.
class ClipColourSet {
public:
    ClipColourSet();

    // Adds every colour whose channels each differ from (r, g, b) by at most `tolerance`.
    void addCube(uint8_t r, uint8_t g, uint8_t b, int tolerance);
    bool contains(uint8_t r, uint8_t g, uint8_t b) const {
        const uint32_t rg = (uint32_t{r} << 8) | g;
        if (!m_rowUsed[rg]) return false;
        return (m_bits[rg * kWordsPerRow + (b >> 6)] >> (b & 63)) & 1;
    }
    bool isEmpty() const { return m_usedRows.empty(); }
    // Empties the set; only the rows that were used are wiped.
    void clear();

private:
    static constexpr int kWordsPerRow = 4;  // 256 blue values

    // One row of 256 bits per red and green pair, and whether the row holds any.
    std::vector<uint64_t> m_bits;
    std::vector<uint8_t> m_rowUsed;
    std::vector<uint32_t> m_usedRows;
};
