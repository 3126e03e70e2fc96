#pragma once

#include <cairo.h>

#include "tools/pictures/PictureRecipe.h"

namespace pictures {

// The home page's icons, in the current source colour and line width inside a square of
// half-side `half` around (cx, cy): a filled flower and a stroked magnifier.
class HomeGlyphs {
public:
    // False for a glyph that is not one of the home page icons.
    static bool draw(cairo_t* cr, Glyph glyph, double cx, double cy, double half);

private:
    static void flower(cairo_t* cr, double cx, double cy, double half);
    static void search(cairo_t* cr, double cx, double cy, double half);
};

}  // namespace pictures
