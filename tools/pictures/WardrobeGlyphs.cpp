/*
 * Draws the wardrobe icons with cairo, draw() choosing the method by enum value. Coordinates are
 * fractions of `half`, so the shapes scale with the square but the caller's line width does not.
 * The pen and eraser are laid out flat around the origin and turned by a temporary rotation. The
 * knobs and brush sizes are made of dots instead of outlines.
 */
#include "tools/pictures/WardrobeGlyphs.h"

#include <numbers>

#include "tools/pictures/GlyphPaths.h"

namespace pictures {

namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

// Returns false without drawing for other values, which leaves the caller free to look further.
bool WardrobeGlyphs::draw(cairo_t* cr, Glyph glyph, double cx, double cy, double half) {
    switch (glyph) {
        case Glyph::DoorsClosed:
            doorsClosed(cr, cx, cy, half);
            return true;
        case Glyph::DoorsOpen:
            doorsOpen(cr, cx, cy, half);
            return true;
        case Glyph::Pen:
            pen(cr, cx, cy, half);
            return true;
        case Glyph::Eraser:
            eraser(cr, cx, cy, half);
            return true;
        case Glyph::BrushSize:
            brushSize(cr, cx, cy, half);
            return true;
        case Glyph::Level:
            level(cr, cx, cy, half);
            return true;
        default:
            return false;
    }
}

// A cabinet with both doors shut: the frame, the seam between the doors and two knobs.
void WardrobeGlyphs::doorsClosed(cairo_t* cr, double cx, double cy, double half) {
    cairo_rectangle(cr, cx - half * 0.8, cy - half, half * 1.6, half * 2);
    cairo_move_to(cr, cx, cy - half);
    cairo_line_to(cr, cx, cy + half);
    cairo_stroke(cr);
    // The frame is stroked first, so its path is gone before the dots are drawn. The knobs reach
    // from 0.08 to 0.28 of `half` on either side of the seam and do not touch it.
    GlyphPaths::dot(cr, cx - half * 0.18, cy, half * 0.1);
    GlyphPaths::dot(cr, cx + half * 0.18, cy, half * 0.1);
}

// The frame with the two doors swung out to either side.
void WardrobeGlyphs::doorsOpen(cairo_t* cr, double cx, double cy, double half) {
    // Narrower than the closed cabinet, 0.5 to a side instead of 0.8, to leave room for the doors
    // within the square.
    cairo_rectangle(cr, cx - half * 0.5, cy - half, half, half * 2);
    cairo_move_to(cr, cx - half * 0.5, cy - half);
    // The door's outer edge is 1.5 `half` tall against 2 at the hinge, which makes it look swung
    // open. The hinge edge itself is the frame's side.
    cairo_line_to(cr, cx - half, cy - half * 0.75);
    cairo_line_to(cr, cx - half, cy + half * 0.75);
    cairo_line_to(cr, cx - half * 0.5, cy + half);
    cairo_move_to(cr, cx + half * 0.5, cy - half);
    cairo_line_to(cr, cx + half, cy - half * 0.75);
    cairo_line_to(cr, cx + half, cy + half * 0.75);
    cairo_line_to(cr, cx + half * 0.5, cy + half);
    cairo_stroke(cr);
}

// A pencil lying from the bottom left to the top right.
void WardrobeGlyphs::pen(cairo_t* cr, double cx, double cy, double half) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A negative angle turns counter-clockwise on the picture, so the negative x end, the pencil's
    // point, lands at the bottom left.
    cairo_rotate(cr, -kPi / 4);
    const double length = half * 1.3;
    const double width = half * 0.32;
    cairo_move_to(cr, -length, 0);
    // The point tapers over 1.6 widths: with `half` 30 the width is 9.6 and the taper 15.36 long.
    cairo_line_to(cr, -length + width * 1.6, -width);
    cairo_line_to(cr, length, -width);
    cairo_line_to(cr, length, width);
    cairo_line_to(cr, -length + width * 1.6, width);
    cairo_close_path(cr);
    cairo_move_to(cr, length - width * 1.4, -width);
    cairo_line_to(cr, length - width * 1.4, width);
    // Restoring before the stroke is fine: cairo transforms points as they are added, and the path
    // is not part of the saved state. The line is then stroked under the caller's own transform.
    cairo_restore(cr);
    cairo_stroke(cr);
}

// A tilted block whose lower part is the rubber.
void WardrobeGlyphs::eraser(cairo_t* cr, double cx, double cy, double half) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -kPi / 4);
    const double length = half * 1.1;
    const double width = half * 0.5;
    cairo_rectangle(cr, -length, -width, length * 2, width * 2);
    // The dividing line leaves 0.88 of the 2.2 `half` length, or 40 percent, at the lower left
    // end.
    cairo_move_to(cr, -length * 0.2, -width);
    cairo_line_to(cr, -length * 0.2, width);
    cairo_restore(cr);
    cairo_stroke(cr);
}

// Three discs growing from left to right.
void WardrobeGlyphs::brushSize(cairo_t* cr, double cx, double cy, double half) {
    // Centres and radii are chosen together: the discs span -0.86 to -0.58, -0.44 to 0.08 and 0.18
    // to 0.98, so a larger radius soon closes a gap.
    GlyphPaths::dot(cr, cx - half * 0.72, cy, half * 0.14);
    GlyphPaths::dot(cr, cx - half * 0.18, cy, half * 0.26);
    GlyphPaths::dot(cr, cx + half * 0.58, cy, half * 0.4);
}

// Three bars rising from left to right, like ranks.
void WardrobeGlyphs::level(cairo_t* cr, double cx, double cy, double half) {
    const double bottom = cy + half * 0.85;
    const double heights[] = {0.6, 1.1, 1.7};
    for (int bar = 0; bar < 3; ++bar) {
        // Left edges fall at -0.9, -0.24 and 0.42; at 0.46 wide the bars stay 0.2 apart. The
        // tallest, 1.7 from a base at 0.85, tops out at -0.85.
        const double left = cx - half * 0.9 + bar * half * 0.66;
        cairo_rectangle(cr, left, bottom - half * heights[bar], half * 0.46, half * heights[bar]);
    }
    cairo_stroke(cr);
}

}  // namespace pictures
