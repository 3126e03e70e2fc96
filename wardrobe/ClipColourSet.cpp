/*
 * Keeps one bit for each of the 256 * 256 * 256 colours, in rows of blue bits indexed by red and
 * green. m_rowUsed and m_usedRows record which rows hold bits, so that clear can skip the rest.
 */
#include "wardrobe/ClipColourSet.h"

#include <algorithm>

namespace {

// 65536 rows of four 64-bit words make 2 MiB, allocated once by the constructor.
constexpr int kRows = 256 * 256;

}  // namespace

ClipColourSet::ClipColourSet()
    : m_bits(static_cast<size_t>(kRows) * kWordsPerRow, 0), m_rowUsed(kRows, 0) {}

void ClipColourSet::addCube(uint8_t r, uint8_t g, uint8_t b, int tolerance) {
    if (tolerance < 0) return;
    const int blueLow = std::max(0, b - tolerance);
    const int blueHigh = std::min(255, b + tolerance);
    uint64_t rowBits[kWordsPerRow] = {};
    // The blue range is the same for every row of the cube, so its bits are built once. Blue 70 is
    // bit 6 of word 1.
    for (int blue = blueLow; blue <= blueHigh; ++blue)
        rowBits[blue >> 6] |= uint64_t{1} << (blue & 63);
    const int redHigh = std::min(255, r + tolerance);
    const int greenHigh = std::min(255, g + tolerance);
    for (int red = std::max(0, r - tolerance); red <= redHigh; ++red) {
        for (int green = std::max(0, g - tolerance); green <= greenHigh; ++green) {
            const uint32_t rg = (static_cast<uint32_t>(red) << 8) | static_cast<uint32_t>(green);
            // The flag keeps each row in m_usedRows once, however many cubes overlap on it.
            if (!m_rowUsed[rg]) {
                m_rowUsed[rg] = 1;
                m_usedRows.push_back(rg);
            }
            uint64_t* words = &m_bits[static_cast<size_t>(rg) * kWordsPerRow];
            for (int w = 0; w < kWordsPerRow; ++w) words[w] |= rowBits[w];
        }
    }
}

void ClipColourSet::clear() {
    for (uint32_t rg : m_usedRows) {
        m_rowUsed[rg] = 0;
        std::fill_n(&m_bits[static_cast<size_t>(rg) * kWordsPerRow], kWordsPerRow, 0);
    }
    m_usedRows.clear();
}
