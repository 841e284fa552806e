#pragma once
// Elementary functions to 106 bits (DoubleDouble), for the table of function values.

#include "common/doubledouble.h"

namespace suite::tools {

// e^x, for |x| up to the point where e^x leaves double range.
DoubleDouble Exp(double x);

struct SineCosine {
    DoubleDouble sin;
    DoubleDouble cos;
};
// Sine and cosine of an angle in degrees, reduced by whole turns exactly: 180 degrees is a
// sine of 0, not of a rounded π.
SineCosine SinCosDegrees(DoubleDouble degrees);

// The angle in degrees, from -180 to 180, of the point (x, y): atan2 taken in degrees.
DoubleDouble AtanDegrees(DoubleDouble y, DoubleDouble x);

}  // namespace suite::tools
