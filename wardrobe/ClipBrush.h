#pragma once

#include <vector>

#include "wardrobe/MaskRect.h"
#include "wardrobe/PointColor.h"

class ClipMask;

// Paints the discs of a brush stroke into the mask, white with the pen and clear with the
// eraser, and keeps the pen's samples for the colour selection: the first pen disc of the
// process and every sixth after it add their centre (a process-wide count, kept across strokes
// and screens).
class ClipBrush {
public:
    enum Mode { kEraser = 1, kPen = 2 };

    // Pen discs between two samples.
    static constexpr int kSampleGap = 5;
    // Discs along a move, per step radius of its length.
    static constexpr float kDiscsPerRadius = 5.0f;

    // One disc of radius `r` at (cx, cy).
    void disc(ClipMask& mask, int cx, int cy, int r, Mode mode);
    // One move of the finger from `from` to `to` (mask pixels): a disc at `to`, and when the
    // move is long against `stepRadius`, discs along the way back to `from`. A step radius
    // that is not above 0 paints the disc at `to` alone.
    void stroke(ClipMask& mask, PointColor from, PointColor to, int discRadius, float stepRadius,
                Mode mode);

    const std::vector<PointColor>& samples() const { return m_samples; }
    std::vector<PointColor> takeSamples();
    // The pixels painted since the last call.
    MaskRect takePainted();

    // What the process-wide count holds now.
    static int sampleCountdown();

private:
    static int& countdown();

    std::vector<PointColor> m_samples;
    MaskRect m_painted;
};
