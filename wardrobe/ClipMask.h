#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Geometry.h"
#include "wardrobe/MaskRect.h"

// The cut-out mask over a garment photo: RGBA pixels, rows from the top, all zero at first. The
// brush paints discs into it and the colour selection marks pixels; it remembers the rectangle
// it changed since that was last taken, so the screen redraws only what changed.
class ClipMask {
public:
    // Larger masks are refused: the photo layer refuses larger photos too.
    static constexpr uint64_t kMaxPixels = uint64_t{4096} * 4096;

    static constexpr tv::Color4B kSelectionColour{255, 0, 0, 128};
    static constexpr tv::Color4B kPaintColour{255, 255, 255, 128};
    static constexpr tv::Color4B kEraseColour{0, 0, 0, 0};

    // Zero bytes of `width` x `height`; false (and no mask) for an empty or oversized size.
    bool create(int width, int height);
    void release();

    bool isEmpty() const { return m_pixels.empty(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    tv::Color4B pixel(int x, int y) const;
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(m_pixels.data()); }
    uint32_t* row(int y) { return m_pixels.data() + static_cast<size_t>(y) * m_width; }
    const uint32_t* row(int y) const { return m_pixels.data() + static_cast<size_t>(y) * m_width; }

    // The pixel's four bytes; 1 when written, -1 when there is no mask or the pixel lies
    // outside.
    int Draw_pixel32(int x, int y, tv::Color4B colour);
    // Row `y` from x1 to x2 inclusive (in either order), clipped to the mask; 1 when written,
    // -1 when the span lies wholly outside or there is no mask.
    int Draw_line32(int x1, int x2, int y, tv::Color4B colour);
    // A filled disc of radius `r` around (cx, cy), by the integer midpoint circle method; a
    // radius of 0 is the centre pixel alone. -1 when it stopped inside its loop, else 1.
    int Draw_round32(int cx, int cy, int r, tv::Color4B colour);

    // Every pixel of `area` whose alpha is not 0 takes `colour`.
    void recolourPainted(const MaskRect& area, tv::Color4B colour);
    // Records pixels changed by someone writing rows directly.
    void markChanged(const MaskRect& area) { m_changed.add(area); }
    // The pixels changed since the last call, clipped to the mask.
    MaskRect takeChanged();

    static uint32_t pack(tv::Color4B colour);
    static tv::Color4B unpack(uint32_t value);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t> m_pixels;
    MaskRect m_changed;
};
