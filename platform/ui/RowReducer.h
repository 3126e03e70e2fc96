#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tv {

// Shrinks a picture that arrives row by row, top first, into a smaller one: every output pixel
// is the average of the box of source pixels that falls on it. Only the output and one row of
// sums are held, so a huge source costs no more memory than its reduced form.
class RowReducer {
public:
    // 8-bit channels; the output sides are at most the source's (and at least 1).
    RowReducer(int sourceWidth, int sourceHeight, int outputWidth, int outputHeight, int channels);

    // The next source row: sourceWidth x channels bytes.
    void addRow(const uint8_t* row);
    bool isComplete() const { return m_nextRow >= m_sourceHeight; }
    // The reduced picture once every row was added; rows from the top, tightly packed.
    std::vector<uint8_t> takePixels();

    int outputWidth() const { return m_outputWidth; }
    int outputHeight() const { return m_outputHeight; }

private:
    int outputRowOf(int sourceRow) const;
    void flushRow();

    const int m_sourceWidth;
    const int m_sourceHeight;
    const int m_outputWidth;
    const int m_outputHeight;
    const int m_channels;
    std::vector<int> m_columnOf;          // source column -> output column
    std::vector<uint32_t> m_columnCount;  // source columns per output column
    std::vector<uint64_t> m_sums;         // one output row of channel sums
    uint32_t m_rowsInSums = 0;
    int m_sumsRow = 0;
    int m_nextRow = 0;
    std::vector<uint8_t> m_pixels;
};

}  // namespace tv
