/*
 * Shared helpers for render tests: solid colours and tiny textures to draw, transforms to place
 * them, and ways to read the result back. Reading goes through one function that flips rows, so
 * tests and the ink bounds both work in y-up world coordinates. The fixture at the end empties the
 * autorelease pool after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/Geometry.h"
#include "platform/ui/CairoCanvas.h"
#include "platform/ui/Texture.h"

namespace rendertest {

inline std::string describe(tv::Color4B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ", " + std::to_string(c.a) + ")";
}

// Compares channel by channel, alpha included, and the message names both colours. With the
// default tolerance of 0 the match must be exact; with 1, 127 passes for 128 but 126 does not.
inline testing::AssertionResult pixelNear(tv::Color4B actual, tv::Color4B expected,
                                          int tolerance = 0) {
    const int channels[][2] = {{actual.r, expected.r},
                               {actual.g, expected.g},
                               {actual.b, expected.b},
                               {actual.a, expected.a}};
    for (const auto& channel : channels) {
        if (std::abs(channel[0] - channel[1]) > tolerance) {
            return testing::AssertionFailure() << describe(actual) << " is not "
                                               << describe(expected) << " within " << tolerance;
        }
    }
    return testing::AssertionSuccess();
}

// The pixel whose square starts at world point (x, y); the world is y-up.
inline tv::Color4B at(const tv::CairoCanvas& canvas, int x, int y) {
    // On a canvas 60 high, world y 0 is row 59 and world y 59 is row 0.
    return canvas.pixel(x, canvas.height() - 1 - y);
}

inline tv::AffineTransform translation(float x, float y) {
    tv::AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

inline tv::AffineTransform scaling(float x, float y) {
    tv::AffineTransform t;
    t.a = x;
    t.d = y;
    return t;
}

// Clockwise on screen, as node rotations are.
inline tv::AffineTransform rotation(float degrees) {
    // At 90 degrees b is -1 and c is 1, but a and d are merely close to 0 in float arithmetic, so
    // edges may be off by a tiny fraction.
    const float radians = degrees * 3.14159265f / 180.0f;
    tv::AffineTransform t;
    t.a = std::cos(radians);
    t.b = -std::sin(radians);
    t.c = std::sin(radians);
    t.d = std::cos(radians);
    return t;
}

constexpr tv::Color4B kRed{255, 0, 0, 255};
constexpr tv::Color4B kGreen{0, 255, 0, 255};
constexpr tv::Color4B kBlue{0, 0, 255, 255};
constexpr tv::Color4B kWhite{255, 255, 255, 255};
constexpr tv::Color4B kClear{0, 0, 0, 0};

// Rows from the top: red, green / blue, white.
inline tv::Texture* quadrantTexture() {
    const std::vector<uint8_t> rgba = {255, 0, 0,   255, 0,   255, 0,   255,
                                       0,   0, 255, 255, 255, 255, 255, 255};
    return tv::Texture::createWithRgba(2, 2, rgba.data());
}

inline tv::Texture* solidTexture(int width, int height, tv::Color4B color) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < width * height; ++i)
        rgba.insert(rgba.end(), {color.r, color.g, color.b, color.a});
    return tv::Texture::createWithRgba(width, height, rgba.data());
}

// Bounds of the pixels that differ from `background`, in world coordinates (y-up).
struct InkBox {
    // The start values are reversed so that the first differing pixel sets all four. Both ends are
    // inclusive, hence the + 1 in the sizes: a single pixel is 1 by 1. Check empty() first, as the
    // sizes of an empty box are negative.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool empty() const { return maxX < 0; }
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};

inline InkBox inkBox(const tv::CairoCanvas& canvas, tv::Color4B background) {
    InkBox box;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // The comparison is exact, so even a faint edge pixel counts as ink.
            if (at(canvas, x, y) == background) continue;
            box.minX = std::min(box.minX, x);
            box.maxX = std::max(box.maxX, x);
            box.minY = std::min(box.minY, y);
            box.maxY = std::max(box.maxY, y);
        }
    }
    return box;
}

class RenderTest : public testing::Test {
protected:
    // Autoreleased nodes and textures that nobody else holds are let go here, so they do not pile
    // up from test to test. Fixture members held by RefPtr live on until the fixture itself is
    // destroyed.
    void TearDown() override { tv::AutoreleasePool::instance().drainAll(); }
};

}  // namespace rendertest
