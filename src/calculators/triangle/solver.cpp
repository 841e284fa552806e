#include "solver.h"

#include "common/exactvalue.h"
#include "common/numbers.h"
#include "common/rounding.h"
#include "texts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace triangle {
namespace {

using suite::Exact;

// The written digits of every quantity come from its exact value: Heron's product of four
// sums, the squares under the medians' roots and the cosines' numerators all cancel for a
// flat triangle or a long side, and a product of six sides leaves the double range long
// before the result does. Sums and products of the sides are therefore held exactly, and
// each quantity is rounded once, to the digits the window writes, from its square where
// it is a root.
constexpr int kPlaces = 2;

// v · 2^power, exactly.
Exact Scaled(const Exact& v, std::int64_t power) { return Exact(v.Magnitude(), v.Negative(), v.Exponent() + power); }

// The root of numerator / denominator, rounded as the window shows it.
double ShownRoot(const Exact& numerator, const Exact& denominator)
{
    return suite::WrittenRoot(numerator, denominator, kPlaces);
}

// The angle in degrees between 0 and 180 whose tangent is √p / q, p > 0: the angle opposite
// a side with q = (the other two squared) - (the side squared) and p Heron's product.
// Both are scaled by the same power of two towards 1, so that neither rounds to an
// infinity or to 0; rounded to doubles they still give the angle to about 1E-14 degrees.
double AngleDegrees(const Exact& p, const Exact& q, std::int64_t scale)
{
    if (q.Sign() == 0) return 90;
    constexpr long double kPi = 3.141592653589793238462643383279502884L;
    const double y = suite::NearestRoot(Scaled(p, -2 * scale), 1.0);
    const double x = suite::NearestDouble(Scaled(q, -scale));
    return static_cast<double>(std::atan2(static_cast<long double>(y), static_cast<long double>(x)) * 180 / kPi);
}

bool AllFinite(const Solution& s)
{
    auto finite = [](const std::array<double, 3>& v) {
        return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
    };
    return std::isfinite(s.area) && std::isfinite(s.inradius) && std::isfinite(s.circumradius) &&
           finite(s.angles) && finite(s.medians) && finite(s.bisectors) && finite(s.altitudes);
}

}  // namespace

Result Solve(double a, double b, double c)
{
    Result result;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) {
        result.outcome = Outcome::OutOfRange;
        return result;
    }
    const std::array<Exact, 3> side{a, b, c};
    const Exact perimeter = side[0] + side[1] + side[2];
    // x = b + c - a and its like; all three above 0 also makes every side so. Decided
    // exactly: 1, 1E-20, 1 is a (thin) triangle though 1 + 1E-20 - 1 is 0 in doubles.
    std::array<Exact, 3> excess;
    for (int i = 0; i < 3; ++i) {
        excess[i] = perimeter - side[i] - side[i];
        if (excess[i].Sign() <= 0) {
            result.outcome = Outcome::NotATriangle;
            return result;
        }
    }

    Solution& s = result.solution;
    const Exact excesses = excess[0] * excess[1] * excess[2];
    const Exact heron = excesses * perimeter;  // (4S)²
    const Exact product = side[0] * side[1] * side[2];
    s.area = suite::WrittenRoot(heron, 16.0);
    s.inradius = ShownRoot(excesses, Scaled(perimeter, 2));   // r² = xyz / 4(a + b + c)
    s.circumradius = ShownRoot(product * product, heron);      // R² = (abc)² / (4S)²

    const std::int64_t scale = std::ilogb(std::max({a, b, c})) * 2;
    std::array<Exact, 3> squares;
    for (int i = 0; i < 3; ++i) squares[i] = side[i] * side[i];
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        const Exact others = squares[j] + squares[k];
        s.angles[i] = suite::RoundHalfEven(AngleDegrees(heron, others - squares[i], scale), kPlaces);
        s.medians[i] = ShownRoot(others + others - squares[i], 4.0);  // m² = (2b² + 2c² - a²) / 4
        // t² = 4bc·s(s - a) / (b + c)² = bc (a + b + c)(b + c - a) / (b + c)²
        const Exact pair = side[j] + side[k];
        s.bisectors[i] = ShownRoot(side[j] * side[k] * perimeter * excess[i], pair * pair);
        s.altitudes[i] = ShownRoot(heron, Scaled(squares[i], 2));  // h² = (2S / a)² = (4S)² / 4a²
    }

    // Sides of about 1E154 make the area or the circumradius overflow; below about 1E-154
    // the area is a subnormal number with fewer than 15 digits (NaN here), or 0. None of
    // that is worth showing.
    result.outcome = AllFinite(s) && s.area > 0 ? Outcome::Solved : Outcome::OutOfRange;
    return result;
}

SolutionTexts Present(double a, double b, double c, const Solution& s)
{
    SolutionTexts t;
    t.area = suite::NumberText(s.area);
    t.circumradius = suite::NumberText(s.circumradius);
    t.inradius = suite::NumberText(s.inradius);
    const std::array<double, 3> sides{a, b, c};
    for (int i = 0; i < 3; ++i) {
        t.angles[i] = suite::SignedNumberText(s.angles[i]) + kDegree;
        t.sides[i] = suite::NumberText(sides[i]);
        t.medians[i] = suite::NumberText(s.medians[i]);
        t.bisectors[i] = suite::NumberText(s.bisectors[i]);
        t.altitudes[i] = suite::NumberText(s.altitudes[i]);
    }
    return t;
}

QString SidesMessage(double a, double b, double c, const QString& tail)
{
    return suite::SignedNumberText(a) + kSeparator + suite::SignedNumberText(b) + kSeparator +
           suite::SignedNumberText(c) + tail;
}

}  // namespace triangle
