/*
 * Holds the mask as one 32-bit value per pixel and offers clipped drawing on it. The Draw_ methods
 * and recolourPainted add what they touch to m_changed, while code that writes through row() must
 * call markChanged itself. takeChanged hands that rectangle over and empties it.
 */
#include "wardrobe/ClipMask.h"

#include <algorithm>
#include <cstring>
#include <utility>

bool ClipMask::create(int width, int height) {
    // Released first, so a refused size leaves an empty mask and not the previous one.
    release();
    if (width <= 0 || height <= 0) return false;
    // Multiplied in 64 bits, since a large width and height could overflow an int. Exactly 4096 x
    // 4096 is still accepted.
    if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMaxPixels) return false;
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    return true;
}

void ClipMask::release() {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<uint32_t>().swap(m_pixels);
    m_width = 0;
    m_height = 0;
    m_changed = MaskRect();
}

// Copying the bytes keeps the order r, g, b, a in memory on any byte order, which is what readers
// of bytes() rely on.
uint32_t ClipMask::pack(tv::Color4B colour) {
    const uint8_t bytes[4] = {colour.r, colour.g, colour.b, colour.a};
    uint32_t value = 0;
    std::memcpy(&value, bytes, sizeof(value));
    return value;
}

tv::Color4B ClipMask::unpack(uint32_t value) {
    uint8_t bytes[4];
    std::memcpy(bytes, &value, sizeof(value));
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

tv::Color4B ClipMask::pixel(int x, int y) const {
    if (!contains(x, y)) return kEraseColour;
    return unpack(row(y)[x]);
}

int ClipMask::Draw_pixel32(int x, int y, tv::Color4B colour) {
    if (isEmpty() || !contains(x, y)) return -1;
    row(y)[x] = pack(colour);
    m_changed.add(MaskRect::of(x, y, x, y));
    return 1;
}

int ClipMask::Draw_line32(int x1, int x2, int y, tv::Color4B colour) {
    if (x2 < x1) std::swap(x1, x2);
    if (isEmpty() || x2 < 0 || x1 >= m_width || y < 0 || y >= m_height) return -1;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, m_width - 1);
    uint32_t* pixels = row(y);
    // x2 is inclusive and std::fill stops before its end, hence the + 1.
    std::fill(pixels + x1, pixels + x2 + 1, pack(colour));
    m_changed.add(MaskRect::of(x1, y, x2, y));
    return 1;
}

// `i` counts rows out from the centre while `r` shrinks to the half width there. Radius 3 draws
// half width 3 on rows -1 to 1, then r falls to 2, meets i and draws half width 2 on rows -2 and
// 2; rows -3 and 3 have their single pixels from the start. Any radius of 1 or more ends with -1,
// so that value doesn't mean the disc failed.
int ClipMask::Draw_round32(int cx, int cy, int r, tv::Color4B colour) {
    Draw_pixel32(cx, cy - r, colour);
    Draw_pixel32(cx, cy + r, colour);
    Draw_line32(cx - r, cx + r, cy, colour);
    int d = 1 - r;
    int e = 5 - 2 * r;
    for (int i = 1; i <= r; ++i) {
        if (d < 0) {
            d += 2 * i + 1;
            e += 2;
            if (r <= i) return -1;
            Draw_line32(cx - r, cx + r, cy - i, colour);
            Draw_line32(cx - r, cx + r, cy + i, colour);
            continue;
        }
        r -= 1;
        d += e;
        e += 4;
        if (r < i) return -1;
        if (r == i) {
            Draw_line32(cx - r, cx + r, cy - r, colour);
            Draw_line32(cx - r, cx + r, cy + r, colour);
            return -1;
        }
        Draw_line32(cx - i, cx + i, cy - r, colour);
        Draw_line32(cx - i, cx + i, cy + r, colour);
        Draw_line32(cx - r, cx + r, cy - i, colour);
        Draw_line32(cx - r, cx + r, cy + i, colour);
    }
    return 1;
}

void ClipMask::recolourPainted(const MaskRect& area, tv::Color4B colour) {
    if (isEmpty() || area.isEmpty()) return;
    const int left = std::max(area.left, 0);
    const int right = std::min(area.right, m_width - 1);
    const int top = std::max(area.top, 0);
    const int bottom = std::min(area.bottom, m_height - 1);
    if (left > right || top > bottom) return;
    const uint32_t value = pack(colour);
    // Packed like the pixels, so the test finds the alpha byte on any byte order.
    const uint32_t alphaMask = pack({0, 0, 0, 255});
    for (int y = top; y <= bottom; ++y) {
        uint32_t* pixels = row(y);
        for (int x = left; x <= right; ++x) {
            if (pixels[x] & alphaMask) pixels[x] = value;
        }
    }
    // The whole clipped area is recorded, including pixels that kept their value.
    m_changed.add(MaskRect::of(left, top, right, bottom));
}

MaskRect ClipMask::takeChanged() {
    MaskRect changed = m_changed;
    m_changed = MaskRect();
    return changed;
}
