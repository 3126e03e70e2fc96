#pragma once

#include <cairo.h>

namespace pictures {

// The shapes the icon painters build their glyphs from.
class GlyphPaths {
public:
    // A whole circle as a new sub-path.
    static void circle(cairo_t* cr, double cx, double cy, double radius);
    // A filled disc.
    static void dot(cairo_t* cr, double cx, double cy, double radius);
    // A rectangle with round corners as a new sub-path; the radius is at most half the shorter
    // side.
    static void roundedRect(cairo_t* cr, double x, double y, double width, double height,
                            double radius);
};

}  // namespace pictures
