#pragma once
// The distance between two points of the plane.

namespace suite::distance {

// √((x2 - x1)² + (y2 - y1)²), rounded once from its exact value: no square underflows or
// overflows on the way. An infinity when a coordinate is not finite or the distance lies
// past the double range.
double PointDistance(double x1, double y1, double x2, double y2);

}  // namespace suite::distance
