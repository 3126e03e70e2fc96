/*
 * Draws a smooth line through the given points by appending one cubic Bezier segment for each
 * neighbouring pair.
 */
#include "tools/cairo/SmoothCurve.h"

#include <cstddef>

namespace tv::tools {

void smoothThrough(cairo_t* cr, const std::vector<CurvePoint>& points) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // At either end the missing neighbour is replaced by the end point itself. Fewer than two
        // points draw nothing.
        const CurvePoint p0 = points[i == 0 ? 0 : i - 1];
        const CurvePoint p1 = points[i];
        const CurvePoint p2 = points[i + 1];
        const CurvePoint p3 = points[i + 2 < points.size() ? i + 2 : i + 1];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                       p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
}

}  // namespace tv::tools
