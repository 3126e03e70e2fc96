/*
 * Defines the plain value types for positions, sizes, rectangles, colours and transforms. They own
 * no resources, copy freely and start from usable defaults: zero geometry, opaque white and the
 * identity transform. Rect is built from Vec2 and Size, and AffineTransform maps both points and
 * rectangles.
 */
#pragma once

#include <cstdint>

namespace tv {

struct Vec2 {
    float x = 0;
    float y = 0;

    Vec2() = default;
    Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    Vec2 operator+(const Vec2& other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(const Vec2& other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // Compares floats exactly, so results that differ by rounding are unequal and a NaN equals
    // nothing.
    bool operator==(const Vec2& other) const = default;
    float length() const;
    float distance(const Vec2& other) const { return (*this - other).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    Size() = default;
    Size(float widthValue, float heightValue) : width(widthValue), height(heightValue) {}
    bool operator==(const Size& other) const = default;
};

// Stored as an origin and a size, with the far edges computed on demand: Rect(2, 3, 4, 5) spans x
// 2 to 6 and y 3 to 8. A negative width puts maxX below minX, and containsPoint is then false for
// every point.
struct Rect {
    Vec2 origin;
    Size size;

    Rect() = default;
    Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    bool operator==(const Rect& other) const = default;

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    bool containsPoint(const Vec2& point) const;
    bool intersects(const Rect& other) const;
};

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    bool operator==(const Color3B& other) const = default;
};

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    bool operator==(const Color4B& other) const = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The columns (a, b) and (c, d) are the images of the x and y unit vectors. These defaults are
    // the identity, which is why identity() can return an empty initializer.
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }
    // This transform applied after `inner`: result(p) = this(inner(p)).
    AffineTransform concat(const AffineTransform& inner) const;
    bool isInvertible() const;
    // The identity when the transform is not invertible (check isInvertible first).
    AffineTransform inverted() const;
    Vec2 apply(const Vec2& point) const;
    // Axis-aligned bounds of the transformed rectangle.
    Rect applyToRect(const Rect& rect) const;
    bool operator==(const AffineTransform& other) const = default;
};

}  // namespace tv
