#include "tools/precisefunctions.h"

#include <cmath>
#include <limits>

namespace suite::tools {

namespace {

DoubleDouble Scaled(DoubleDouble a, int exponent)
{
    return {std::ldexp(a.hi, exponent), std::ldexp(a.lo, exponent)};
}

// The nearest double to a · 2^exponent (exponent < 0). Among the subnormal numbers the
// scaled hi rounds once more, to their coarser spacing, and what it left out, with lo, decides
// whether the neighbour is nearer.
double ScaledDown(DoubleDouble a, int exponent)
{
    double r = std::ldexp(a.hi, exponent);
    if (std::fabs(r) >= std::numeric_limits<double>::min()) return r;  // exact
    const double half = std::ldexp(1.0, -1075 - exponent);  // half the spacing, scaled back
    const double left = (a.hi - std::ldexp(r, -exponent)) + a.lo;
    if (left > half) r = std::nextafter(r, INFINITY);
    if (left < -half) r = std::nextafter(r, -INFINITY);
    return r;
}

// The constants to 106 bits.
const DoubleDouble kLn2{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
const DoubleDouble kHalfPi{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
const DoubleDouble kRadiansPerDegree{0x1.1df46a2529d39p-6, 0x1.5c1d8becdd291p-62};
const DoubleDouble kDegreesPerRadian{0x1.ca5dc1a63c1f8p+5, -0x1.1e7ab456405f9p-49};

// Sine and cosine of |a| ≤ about π/4 radians by their series; the 29th power of π/4 over
// 29! lies below 2^-110.
SineCosine SinCosReduced(DoubleDouble a)
{
    const DoubleDouble z = a * a;
    DoubleDouble s = 1, c = 1;
    for (int n = 29; n >= 3; n -= 2) s = DoubleDouble(1) - s * z / (double(n - 1) * n);
    for (int n = 28; n >= 2; n -= 2) c = DoubleDouble(1) - c * z / (double(n - 1) * n);
    return {a * s, c};
}

// The turn a quarter q further on: q is taken modulo 4.
SineCosine TurnedBy(SineCosine sc, double quarters)
{
    switch (((static_cast<int>(std::fmod(quarters, 4)) % 4) + 4) % 4) {
    case 1: return {sc.cos, -sc.sin};
    case 2: return {-sc.sin, -sc.cos};
    case 3: return {-sc.cos, sc.sin};
    default: return sc;
    }
}

}  // namespace

DoubleDouble Exp(double x)
{
    // e^x = 2^k e^r with |r| ≤ ln2 / 2, r worked out exactly enough; e^r from the series of
    // e^(r/1024) - 1, squared ten times as u -> 2u + u² to keep the small part's digits.
    const double k = std::nearbyint(x / kLn2.hi);
    const DoubleDouble r = Scaled(DoubleDouble(x) - kLn2 * k, -10);
    DoubleDouble u = 0;
    for (int n = 10; n >= 1; --n) u = (u + 1) * r / double(n);
    for (int i = 0; i < 10; ++i) u = u * 2 + u * u;
    return Scaled(u + 1, static_cast<int>(k));
}

SineCosine SinCosDegrees(DoubleDouble degrees)
{
    // Whole turns and quarter turns come off exactly in degrees: fmod is exact, and so is the
    // difference of the remainder and a multiple of 90 near it. A tail wider than that (a
    // huge angle's) is folded in the same way.
    double quarters = 0;
    DoubleDouble rest = degrees;
    for (int pass = 0; pass < 3 && !(std::fabs(rest.hi) <= 45); ++pass) {
        const double turn = std::fmod(rest.hi, 360);
        const double q = std::nearbyint(turn / 90);
        quarters += q;
        rest = DoubleDouble(turn - 90 * q) + rest.lo;
    }
    return TurnedBy(SinCosReduced(rest * kRadiansPerDegree), quarters);
}

DoubleDouble AtanDegrees(DoubleDouble y, DoubleDouble x)
{
    if (y.hi == 0) return x.hi < 0 ? 180 : 0;
    // An angle so small that it is its own tangent, to far more than 106 bits; worked out
    // scaled up, so that no step loses digits below the normal range.
    if (x.hi > 0 && std::fabs(y.hi) < 0x1p-600 * x.hi) {
        constexpr int kScale = 600;
        return ScaledDown(Scaled(y, kScale) / x * kDegreesPerRadian, -kScale);
    }
    // The library's angle, within a unit or so of its last place, and the rest of the way:
    // tan(θ - θ0) = (y cos θ0 - x sin θ0) / (x cos θ0 + y sin θ0), so small that it is its
    // own arctangent.
    const double theta0 = std::atan2(y.hi, x.hi);
    const double q = std::nearbyint(theta0 / kHalfPi.hi);
    const SineCosine sc = TurnedBy(SinCosReduced(DoubleDouble(theta0) - kHalfPi * q), q);
    const DoubleDouble step = (y * sc.cos - x * sc.sin) / (x * sc.cos + y * sc.sin);
    return (DoubleDouble(theta0) + step) * kDegreesPerRadian;
}

}  // namespace suite::tools
