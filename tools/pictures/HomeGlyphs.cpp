#include "tools/pictures/HomeGlyphs.h"

#include <cmath>
#include <numbers>

namespace pictures {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kPetals = 5;

}  // namespace

bool HomeGlyphs::draw(cairo_t* cr, Glyph glyph, double cx, double cy, double half) {
    switch (glyph) {
        case Glyph::Flower:
            flower(cr, cx, cy, half);
            return true;
        case Glyph::Search:
            search(cr, cx, cy, half);
            return true;
        default:
            return false;
    }
}

// Five round petals around a hole punched out of the middle, so the flower reads on any
// background.
void HomeGlyphs::flower(cairo_t* cr, double cx, double cy, double half) {
    const double petal = half * 0.42;
    const double reach = half - petal;
    for (int i = 0; i < kPetals; ++i) {
        const double angle = -kPi / 2 + 2 * kPi * i / kPetals;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + reach * std::cos(angle), cy + reach * std::sin(angle), petal, 0,
                  2 * kPi);
    }
    cairo_fill(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, cx, cy, half * 0.2, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A lens up and to the left with its handle running down to the right.
void HomeGlyphs::search(cairo_t* cr, double cx, double cy, double half) {
    const double radius = half * 0.58;
    const double lensX = cx - half * 0.2;
    const double lensY = cy - half * 0.2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, lensX, lensY, radius, 0, 2 * kPi);
    const double edge = radius * std::numbers::sqrt2 / 2;
    cairo_move_to(cr, lensX + edge, lensY + edge);
    cairo_line_to(cr, cx + half * 0.9, cy + half * 0.9);
    cairo_stroke(cr);
}

}  // namespace pictures
