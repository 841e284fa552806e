#include "exactvalue.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace suite {

Exact::Exact(double value)
{
    if (!std::isfinite(value)) throw std::domain_error("Exact: value not finite");
    if (value == 0) return;
    int e = 0;
    const double m = std::frexp(std::fabs(value), &e);
    std::uint64_t mantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
    const int zeros = std::countr_zero(mantissa);
    magnitude_ = Whole(mantissa >> zeros);
    negative_ = value < 0;
    exponent_ = e - 53 + zeros;
}

Exact::Exact(const Whole& magnitude, bool negative, std::int64_t exponent)
    : magnitude_(magnitude), negative_(negative), exponent_(exponent)
{
}

Exact Exact::operator-() const
{
    Exact negated = *this;
    negated.negative_ = !negative_;
    return negated;
}

Exact operator+(const Exact& a, const Exact& b)
{
    if (a.magnitude_.IsZero()) return b;
    if (b.magnitude_.IsZero()) return a;
    const std::int64_t exponent = std::min(a.exponent_, b.exponent_);
    const Whole x = a.magnitude_ << (a.exponent_ - exponent);
    const Whole y = b.magnitude_ << (b.exponent_ - exponent);
    if (a.negative_ == b.negative_) return Exact(x + y, a.negative_, exponent);
    if (x >= y) return Exact(x - y, a.negative_, exponent);
    return Exact(y - x, b.negative_, exponent);
}

Exact operator*(const Exact& a, const Exact& b)
{
    return Exact(a.magnitude_ * b.magnitude_, a.negative_ != b.negative_, a.exponent_ + b.exponent_);
}

namespace {

// A whole part and where the rest lies against one half: -1 below, 0 at, 1 above.
struct Split {
    Whole floor;
    int half = -1;
};

// n · 2^shift / d.
Split SplitQuotient(Whole n, Whole d, std::int64_t shift)
{
    if (shift >= 0) {
        n <<= shift;
    } else {
        d <<= -shift;
    }
    Split split;
    Whole rest;
    Whole::Divide(n, d, split.floor, rest);
    const auto order = (rest << 1) <=> d;
    split.half = order < 0 ? -1 : (order == 0 ? 0 : 1);
    return split;
}

// √(n · 2^shift / d).
Split SplitRoot(Whole n, Whole d, std::int64_t shift)
{
    if (shift >= 0) {
        n <<= shift;
    } else {
        d <<= -shift;
    }
    // With F = ⌊n/d⌋ and f = ⌊√F⌋ (also ⌊√(n/d)⌋), the root lies against f + 1/2 as n/d
    // against f² + f + 1/4, that is as F against f² + f, and when equal, as the rest of
    // n/d against 1/4.
    Whole whole;
    Whole rest;
    Whole::Divide(n, d, whole, rest);
    Split split;
    split.floor = Whole::FloorSqrt(whole);
    const Whole mid = split.floor * split.floor + split.floor;
    const auto order = whole <=> mid;
    if (order != 0) {
        split.half = order < 0 ? -1 : 1;
    } else {
        const auto quarter = (rest << 2) <=> d;
        split.half = quarter < 0 ? -1 : (quarter == 0 ? 0 : 1);
    }
    return split;
}

Whole Rounded(const Split& split)
{
    const bool up = split.half > 0 || (split.half == 0 && split.floor.IsOdd());
    return up ? split.floor + 1 : split.floor;
}

// The double nearest a value v > 0, given split(e) for v / 2^e and a first guess at the
// e that puts v / 2^e in [2^52, 2^53).
template <class SplitAt>
double NearestOf(std::int64_t e, SplitAt splitAt)
{
    constexpr std::int64_t kLowest = -1074;  // the place of the last bit of a subnormal
    const Whole low = Whole(1) << 52;
    const Whole high = Whole(1) << 53;
    if (e > 1100) return INFINITY;
    e = std::max(e, kLowest);
    Split split = splitAt(e);
    while (split.floor >= high || (split.floor < low && e > kLowest)) {
        e += split.floor >= high ? 1 : -1;
        if (e > 1100) return INFINITY;
        split = splitAt(e);
    }
    // At most 2^53, exact in a double; ldexp gives the infinity past the range.
    return std::ldexp(static_cast<double>(Rounded(split).Low64()), static_cast<int>(e));
}

Whole PowerOfTen(int places)
{
    Whole power = 1;
    for (int i = 0; i < places; ++i) power = power * Whole(10);
    return power;
}

double QuotientOfWholes(const Whole& n, const Whole& d, std::int64_t shift, bool negative)
{
    if (n.IsZero()) return negative ? -0.0 : 0.0;
    const std::int64_t guess = n.BitWidth() - d.BitWidth() + shift - 53;
    const double v = NearestOf(guess, [&](std::int64_t e) { return SplitQuotient(n, d, shift - e); });
    return negative ? -v : v;
}

}  // namespace

double NearestDouble(const Exact& value) { return NearestQuotient(value, 1.0); }

double NearestQuotient(const Exact& numerator, const Exact& denominator)
{
    if (denominator.Sign() == 0) throw std::domain_error("Exact: division by zero");
    return QuotientOfWholes(numerator.Magnitude(), denominator.Magnitude(),
                            numerator.Exponent() - denominator.Exponent(),
                            numerator.Negative() != denominator.Negative());
}

double NearestRoot(const Exact& numerator, const Exact& denominator)
{
    if (denominator.Sign() == 0) throw std::domain_error("Exact: division by zero");
    if (numerator.Sign() == 0) return 0;
    if (numerator.Sign() != denominator.Sign()) throw std::domain_error("Exact: root of a negative number");
    const Whole& n = numerator.Magnitude();
    const Whole& d = denominator.Magnitude();
    const std::int64_t shift = numerator.Exponent() - denominator.Exponent();
    // v / 2^e = √(n · 2^(shift - 2e) / d).
    const std::int64_t guess = (n.BitWidth() - d.BitWidth() + shift) / 2 - 53;
    return NearestOf(guess, [&](std::int64_t e) { return SplitRoot(n, d, shift - 2 * e); });
}

double RootToDecimals(const Exact& numerator, const Exact& denominator, int places)
{
    if (denominator.Sign() == 0) throw std::domain_error("Exact: division by zero");
    if (numerator.Sign() == 0) return 0;
    if (numerator.Sign() != denominator.Sign()) throw std::domain_error("Exact: root of a negative number");
    const Whole scale = PowerOfTen(places);
    const Whole k = Rounded(SplitRoot(numerator.Magnitude() * scale * scale, denominator.Magnitude(),
                                      numerator.Exponent() - denominator.Exponent()));
    return QuotientOfWholes(k, scale, 0, false);
}

}  // namespace suite
