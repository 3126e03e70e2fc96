#include "platform/engine/Geometry.h"

#include <cmath>

namespace tv {

float Vec2::length() const { return std::sqrt(x * x + y * y); }

bool Rect::containsPoint(const Vec2& point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    return !(maxX() < other.minX() || other.maxX() < minX() || maxY() < other.minY() ||
             other.maxY() < minY());
}

AffineTransform AffineTransform::concat(const AffineTransform& inner) const {
    AffineTransform result;
    result.a = a * inner.a + c * inner.b;
    result.b = b * inner.a + d * inner.b;
    result.c = a * inner.c + c * inner.d;
    result.d = b * inner.c + d * inner.d;
    result.tx = a * inner.tx + c * inner.ty + tx;
    result.ty = b * inner.tx + d * inner.ty + ty;
    return result;
}

AffineTransform AffineTransform::inverted() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) return identity();
    const float inverse = 1.0f / determinant;
    AffineTransform result;
    result.a = d * inverse;
    result.b = -b * inverse;
    result.c = -c * inverse;
    result.d = a * inverse;
    result.tx = (c * ty - d * tx) * inverse;
    result.ty = (b * tx - a * ty) * inverse;
    return result;
}

Vec2 AffineTransform::apply(const Vec2& point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

}  // namespace tv
