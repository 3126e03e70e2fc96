/*
 * Turns finger moves into rows of discs on the mask and gathers two things for the step after the
 * stroke: pen sample points and the rectangle painted. Both pile up over several strokes until
 * takeSamples and takePainted hand them over and start afresh.
 */
#include "wardrobe/ClipBrush.h"

#include <cmath>
#include <utility>

#include "platform/engine/ProcessState.h"
#include "wardrobe/ClipMask.h"

int& ClipBrush::countdown() {
    static int value = [] {
        // A fresh process starts from 0; the test runs each start as one.
        tv::ProcessState::addReset("ClipBrush::countdown", [] { countdown() = 0; });
        return 0;
    }();
    return value;
}

int ClipBrush::sampleCountdown() { return countdown(); }

void ClipBrush::disc(ClipMask& mask, int cx, int cy, int r, Mode mode) {
    if (mode == kPen) {
        int& left = countdown();
        // From 0 the first disc gives -1 and samples; the count is then 5, five discs bring it to
        // 0 and the sixth samples again. A centre outside the mask uses up its turn without adding
        // a sample.
        if (--left < 0) {
            if (mask.contains(cx, cy)) m_samples.push_back({cx, cy});
            left = kSampleGap;
        }
    }
    const tv::Color4B colour = mode == kPen ? ClipMask::kPaintColour : ClipMask::kEraseColour;
    mask.Draw_round32(cx, cy, r, colour);
    if (r < 0) return;
    m_painted.add(MaskRect::of(cx - r, cy - r, cx + r, cy + r));
}

void ClipBrush::stroke(ClipMask& mask, PointColor from, PointColor to, int discRadius,
                       float stepRadius, Mode mode) {
    disc(mask, to.x, to.y, discRadius, mode);
    if (!(stepRadius > 0)) return;
    const float dx = static_cast<float>(from.x - to.x);
    const float dy = static_cast<float>(from.y - to.y);
    // A move of 40 pixels with a step radius of 10 gives 40 * 5 / 10 = 20 discs, 2 pixels apart.
    const int steps = static_cast<int>(std::sqrt(dx * dx + dy * dy) * kDiscsPerRadius / stepRadius);
    if (steps <= 1) return;
    // t runs from 0 up to but not including 1, so `from` itself gets no disc.
    for (int i = 0; i < steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        disc(mask, static_cast<int>(to.x + dx * t), static_cast<int>(to.y + dy * t), discRadius,
             mode);
    }
}

std::vector<PointColor> ClipBrush::takeSamples() { return std::exchange(m_samples, {}); }

MaskRect ClipBrush::takePainted() { return std::exchange(m_painted, MaskRect()); }
