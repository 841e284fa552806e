#pragma once
// A number held as the unevaluated sum of two doubles (about 106 bits), for the table's
// values whose last shown digit a double's own rounding could change: a result worked out
// this way and rounded once at the end is the nearest double to the true value.

namespace suite::tools {

// hi is the nearest double to hi + lo.
struct DoubleDouble {
    double hi = 0;
    double lo = 0;

    DoubleDouble() = default;
    DoubleDouble(double x) : hi(x) {}  // implicit, so that doubles mix in formulas
    DoubleDouble(double hi, double lo) : hi(hi), lo(lo) {}  // hi must be the nearest to hi + lo
};

DoubleDouble operator-(DoubleDouble a);
DoubleDouble operator+(DoubleDouble a, DoubleDouble b);
DoubleDouble operator-(DoubleDouble a, DoubleDouble b);
DoubleDouble operator*(DoubleDouble a, DoubleDouble b);
DoubleDouble operator/(DoubleDouble a, DoubleDouble b);
DoubleDouble Sqrt(DoubleDouble a);  // of a ≥ 0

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
