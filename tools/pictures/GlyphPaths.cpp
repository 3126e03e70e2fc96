/*
 * Builds circles and rounded rectangles on the caller's cairo path; only the dot also paints, and
 * its fill takes in and clears any path already there.
 */
#include "tools/pictures/GlyphPaths.h"

#include <algorithm>
#include <numbers>

namespace pictures {

namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

void GlyphPaths::circle(cairo_t* cr, double cx, double cy, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
}

void GlyphPaths::dot(cairo_t* cr, double cx, double cy, double radius) {
    circle(cr, cx, cy, radius);
    cairo_fill(cr);
}

void GlyphPaths::roundedRect(cairo_t* cr, double x, double y, double width, double height,
                             double radius) {
    // A 60 by 40 box asked for radius 30 gets 20.
    radius = std::min(radius, std::min(width, height) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kPi / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
    // Cairo joins successive arcs with straight edges; closing adds the top one.
    cairo_close_path(cr);
}

}  // namespace pictures
