/*
 * Strokes and fills four small icons with cairo. The draw method picks the painter by glyph and
 * reports whether it had one; the colour and line width are whatever the caller has set. Measures
 * are fractions of the half-side, so an icon scales with its square, while the line width does
 * not. Outlines are stroked before a dot is added, because a dot fills the whole current path.
 */
#include "tools/pictures/ContentGlyphs.h"

#include <numbers>

#include "tools/pictures/GlyphPaths.h"

namespace pictures {

namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

bool ContentGlyphs::draw(cairo_t* cr, Glyph glyph, double cx, double cy, double half) {
    switch (glyph) {
        case Glyph::Lock:
            lock(cr, cx, cy, half);
            return true;
        case Glyph::Question:
            question(cr, cx, cy, half);
            return true;
        case Glyph::More:
            more(cr, cx, cy, half);
            return true;
        case Glyph::Trash:
            trash(cr, cx, cy, half);
            return true;
        // Nothing has been drawn at this point, so the caller can still hand the glyph to another
        // painter.
        default:
            return false;
    }
}

// A shackle over a body with a keyhole.
void ContentGlyphs::lock(cairo_t* cr, double cx, double cy, double half) {
    const double width = half * 1.4;
    const double top = cy - half * 0.1;
    cairo_rectangle(cr, cx - width / 2, top, width, half * 1.05);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    // With y running down, the angles from pi to 2 pi are the upper half circle, ending on the
    // body's top edge.
    cairo_arc(cr, cx, top, half * 0.45, kPi, 2 * kPi);
    cairo_stroke(cr);
    GlyphPaths::dot(cr, cx, top + half * 0.45, half * 0.14);
}

// A hook and a dot.
void ContentGlyphs::question(cairo_t* cr, double cx, double cy, double half) {
    const double radius = half * 0.45;
    const double centre = cy - half * 0.35;
    cairo_new_sub_path(cr);
    // Runs 252 degrees from the left over the top to the lower right, where the line to the stem
    // begins.
    cairo_arc(cr, cx, centre, radius, kPi, kPi * 2.4);
    cairo_line_to(cr, cx, cy + half * 0.35);
    cairo_stroke(cr);
    GlyphPaths::dot(cr, cx, cy + half * 0.8, half * 0.12);
}

// Three dots in a row.
void ContentGlyphs::more(cairo_t* cr, double cx, double cy, double half) {
    for (int i = -1; i <= 1; ++i) GlyphPaths::dot(cr, cx + i * half * 0.7, cy, half * 0.18);
}

// A bin with a lid and two grooves.
void ContentGlyphs::trash(cairo_t* cr, double cx, double cy, double half) {
    const double top = cy - half * 0.55;
    cairo_move_to(cr, cx - half * 0.9, top);
    cairo_line_to(cr, cx + half * 0.9, top);
    cairo_move_to(cr, cx - half * 0.3, top);
    cairo_line_to(cr, cx - half * 0.3, top - half * 0.3);
    cairo_line_to(cr, cx + half * 0.3, top - half * 0.3);
    cairo_line_to(cr, cx + half * 0.3, top);
    cairo_move_to(cr, cx - half * 0.65, top);
    cairo_line_to(cr, cx - half * 0.5, cy + half);
    cairo_line_to(cr, cx + half * 0.5, cy + half);
    cairo_line_to(cr, cx + half * 0.65, top);
    cairo_move_to(cr, cx - half * 0.18, top + half * 0.35);
    cairo_line_to(cr, cx - half * 0.18, cy + half * 0.7);
    cairo_move_to(cr, cx + half * 0.18, top + half * 0.35);
    cairo_line_to(cr, cx + half * 0.18, cy + half * 0.7);
    // One stroke draws the lid, handle, bin and grooves, which are separate sub-paths.
    cairo_stroke(cr);
}

}  // namespace pictures
