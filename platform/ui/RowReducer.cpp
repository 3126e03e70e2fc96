/*
 * Averages incoming rows box by box into a smaller picture. The constructor maps source columns to
 * output columns; addRow() adds each row into one line of sums, and flushRow() turns that line
 * into output pixels when the next output row starts or the source ends. takePixels() belongs
 * after the last row.
 */
#include "platform/ui/RowReducer.h"

#include <algorithm>
#include <utility>

namespace tv {

RowReducer::RowReducer(int sourceWidth, int sourceHeight, int outputWidth, int outputHeight,
                       int channels)
    : m_sourceWidth(std::max(1, sourceWidth)),
      m_sourceHeight(std::max(1, sourceHeight)),
      m_outputWidth(std::clamp(outputWidth, 1, m_sourceWidth)),
      m_outputHeight(std::clamp(outputHeight, 1, m_sourceHeight)),
      m_channels(channels),
      m_columnOf(size_t(m_sourceWidth)),
      m_columnCount(size_t(m_outputWidth), 0),
      m_sums(size_t(m_outputWidth) * size_t(channels), 0),
      m_pixels(size_t(m_outputWidth) * size_t(m_outputHeight) * size_t(channels), 0) {
    for (int x = 0; x < m_sourceWidth; ++x) {
        // With 5 source and 2 output columns, x maps to 0, 0, 0, 1, 1, so the counts are 3 and 2.
        // As the output is never wider than the source, no count stays 0 to divide by later.
        const int column = int(int64_t(x) * m_outputWidth / m_sourceWidth);
        m_columnOf[size_t(x)] = column;
        ++m_columnCount[size_t(column)];
    }
}

int RowReducer::outputRowOf(int sourceRow) const {
    return int(int64_t(sourceRow) * m_outputHeight / m_sourceHeight);
}

void RowReducer::addRow(const uint8_t* row) {
    if (isComplete()) return;
    const int target = outputRowOf(m_nextRow);
    if (target != m_sumsRow && m_rowsInSums > 0) flushRow();
    m_sumsRow = target;
    const size_t channels = size_t(m_channels);
    for (int x = 0; x < m_sourceWidth; ++x) {
        uint64_t* sum = &m_sums[size_t(m_columnOf[size_t(x)]) * channels];
        const uint8_t* pixel = row + size_t(x) * channels;
        for (size_t c = 0; c < channels; ++c) sum[c] += pixel[c];
    }
    ++m_rowsInSums;
    ++m_nextRow;
    // No further row will come to trigger the last flush.
    if (isComplete()) flushRow();
}

void RowReducer::flushRow() {
    const size_t channels = size_t(m_channels);
    uint8_t* out = &m_pixels[size_t(m_sumsRow) * size_t(m_outputWidth) * channels];
    for (size_t column = 0; column < size_t(m_outputWidth); ++column) {
        const uint64_t count = uint64_t(m_columnCount[column]) * m_rowsInSums;
        for (size_t c = 0; c < channels; ++c) {
            uint64_t& sum = m_sums[column * channels + c];
            // Adding half the count rounds to nearest: sum 7 over 2 pixels gives (7 + 1) / 2 = 4.
            out[column * channels + c] = uint8_t((sum + count / 2) / count);
            sum = 0;
        }
    }
    m_rowsInSums = 0;
}

std::vector<uint8_t> RowReducer::takePixels() { return std::move(m_pixels); }

}  // namespace tv
