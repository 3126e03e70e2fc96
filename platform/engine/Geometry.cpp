/*
 * Implements the rectangle tests and the affine matrix arithmetic. Drawing a rectangle through
 * nested transforms means joining them with concat, then mapping corners with apply, which
 * applyToRect does for all four.
 */
#include "platform/engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace tv {

float Vec2::length() const { return std::sqrt(x * x + y * y); }

bool Rect::containsPoint(const Vec2& point) const {
    // All four edges count as inside, so two rectangles sharing an edge both contain its points.
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    // Negates the four ways to be apart, so rectangles that merely touch intersect.
    return !(maxX() < other.minX() || other.maxX() < minX() || maxY() < other.minY() ||
             other.maxY() < minY());
}

AffineTransform AffineTransform::concat(const AffineTransform& inner) const {
    AffineTransform result;
    result.a = a * inner.a + c * inner.b;
    result.b = b * inner.a + d * inner.b;
    result.c = a * inner.c + c * inner.d;
    result.d = b * inner.c + d * inner.d;
    // The inner offset goes through this matrix too: a move by (10, 0) after a scale by 2 takes
    // (1, 1) to (12, 2).
    result.tx = a * inner.tx + c * inner.ty + tx;
    result.ty = b * inner.tx + d * inner.ty + ty;
    return result;
}

bool AffineTransform::isInvertible() const {
    const float determinant = a * d - b * c;
    // NaN also differs from 0, so finiteness needs its own test.
    return determinant != 0 && std::isfinite(determinant);
}

AffineTransform AffineTransform::inverted() const {
    if (!isInvertible()) return identity();
    const float determinant = a * d - b * c;
    const float inverse = 1.0f / determinant;
    AffineTransform result;
    result.a = d * inverse;
    result.b = -b * inverse;
    result.c = -c * inverse;
    result.d = a * inverse;
    // The offset is undone in inverted space: with a=2, d=4, tx=6, ty=8 and b=c=0 the determinant
    // is 8 and the new offset (-3, -2), which takes (8, 12) back to (1, 1).
    result.tx = (c * ty - d * tx) * inverse;
    result.ty = (b * tx - a * ty) * inverse;
    return result;
}

Vec2 AffineTransform::apply(const Vec2& point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect AffineTransform::applyToRect(const Rect& rect) const {
    // Rotation can make any corner the extreme one: a quarter turn x'=-y, y'=x takes Rect(0, 0, 4,
    // 2) to Rect(-2, 0, 2, 4).
    const Vec2 corners[] = {apply({rect.minX(), rect.minY()}), apply({rect.maxX(), rect.minY()}),
                            apply({rect.minX(), rect.maxY()}), apply({rect.maxX(), rect.maxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace tv
