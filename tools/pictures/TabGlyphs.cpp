/*
 * Turns a tab icon's enum value into cairo drawing. draw() picks the method, which builds its
 * outline from offsets that are fractions of `half`, so an icon scales with its square, while the
 * line width stays as the caller set it. Smaller y is higher on the picture. The icon methods end
 * in a stroke or fill, which empties the path for whatever is drawn next.
 */
#include "tools/pictures/TabGlyphs.h"

#include <numbers>

#include "tools/pictures/GlyphPaths.h"

namespace pictures {

namespace {

constexpr double kPi = std::numbers::pi;

// Head and shoulders.
void personPath(cairo_t* cr, double cx, double cy, double half) {
    GlyphPaths::circle(cr, cx, cy - half * 0.42, half * 0.36);
    // Without a new sub-path cairo_arc would draw a line from the current point to the shoulders.
    cairo_new_sub_path(cr);
    // The angles run over the top of the circle, through 1.5 pi, so only the upper arc shows. Its
    // highest point is 0.13 `half` below the centre, clear of the head, which ends 0.06 above it.
    cairo_arc(cr, cx, cy + half * 0.95, half * 0.82, kPi * 1.08, kPi * 1.92);
}

}  // namespace

// A false return leaves the context untouched, so the caller can still try the glyph elsewhere.
bool TabGlyphs::draw(cairo_t* cr, Glyph glyph, double cx, double cy, double half) {
    switch (glyph) {
        case Glyph::Home:
            home(cr, cx, cy, half);
            return true;
        case Glyph::Hanger:
            hanger(cr, cx, cy, half);
            return true;
        case Glyph::Camera:
            camera(cr, cx, cy, half);
            return true;
        case Glyph::Person:
            person(cr, cx, cy, half);
            return true;
        case Glyph::Compass:
            compass(cr, cx, cy, half);
            return true;
        case Glyph::Orders:
            orders(cr, cx, cy, half);
            return true;
        case Glyph::Fans:
            fans(cr, cx, cy, half);
            return true;
        default:
            return false;
    }
}

void TabGlyphs::home(cairo_t* cr, double cx, double cy, double half) {
    cairo_move_to(cr, cx - half, cy - half * 0.05);
    cairo_line_to(cr, cx, cy - half * 0.95);
    cairo_line_to(cr, cx + half, cy - half * 0.05);
    // The walls start on the roof line: 0.72 out from the middle the roof has come down to about
    // -0.3. Moving the walls means working out this height again.
    cairo_move_to(cr, cx - half * 0.72, cy - half * 0.3);
    cairo_line_to(cr, cx - half * 0.72, cy + half * 0.9);
    cairo_line_to(cr, cx + half * 0.72, cy + half * 0.9);
    cairo_line_to(cr, cx + half * 0.72, cy - half * 0.3);
    // The door stands on the wall's base line at 0.9, so its own bottom edge is not drawn.
    cairo_move_to(cr, cx - half * 0.22, cy + half * 0.9);
    cairo_line_to(cr, cx - half * 0.22, cy + half * 0.3);
    cairo_line_to(cr, cx + half * 0.22, cy + half * 0.3);
    cairo_line_to(cr, cx + half * 0.22, cy + half * 0.9);
    cairo_stroke(cr);
}

// The arc opens the path without a new sub-path, so the path must be empty on entry or a stray
// line would lead to the hook.
void TabGlyphs::hanger(cairo_t* cr, double cx, double cy, double half) {
    // The hook turns from its tip down into the neck.
    cairo_arc(cr, cx, cy - half * 0.62, half * 0.26, kPi * 1.0, kPi * 2.45);
    cairo_line_to(cr, cx, cy - half * 0.1);
    // Starts a new sub-path at the neck, so that the close below returns here and not to the
    // hook's tip.
    cairo_move_to(cr, cx, cy - half * 0.1);
    cairo_line_to(cr, cx - half, cy + half * 0.55);
    cairo_line_to(cr, cx - half * 0.9, cy + half * 0.72);
    cairo_line_to(cr, cx + half * 0.9, cy + half * 0.72);
    cairo_line_to(cr, cx + half, cy + half * 0.55);
    cairo_close_path(cr);
    cairo_stroke(cr);
}

void TabGlyphs::camera(cairo_t* cr, double cx, double cy, double half) {
    const double top = cy - half * 0.5;
    const double bottom = cy + half * 0.8;
    const double radius = half * 0.16;
    cairo_new_sub_path(cr);
    // cairo_arc joins each corner to the one before with a straight line, so the four arcs must
    // stay in this clockwise order; the close adds the top edge.
    cairo_arc(cr, cx + half - radius, top + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, cx + half - radius, bottom - radius, radius, 0, kPi / 2);
    cairo_arc(cr, cx - half + radius, bottom - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, cx - half + radius, top + radius, radius, kPi, kPi * 1.5);
    cairo_close_path(cr);
    cairo_move_to(cr, cx - half * 0.4, top);
    cairo_line_to(cr, cx - half * 0.25, cy - half * 0.82);
    cairo_line_to(cr, cx + half * 0.25, cy - half * 0.82);
    cairo_line_to(cr, cx + half * 0.4, top);
    // The lens is centred on the body: halfway between -0.5 and 0.8 is 0.15.
    GlyphPaths::circle(cr, cx, cy + half * 0.15, half * 0.38);
    cairo_stroke(cr);
}

void TabGlyphs::person(cairo_t* cr, double cx, double cy, double half) {
    personPath(cr, cx, cy, half);
    cairo_stroke(cr);
}

void TabGlyphs::compass(cairo_t* cr, double cx, double cy, double half) {
    GlyphPaths::circle(cr, cx, cy, half * 0.95);
    cairo_stroke(cr);
    // The needle points up and to the right, half of it filled.
    const double tipX = half * 0.42;
    const double tipY = half * 0.42;
    const double side = half * 0.16;
    cairo_move_to(cr, cx + tipX, cy - tipY);
    cairo_line_to(cr, cx + side, cy + side);
    cairo_line_to(cr, cx - tipX, cy + tipY);
    cairo_line_to(cr, cx - side, cy - side);
    cairo_close_path(cr);
    cairo_stroke_preserve(cr);
    cairo_new_path(cr);
    // The filled half needs a path of its own: the upper right tip and the two side corners. With
    // `half` 20 the tip lies 8.4 right and up, and the side corners 3.2 from the centre on both
    // axes.
    cairo_move_to(cr, cx + tipX, cy - tipY);
    cairo_line_to(cr, cx + side, cy + side);
    cairo_line_to(cr, cx - side, cy - side);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void TabGlyphs::orders(cairo_t* cr, double cx, double cy, double half) {
    const double left = cx - half * 0.75;
    const double right = cx + half * 0.75;
    // The board's outline starts and ends at the clip's sides, leaving a gap so that no line
    // crosses the clip.
    cairo_move_to(cr, cx - half * 0.3, cy - half * 0.85);
    cairo_line_to(cr, left, cy - half * 0.85);
    cairo_line_to(cr, left, cy + half * 0.95);
    cairo_line_to(cr, right, cy + half * 0.95);
    cairo_line_to(cr, right, cy - half * 0.85);
    cairo_line_to(cr, cx + half * 0.3, cy - half * 0.85);
    cairo_rectangle(cr, cx - half * 0.3, cy - half, half * 0.6, half * 0.3);
    for (int row = 0; row < 3; ++row) {
        // The rows lie at -0.2, 0.18 and 0.56 of `half`, all above the board's bottom at 0.95.
        const double y = cy - half * 0.2 + row * half * 0.38;
        cairo_move_to(cr, left + half * 0.35, y);
        cairo_line_to(cr, right - half * 0.35, y);
    }
    cairo_stroke(cr);
}

void TabGlyphs::fans(cairo_t* cr, double cx, double cy, double half) {
    personPath(cr, cx - half * 0.28, cy + half * 0.1, half * 0.72);
    cairo_stroke(cr);
    // The second figure peeks out behind the first.
    GlyphPaths::circle(cr, cx + half * 0.45, cy - half * 0.45, half * 0.26);
    // From this point cairo_arc first draws a short, nearly level line to its own start, which
    // forms the near shoulder.
    cairo_move_to(cr, cx + half * 0.25, cy + half * 0.02);
    cairo_arc(cr, cx + half * 0.45, cy + half * 0.62, half * 0.6, kPi * 1.55, kPi * 1.95);
    cairo_stroke(cr);
}

}  // namespace pictures
