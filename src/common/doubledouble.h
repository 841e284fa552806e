#pragma once
// A number held as the unevaluated sum of two doubles (about 106 bits), for values whose
// last shown digit a double's own rounding could change: a result worked out this way and
// rounded once at the end is the nearest double to the true value.

#include <cmath>

namespace suite {

// hi is the nearest double to hi + lo.
struct DoubleDouble {
    double hi = 0;
    double lo = 0;

    DoubleDouble() = default;
    DoubleDouble(double x) : hi(x) {}  // implicit, so that doubles mix in formulas
    DoubleDouble(double hi, double lo) : hi(hi), lo(lo) {}  // hi must be the nearest to hi + lo
};

// Exact sums and products of two doubles: the rounded result and what the rounding left out.
inline DoubleDouble TwoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

inline DoubleDouble FastTwoSum(double a, double b)  // |a| ≥ |b|
{
    const double s = a + b;
    return {s, b - (s - a)};
}

inline DoubleDouble TwoProduct(double a, double b)
{
    const double p = a * b;
    return {p, std::fma(a, b, -p)};
}

inline DoubleDouble operator-(DoubleDouble a) { return {-a.hi, -a.lo}; }

inline DoubleDouble operator+(DoubleDouble a, DoubleDouble b)
{
    DoubleDouble s = TwoSum(a.hi, b.hi);
    const DoubleDouble t = TwoSum(a.lo, b.lo);
    s.lo += t.hi;
    s = FastTwoSum(s.hi, s.lo);
    s.lo += t.lo;
    return FastTwoSum(s.hi, s.lo);
}

inline DoubleDouble operator-(DoubleDouble a, DoubleDouble b) { return a + (-b); }

inline DoubleDouble operator*(DoubleDouble a, DoubleDouble b)
{
    DoubleDouble p = TwoProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return FastTwoSum(p.hi, p.lo);
}

inline DoubleDouble operator/(DoubleDouble a, DoubleDouble b)
{
    // Three quotient digits of a double each, every remainder worked out to 106 bits.
    const double q1 = a.hi / b.hi;
    DoubleDouble r = a - b * q1;
    const double q2 = r.hi / b.hi;
    r = r - b * q2;
    const double q3 = r.hi / b.hi;
    return FastTwoSum(q1, q2) + q3;
}

// The square root of a ≥ 0: one Newton step from the double root, s + (a - s²) / 2s.
inline DoubleDouble Sqrt(DoubleDouble a)
{
    if (a.hi <= 0) return 0;
    const double s = std::sqrt(a.hi);
    const DoubleDouble r = a - TwoProduct(s, s);
    return FastTwoSum(s, r.hi / (2 * s));
}

}  // namespace suite
