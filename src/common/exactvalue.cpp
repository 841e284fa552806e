#include "exactvalue.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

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

// NumberText writes 15 significant digits.
constexpr int kWrittenDigits = 15;

// A whole part and where the rest lies against one half: -1 below, 0 at, 1 above.
struct Split {
    Whole floor;
    int half = -1;
};

int Against(std::strong_ordering order) { return order < 0 ? -1 : (order == 0 ? 0 : 1); }

// n / d.
Split SplitQuotient(const Whole& n, const Whole& d)
{
    Split split;
    Whole rest;
    Whole::Divide(n, d, split.floor, rest);
    split.half = Against((rest << 1) <=> d);
    return split;
}

// √(n / d).
Split SplitRoot(const Whole& n, const Whole& d)
{
    // With F = ⌊n/d⌋ and f = ⌊√F⌋ (also ⌊√(n/d)⌋), the root lies against f + 1/2 as n/d
    // against f² + f + 1/4, that is as F against f² + f, and when equal, as the rest of
    // n/d against 1/4.
    Whole whole;
    Whole rest;
    Whole::Divide(n, d, whole, rest);
    Split split;
    split.floor = Whole::FloorSqrt(whole);
    const int order = Against(whole <=> split.floor * split.floor + split.floor);
    split.half = order != 0 ? order : Against((rest << 2) <=> d);
    return split;
}

Whole Rounded(const Split& split)
{
    const bool up = split.half > 0 || (split.half == 0 && split.floor.IsOdd());
    return up ? split.floor + 1 : split.floor;
}

// 10^k, kept once made: the same few powers serve every result.
const Whole& PowerOfTen(std::int64_t k)
{
    thread_local std::vector<Whole> powers{Whole(1)};
    while (static_cast<std::int64_t>(powers.size()) <= k) powers.push_back(powers.back() * Whole(10));
    return powers[static_cast<std::size_t>(k)];
}

// A value v > 0: n · 2^shift / d, or its square root.
struct Value {
    Whole n;
    Whole d;
    std::int64_t shift = 0;
    bool root = false;

    // v / (2^binary · 10^decimal), split at its whole part.
    Split At(std::int64_t binary, std::int64_t decimal) const
    {
        const int power = root ? 2 : 1;
        const std::int64_t s = shift - power * binary;
        Whole top = decimal < 0 ? n * PowerOfTen(-power * decimal) : n;
        Whole bottom = decimal > 0 ? d * PowerOfTen(power * decimal) : d;
        if (s >= 0) {
            top <<= s;
        } else {
            bottom <<= -s;
        }
        return root ? SplitRoot(top, bottom) : SplitQuotient(top, bottom);
    }
    // About log2 v, within a few units.
    double Log2() const
    {
        const auto [mn, en] = n.Approximate();
        const auto [md, ed] = d.Approximate();
        const double log = std::log2(mn / md) + static_cast<double>(en - ed + shift);
        return root ? log / 2 : log;
    }
};

// The double nearest v.
double Nearest(const Value& v)
{
    constexpr std::int64_t kLowest = -1074;  // the place of the last bit of a subnormal
    const Whole low = Whole(1) << 52;
    const Whole high = Whole(1) << 53;
    // v / 2^e in [2^52, 2^53), or below it at the subnormals' place.
    std::int64_t e = static_cast<std::int64_t>(std::floor(v.Log2())) - 52;
    if (e > 1100) return INFINITY;
    e = std::max(e, kLowest);
    Split split = v.At(e, 0);
    while (split.floor >= high || (split.floor < low && e > kLowest)) {
        e += split.floor >= high ? 1 : -1;
        if (e > 1100) return INFINITY;
        split = v.At(e, 0);
    }
    // At most 2^53, exact in a double; ldexp gives the infinity past the range.
    return std::ldexp(static_cast<double>(Rounded(split).Low64()), static_cast<int>(e));
}

// The double nearest v rounded to 15 significant digits, after rounding to a number of
// decimal places where given.
double Written(Value v, std::optional<int> places)
{
    if (places) {
        const Whole k = Rounded(v.At(0, -*places));
        if (k.IsZero()) return 0;
        v = *places >= 0 ? Value{k, PowerOfTen(*places)} : Value{k * PowerOfTen(-*places), 1};
    }
    const Whole low = PowerOfTen(kWrittenDigits - 1);
    const Whole high = low * Whole(10);
    // v / 10^q in [10^14, 10^15).
    std::int64_t q = static_cast<std::int64_t>(std::floor(v.Log2() * std::log10(2.0))) - (kWrittenDigits - 1);
    if (q > 400) return INFINITY;
    if (q < -400) return NAN;
    Split split = v.At(0, q);
    while (split.floor >= high || split.floor < low) {
        q += split.floor >= high ? 1 : -1;
        split = v.At(0, q);
    }
    const Whole k = Rounded(split);
    double written = q >= 0 ? Nearest(Value{k * PowerOfTen(q), 1}) : Nearest(Value{k, PowerOfTen(-q)});
    // Just below the largest double its 15 digits lie above it; the largest double is
    // written with the same digits.
    if (std::isinf(written) && std::isfinite(Nearest(v))) written = std::numeric_limits<double>::max();
    // A subnormal double holds fewer digits than are written.
    return written < std::numeric_limits<double>::min() ? NAN : written;
}

void CheckDenominator(const Exact& denominator)
{
    if (denominator.Sign() == 0) throw std::domain_error("Exact: division by zero");
}

Value QuotientValue(const Exact& numerator, const Exact& denominator)
{
    return {numerator.Magnitude(), denominator.Magnitude(), numerator.Exponent() - denominator.Exponent(), false};
}

Value RootValue(const Exact& numerator, const Exact& denominator)
{
    if (numerator.Sign() * denominator.Sign() < 0) throw std::domain_error("Exact: root of a negative number");
    Value v = QuotientValue(numerator, denominator);
    v.root = true;
    return v;
}

double WithSign(double magnitude, bool negative) { return negative ? -magnitude : magnitude; }

}  // namespace

double NearestDouble(const Exact& value) { return NearestQuotient(value, 1.0); }

double NearestQuotient(const Exact& numerator, const Exact& denominator)
{
    CheckDenominator(denominator);
    const bool negative = numerator.Negative() != denominator.Negative();
    if (numerator.Sign() == 0) return WithSign(0, negative);
    return WithSign(Nearest(QuotientValue(numerator, denominator)), negative);
}

double NearestRoot(const Exact& numerator, const Exact& denominator)
{
    CheckDenominator(denominator);
    const Value v = RootValue(numerator, denominator);
    return numerator.Sign() == 0 ? 0 : Nearest(v);
}

double WrittenQuotient(const Exact& numerator, const Exact& denominator, std::optional<int> places)
{
    CheckDenominator(denominator);
    const bool negative = numerator.Negative() != denominator.Negative();
    if (numerator.Sign() == 0) return WithSign(0, negative);
    return WithSign(Written(QuotientValue(numerator, denominator), places), negative);
}

double WrittenRoot(const Exact& numerator, const Exact& denominator, std::optional<int> places)
{
    CheckDenominator(denominator);
    const Value v = RootValue(numerator, denominator);
    return numerator.Sign() == 0 ? 0 : Written(v, places);
}

}  // namespace suite
