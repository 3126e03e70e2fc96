/*
 * Checks 2D affine transforms with small hand-computed cases: composition order, inversion, and
 * the bounds of a transformed rectangle.
 */
#include <gtest/gtest.h>

#include "platform/engine/Geometry.h"

namespace {

using tv::AffineTransform;
using tv::Rect;
using tv::Vec2;

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// Fills the matrix so that x' = a*x + c*y + tx and y' = b*x + d*y + ty.
AffineTransform make(float a, float b, float c, float d, float tx, float ty) {
    AffineTransform t;
    t.a = a;
    t.b = b;
    t.c = c;
    t.d = d;
    t.tx = tx;
    t.ty = ty;
    return t;
}

TEST(AffineTransformTest, ConcatAppliesTheInnerTransformFirst) {
    const AffineTransform scale = make(2, 0, 0, 3, 0, 0);
    const AffineTransform shift = make(1, 0, 0, 1, 10, 20);
    // The argument acts first: (1, 1) scales to (2, 3), then shifts to (12, 23). The other way
    // round it shifts to (11, 21), then scales to (22, 63).
    expectNear(shift.concat(scale).apply({1, 1}), {12, 23});
    expectNear(scale.concat(shift).apply({1, 1}), {22, 63});
}

TEST(AffineTransformTest, InverseUndoesAShearedScaledRotatedTransform) {
    const AffineTransform t = make(1.5f, -0.5f, 0.25f, 2.0f, 7, -3);
    ASSERT_TRUE(t.isInvertible());
    const Vec2 point(3.5f, -8.25f);
    expectNear(t.inverted().apply(t.apply(point)), point);
    const AffineTransform identity = t.concat(t.inverted());
    expectNear(identity.apply({5, 6}), {5, 6});
}

TEST(AffineTransformTest, SingularTransformIsReportedAsNotInvertible) {
    // The determinant 2*0 - 0*0 is 0. Callers get the identity as inverse, so they must ask
    // isInvertible() to notice.
    const AffineTransform flat = make(2, 0, 0, 0, 1, 1);
    EXPECT_FALSE(flat.isInvertible());
    EXPECT_EQ(flat.inverted(), AffineTransform::identity());
}

TEST(AffineTransformTest, RectBoundsCoverEveryTransformedCorner) {
    // 90 degrees: (x, y) -> (-y, x), then shifted.
    const AffineTransform turn = make(0, 1, -1, 0, 100, 0);
    // The corners land on x = 80 or 100 and y = 0 or 10, so width and height swap.
    const Rect bounds = turn.applyToRect(Rect(0, 0, 10, 20));
    EXPECT_EQ(bounds, Rect(80, 0, 20, 10));
}

}  // namespace
