#pragma once

#include <cstdint>

// Drawing on a buffer of RGBA pixels (four bytes a pixel, rows from the top) of bw x bh pixels:
// what the head crop draws its mask and its round picture with. Nothing is drawn outside the
// buffer.
class HeadClipDrawing {
public:
    struct Colour {
        uint8_t r, g, b, a;
    };

    // Fills x to x + w - 1 and y to y + h - 1, clipped to the buffer.
    static void DrawRect(int x, int y, int w, int h, uint8_t* buffer, int bw, int bh,
                         Colour colour);
    // 1 when the pixel lies in the buffer (and is set), else -1.
    static int Draw_pixel32(int x, int y, uint8_t* buffer, int bw, int bh, Colour colour);
    // Row y from the smaller x up to, not including, the larger one (and never the last column);
    // -1 when the span lies wholly outside, else 1.
    static int Draw_line32(int x0, int x1, int y, uint8_t* buffer, int bw, int bh, Colour colour);
    // The disc of radius r around (cx, cy), in spans found by the midpoint circle method.
    static void Draw_round32(int cx, int cy, int r, uint8_t* buffer, int bw, int bh, Colour colour);
};
