/*
 * Draws the icons of the account screens onto a Cairo image surface. draw picks the routine for a
 * glyph and returns false for one it does not handle. Apart from the switches, the icons are laid
 * out in fractions of half around their centre, so they scale with it. Colour comes from the
 * context, and so does the line width except for the tick. punch clears pixels already painted, so
 * it must run after the shape it cuts.
 */
#include "tools/pictures/AccountGlyphs.h"

#include <cmath>
#include <numbers>

#include "tools/pictures/GlyphPaths.h"

namespace pictures {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kGearTeeth = 8;

double pictureWidth(cairo_t* cr) {
    // Needs an image surface as the target, because Cairo returns 0 for any other kind.
    return static_cast<double>(cairo_image_surface_get_width(cairo_get_target(cr)));
}

// Paints `path` transparent, so the shape below shows a hole.
template <class Path>
void punch(cairo_t* cr, Path path) {
    // The operator and any line width set inside path belong to the saved state, so both are back
    // for the next shape. path must do its own fill or stroke.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    path();
    cairo_restore(cr);
}

}  // namespace

bool AccountGlyphs::draw(cairo_t* cr, Glyph glyph, double cx, double cy, double half) {
    switch (glyph) {
        case Glyph::TickDisc:
            tickDisc(cr, cx, cy, half);
            return true;
        case Glyph::SwitchOn:
        case Glyph::SwitchOff:
            toggle(cr, glyph == Glyph::SwitchOn, cy, half);
            return true;
        case Glyph::Wallet:
            wallet(cr, cx, cy, half);
            return true;
        case Glyph::Gear:
            gear(cr, cx, cy, half);
            return true;
        case Glyph::Book:
            book(cr, cx, cy, half);
            return true;
        case Glyph::Chat:
            chat(cr, cx, cy, half);
            return true;
        case Glyph::Shop:
            shop(cr, cx, cy, half);
            return true;
        default:
            return false;
    }
}

// A filled disc with a tick cut out of it.
void AccountGlyphs::tickDisc(cairo_t* cr, double cx, double cy, double half) {
    cairo_arc(cr, cx, cy, half, 0, 2 * kPi);
    cairo_fill(cr);
    punch(cr, [&] {
        // Taken from half and not from the context, because the tick disc recipes give a line
        // width of 0.
        cairo_set_line_width(cr, half * 0.18);
        cairo_move_to(cr, cx - half * 0.5, cy);
        cairo_line_to(cr, cx - half * 0.12, cy + half * 0.38);
        cairo_line_to(cr, cx + half * 0.52, cy - half * 0.34);
        cairo_stroke(cr);
    });
}

// A pill as wide as the picture with a knob at its right end (on) or its left end (off); on is
// filled, off only outlined.
void AccountGlyphs::toggle(cairo_t* cr, bool on, double cy, double half) {
    const double width = pictureWidth(cr);
    const double line = cairo_get_line_width(cr);
    const double height = half * 2;
    const double x = line;
    const double y = cy - half;
    GlyphPaths::roundedRect(cr, x, y, width - 2 * line, height, half);
    if (on) {
        cairo_fill(cr);
    } else {
        cairo_stroke(cr);
    }
    const double knob = half - line * 1.5;
    const double knobX = on ? width - line - half : line + half;
    auto knobPath = [&] {
        cairo_new_sub_path(cr);
        cairo_arc(cr, knobX, cy, knob, 0, 2 * kPi);
        cairo_fill(cr);
    };
    // A knob in the colour of the filled pill would not show, so it is cut out instead.
    if (on) {
        punch(cr, knobPath);
    } else {
        knobPath();
    }
}

// A purse with its flap and clasp.
void AccountGlyphs::wallet(cairo_t* cr, double cx, double cy, double half) {
    GlyphPaths::roundedRect(cr, cx - half, cy - half * 0.6, half * 2, half * 1.5, half * 0.2);
    // The flap begins and ends at the height of the body's top edge, so it needs no closing line.
    cairo_move_to(cr, cx - half * 0.8, cy - half * 0.6);
    cairo_line_to(cr, cx + half * 0.5, cy - half * 0.95);
    cairo_line_to(cr, cx + half * 0.62, cy - half * 0.6);
    cairo_stroke(cr);
    cairo_arc(cr, cx + half * 0.55, cy + half * 0.15, half * 0.14, 0, 2 * kPi);
    cairo_fill(cr);
}

// A toothed wheel around a hole.
void AccountGlyphs::gear(cairo_t* cr, double cx, double cy, double half) {
    for (int i = 0; i < kGearTeeth; ++i) {
        // Eight teeth stand 45 degrees apart, the first pointing right. Each starts on the rim
        // drawn below, so the two 0.62 fractions must change together.
        const double angle = 2 * kPi * i / kGearTeeth;
        cairo_move_to(cr, cx + half * 0.62 * std::cos(angle), cy + half * 0.62 * std::sin(angle));
        cairo_line_to(cr, cx + half * std::cos(angle), cy + half * std::sin(angle));
    }
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, half * 0.62, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, half * 0.24, 0, 2 * kPi);
    cairo_stroke(cr);
}

// An open book: two pages meeting at the spine.
void AccountGlyphs::book(cairo_t* cr, double cx, double cy, double half) {
    cairo_move_to(cr, cx, cy - half * 0.6);
    cairo_curve_to(cr, cx - half * 0.4, cy - half * 0.9, cx - half * 0.8, cy - half * 0.8,
                   cx - half, cy - half * 0.65);
    cairo_line_to(cr, cx - half, cy + half * 0.8);
    cairo_curve_to(cr, cx - half * 0.7, cy + half * 0.65, cx - half * 0.3, cy + half * 0.7, cx,
                   cy + half * 0.95);
    cairo_curve_to(cr, cx + half * 0.3, cy + half * 0.7, cx + half * 0.7, cy + half * 0.65,
                   cx + half, cy + half * 0.8);
    cairo_line_to(cr, cx + half, cy - half * 0.65);
    cairo_curve_to(cr, cx + half * 0.8, cy - half * 0.8, cx + half * 0.4, cy - half * 0.9, cx,
                   cy - half * 0.6);
    // The outline is back at its start, the top of the spine, so one more line adds the spine to
    // the same stroke.
    cairo_line_to(cr, cx, cy + half * 0.95);
    cairo_stroke(cr);
}

// A speech bubble with its tail at the bottom left.
void AccountGlyphs::chat(cairo_t* cr, double cx, double cy, double half) {
    GlyphPaths::roundedRect(cr, cx - half, cy - half * 0.8, half * 2, half * 1.3, half * 0.3);
    cairo_stroke(cr);
    // The tail starts and ends on the bubble's bottom edge, at -0.8 + 1.3 = 0.5 of half.
    cairo_move_to(cr, cx - half * 0.5, cy + half * 0.5);
    cairo_line_to(cr, cx - half * 0.65, cy + half * 0.95);
    cairo_line_to(cr, cx - half * 0.05, cy + half * 0.5);
    cairo_stroke(cr);
}

// A shop front: an awning over a door.
void AccountGlyphs::shop(cairo_t* cr, double cx, double cy, double half) {
    cairo_move_to(cr, cx - half, cy - half * 0.35);
    cairo_line_to(cr, cx - half * 0.8, cy - half * 0.9);
    cairo_line_to(cr, cx + half * 0.8, cy - half * 0.9);
    cairo_line_to(cr, cx + half, cy - half * 0.35);
    cairo_close_path(cr);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - half * 0.8, cy - half * 0.35, half * 1.6, half * 1.3);
    cairo_stroke(cr);
    // The door stands on the wall's bottom edge: 0.3 + 0.65 and -0.35 + 1.3 both give 0.95.
    cairo_rectangle(cr, cx - half * 0.25, cy + half * 0.3, half * 0.5, half * 0.65);
    cairo_stroke(cr);
}

}  // namespace pictures
