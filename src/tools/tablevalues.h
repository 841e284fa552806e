#pragma once
// Values of the table of function values that a double's own arithmetic would round more
// than once: each is the nearest double to the true value, or that value to 106 bits.

#include "tools/precisefunctions.h"

namespace suite::tools {

// x³, rounded once (x·x·x rounds twice).
double Cube(double x);
// The real cube root, sign kept.
double CubeRoot(double x);
// n! for 0 ≤ n ≤ 170 from the exact product (a running product in double rounds at each
// step from 23! on).
double Factorial(int n);
// The sine of 180/x degrees, which is the cosine of 90 - 180/x degrees: the chord of a
// circle of diameter 1 cut into x equal arcs. x ≠ 0; a tiny x turns many times, exactly.
DoubleDouble ChordSine(double x);

}  // namespace suite::tools
