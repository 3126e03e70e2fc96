#pragma once

#include <cairo.h>

#include "tools/pictures/PictureRecipe.h"

namespace pictures {

// The wardrobe's icons, stroked in the current source colour and line width inside a square of
// half-side `half` around (cx, cy): the cabinet's door switch closed and open, the cut-out
// editor's pen, eraser and brush size, and the wardrobe level.
class WardrobeGlyphs {
public:
    // False for a glyph that is not one of the wardrobe icons.
    static bool draw(cairo_t* cr, Glyph glyph, double cx, double cy, double half);

private:
    static void doorsClosed(cairo_t* cr, double cx, double cy, double half);
    static void doorsOpen(cairo_t* cr, double cx, double cy, double half);
    static void pen(cairo_t* cr, double cx, double cy, double half);
    static void eraser(cairo_t* cr, double cx, double cy, double half);
    static void brushSize(cairo_t* cr, double cx, double cy, double half);
    static void level(cairo_t* cr, double cx, double cy, double half);
};

}  // namespace pictures
