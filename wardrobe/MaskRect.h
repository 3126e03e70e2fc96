/*
 * Grows a bounding box over the rectangles added to it; both edges count, so left 2 and right 5
 * make a width of 4.
 */
#pragma once

#include <algorithm>

// A rectangle of mask pixels, both corners inclusive; empty until something is added.
struct MaskRect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    static MaskRect of(int left, int top, int right, int bottom) {
        return {left, top, right, bottom};
    }

    bool isEmpty() const { return right < left || bottom < top; }
    int width() const { return isEmpty() ? 0 : right - left + 1; }
    int height() const { return isEmpty() ? 0 : bottom - top + 1; }

    void add(const MaskRect& other) {
        if (other.isEmpty()) return;
        // An empty box is replaced, not merged, since its left and top of 0 would otherwise win
        // every minimum.
        if (isEmpty()) {
            *this = other;
            return;
        }
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }

    bool operator==(const MaskRect& other) const = default;
};
