/*
 * Writes rectangles, single pixels, row spans and discs straight into a pixel buffer, replacing
 * what was there without blending. The disc is built from the span and pixel calls, which do the
 * clipping for it.
 */
#include "wardrobe/HeadClipDrawing.h"

#include <algorithm>
#include <cstddef>

namespace {

// Does no bounds check, so callers must clip x and y first.
void setPixel(uint8_t* buffer, int bw, int x, int y, HeadClipDrawing::Colour colour) {
    uint8_t* pixel =
        buffer + (static_cast<size_t>(y) * static_cast<size_t>(bw) + static_cast<size_t>(x)) * 4;
    pixel[0] = colour.r;
    pixel[1] = colour.g;
    pixel[2] = colour.b;
    pixel[3] = colour.a;
}

}  // namespace

void HeadClipDrawing::DrawRect(int x, int y, int w, int h, uint8_t* buffer, int bw, int bh,
                               Colour colour) {
    if (!buffer) return;
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + w, bw);
    const int bottom = std::min(y + h, bh);
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column) setPixel(buffer, bw, column, row, colour);
}

int HeadClipDrawing::Draw_pixel32(int x, int y, uint8_t* buffer, int bw, int bh, Colour colour) {
    if (!buffer || x < 0 || x >= bw || y < 0 || y >= bh) return -1;
    setPixel(buffer, bw, x, y, colour);
    return 1;
}

int HeadClipDrawing::Draw_line32(int x0, int x1, int y, uint8_t* buffer, int bw, int bh,
                                 Colour colour) {
    if (x0 > x1) std::swap(x0, x1);
    if (!buffer || x1 < 0 || x0 >= bw || y < 0 || y >= bh) return -1;
    // The loop stops before this column, so equal ends set no pixel although the result is still
    // 1.
    const int end = std::min(x1, bw - 1);
    for (int x = std::max(x0, 0); x < end; ++x) setPixel(buffer, bw, x, y, colour);
    return 1;
}

void HeadClipDrawing::Draw_round32(int cx, int cy, int r, uint8_t* buffer, int bw, int bh,
                                   Colour colour) {
    if (r < 0) return;
    // The top and bottom points are set singly because their first span has equal ends and draws
    // nothing; with r = 1 those two rows would otherwise stay empty.
    Draw_pixel32(cx, cy - r, buffer, bw, bh, colour);
    Draw_pixel32(cx, cy + r, buffer, bw, bh, colour);
    int x = r;
    int y = 0;
    // The sign tells whether the next step stays within the circle: below zero x is kept,
    // otherwise it shrinks by one. For r = 2 the value goes from -1 to 2, then x drops to 1 and
    // the loop ends.
    int error = 1 - r;
    while (x >= y) {
        Draw_line32(cx - x, cx + x, cy + y, buffer, bw, bh, colour);
        Draw_line32(cx - x, cx + x, cy - y, buffer, bw, bh, colour);
        // Swapping x and y covers the steep parts of the circle, so the loop can end once y passes
        // x.
        Draw_line32(cx - y, cx + y, cy + x, buffer, bw, bh, colour);
        Draw_line32(cx - y, cx + y, cy - x, buffer, bw, bh, colour);
        ++y;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
}
