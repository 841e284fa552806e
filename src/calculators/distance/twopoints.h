#pragma once
// The distance between two points of the plane.

namespace suite::distance {

// √((x2 - x1)² + (y2 - y1)²) as NumberText writes its exact value (see WrittenRoot): no
// square underflows or overflows on the way. Not finite when a coordinate is not, or when
// the distance lies past the double range or below its normal numbers.
double PointDistance(double x1, double y1, double x2, double y2);

}  // namespace suite::distance
