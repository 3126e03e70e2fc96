#pragma once

#include <cairo.h>

#include "tools/pictures/PictureRecipe.h"

namespace pictures {

// The account screens' icons, in the current source colour and line width inside a square of
// half-side `half` around (cx, cy); the switches take the whole width of the picture.
class AccountGlyphs {
public:
    // False for a glyph that is not one of the account icons.
    static bool draw(cairo_t* cr, Glyph glyph, double cx, double cy, double half);

private:
    static void tickDisc(cairo_t* cr, double cx, double cy, double half);
    static void toggle(cairo_t* cr, bool on, double cy, double half);
    static void wallet(cairo_t* cr, double cx, double cy, double half);
    static void gear(cairo_t* cr, double cx, double cy, double half);
    static void book(cairo_t* cr, double cx, double cy, double half);
    static void chat(cairo_t* cr, double cx, double cy, double half);
    static void shop(cairo_t* cr, double cx, double cy, double half);
};

}  // namespace pictures
