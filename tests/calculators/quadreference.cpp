#include "quadreference.h"

#include "common/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <quadmath.h>
#include <string>

namespace suite::testing::quad {

namespace {

// A unit in the last place of a quad, relative, with room for the rounding of an operation.
constexpr Quad kUnit = 0x1p-111Q;

Quad Abs(Quad x) { return x < 0 ? -x : x; }

}  // namespace

Known Exact(double x) { return {x, 0}; }

Known Add(Known a, Known b)
{
    const Quad v = a.value + b.value;
    return {v, a.error + b.error + Abs(v) * kUnit};
}

Known Sub(Known a, Known b) { return Add(a, {-b.value, b.error}); }

Known Mul(Known a, Known b)
{
    const Quad v = a.value * b.value;
    return {v, Abs(a.value) * b.error + Abs(b.value) * a.error + a.error * b.error + Abs(v) * kUnit};
}

Known Div(Known a, Known b)
{
    const Quad v = a.value / b.value;
    const Quad low = Abs(b.value) - b.error;
    return {v, (a.error + Abs(v) * b.error) / low + Abs(v) * kUnit};
}

Known Sqrt(Known a)
{
    const Quad v = sqrtq(fmaxq(a.value, 0));
    // √(x ± e) lies within e / √x of √x, and within √e of it for any x.
    const Quad spread = v > 0 ? fminq(a.error / v, sqrtq(a.error)) : sqrtq(a.error);
    return {v, spread + v * kUnit};
}

namespace {

// x · 10^k, rounded once for |k| up to 48, where 10^|k| is exact in a quad.
Quad TimesTenTo(Quad x, int k)
{
    static const auto powers = [] {
        std::array<Quad, 49> p{};
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
        return p;
    }();
    const int n = k < 0 ? -k : k;
    const Quad power = n < 49 ? powers[static_cast<std::size_t>(n)] : powq(10, n);
    return k < 0 ? x / power : x * power;
}

// A whole number k below 10^34 times 10^exponent, read back as the nearest double and
// written; nothing for a subnormal double, which holds fewer digits.
std::optional<QString> TextOf(Quad k, int exponent, bool negative)
{
    char digits[64];
    quadmath_snprintf(digits, sizeof digits, "%.0Qf", k);
    const std::string text = std::string(digits) + "e" + std::to_string(exponent);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value != 0 && value < std::numeric_limits<double>::min()) return std::nullopt;
    return NumberText(negative ? -value : value);
}

// x rounded half to even to a whole number, or nothing when x lies within its error of a
// half.
std::optional<Quad> RoundedWhole(Quad x, Quad error)
{
    const Quad whole = floorq(x);
    const Quad rest = x - whole;
    if (Abs(rest - 0.5Q) <= error) return std::nullopt;
    return rest > 0.5Q ? whole + 1 : whole;
}

// A positive whole number k rounded half to even to 15 significant digits: (kept, tens)
// with k ≈ kept · 10^tens. Exact in quads below 10^34.
std::pair<Quad, int> FifteenDigits(Quad k)
{
    int tens = 0;
    Quad scale = 1;
    while (k / scale >= 1e15Q) {
        scale *= 10;
        ++tens;
    }
    const Quad rest = fmodq(k, scale);
    Quad kept = (k - rest) / scale;
    if (2 * rest > scale || (2 * rest == scale && fmodq(kept, 2) == 1)) kept += 1;
    return {kept, tens};
}

}  // namespace

std::optional<QString> WrittenText(Known truth)
{
    const bool negative = truth.value < 0;
    const Quad v = Abs(truth.value);
    if (v == 0) return truth.error == 0 ? std::optional(NumberText(0)) : std::nullopt;
    if (truth.error >= v) return std::nullopt;
    // v / 10^q in [10^14, 10^15).
    const double approximate = static_cast<double>(v);
    int q = static_cast<int>(std::floor(approximate > 0 && std::isfinite(approximate) ? std::log10(approximate)
                                                                                     : static_cast<double>(log10q(v)))) - 14;
    Quad scaled = TimesTenTo(v, -q);
    while (scaled >= 1e15Q) scaled = TimesTenTo(v, -++q);
    while (scaled < 1e14Q) scaled = TimesTenTo(v, - --q);
    const auto k = RoundedWhole(scaled, TimesTenTo(truth.error, -q) * 2 + scaled * kUnit * 4);
    if (!k) return std::nullopt;
    return TextOf(*k, q, negative);
}

std::optional<QString> DecimalsText(Known truth, int places)
{
    const Quad scale = powq(10, places);
    const Quad scaled = truth.value * scale;
    const auto k = RoundedWhole(scaled, truth.error * scale + Abs(scaled) * kUnit);
    if (!k || *k < 0) return std::nullopt;
    if (*k > 1e34Q) return std::nullopt;  // past the digits a quad holds
    if (*k == 0) return NumberText(0);
    const auto [kept, tens] = FifteenDigits(*k);
    return TextOf(kept, tens - places, false);
}

}  // namespace suite::testing::quad
