#pragma once

#include <cairo.h>

#include <vector>

namespace tv::tools {

struct CurvePoint {
    double x, y;
};

// A smooth curve through the points (Catmull-Rom, drawn as Bezier pieces), continuing the current
// path from the first one.
void smoothThrough(cairo_t* cr, const std::vector<CurvePoint>& points);

}  // namespace tv::tools
