#pragma once

#include <cairo.h>

#include "tools/pictures/PictureRecipe.h"

namespace pictures {

// The icons of the diaries, the messages and the photo service, in the current source colour
// and line width inside a square of half-side `half` around (cx, cy).
class ContentGlyphs {
public:
    // False for a glyph that is not one of these icons.
    static bool draw(cairo_t* cr, Glyph glyph, double cx, double cy, double half);

private:
    static void lock(cairo_t* cr, double cx, double cy, double half);
    static void question(cairo_t* cr, double cx, double cy, double half);
    static void more(cairo_t* cr, double cx, double cy, double half);
    static void trash(cairo_t* cr, double cx, double cy, double half);
};

}  // namespace pictures
