#pragma once

#include <cairo.h>

#include "tools/pictures/PictureRecipe.h"

namespace pictures {

// The outline icons of the tab bars and the splash, stroked in the current source colour and line
// width inside a square of half-side `half` around (cx, cy).
class TabGlyphs {
public:
    // False for a glyph that is not one of the tab icons.
    static bool draw(cairo_t* cr, Glyph glyph, double cx, double cy, double half);

private:
    static void home(cairo_t* cr, double cx, double cy, double half);
    static void hanger(cairo_t* cr, double cx, double cy, double half);
    static void camera(cairo_t* cr, double cx, double cy, double half);
    static void person(cairo_t* cr, double cx, double cy, double half);
    static void compass(cairo_t* cr, double cx, double cy, double half);
    static void orders(cairo_t* cr, double cx, double cy, double half);
    static void fans(cairo_t* cr, double cx, double cy, double half);
};

}  // namespace pictures
