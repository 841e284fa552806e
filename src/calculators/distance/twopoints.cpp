/*
 * Measures the distance between two points from exact differences, so no square overflows or
 * underflows; a non-finite coordinate gives an infinity.
 */
#include "twopoints.h"

#include "common/exactvalue.h"

#include <cmath>

namespace suite::distance {

double PointDistance(double x1, double y1, double x2, double y2)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return INFINITY;
    const Exact dx = Exact(x2) - x1;
    const Exact dy = Exact(y2) - y1;
    return WrittenRoot(dx * dx + dy * dy, 1.0);
}

}  // namespace suite::distance
