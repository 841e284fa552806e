#include "quadreference.h"

#include "common/numbers.h"

#include <charconv>
#include <cmath>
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

std::optional<QString> NearestText(Known truth)
{
    const double d = static_cast<double>(truth.value);
    if (!std::isfinite(d)) return std::nullopt;
    const Quad below = (Quad(d) + Quad(std::nextafter(d, -INFINITY))) / 2;
    const Quad above = (Quad(d) + Quad(std::nextafter(d, INFINITY))) / 2;
    if (truth.value - truth.error <= below || truth.value + truth.error >= above) return std::nullopt;
    return NumberText(d);
}

std::optional<QString> DecimalsText(Known truth, int places)
{
    const Quad scale = powq(10, places);
    const Quad scaled = truth.value * scale;
    const Quad error = truth.error * scale + Abs(scaled) * kUnit;
    const Quad whole = floorq(scaled);
    const Quad rest = scaled - whole;
    if (Abs(rest - 0.5Q) <= error) return std::nullopt;
    const Quad k = rest > 0.5Q ? whole + 1 : whole;
    if (k > 1e34Q) return std::nullopt;  // past the digits a quad holds
    char digits[64];
    quadmath_snprintf(digits, sizeof digits, "%.0Qf", k);
    // k · 10^-places, read back as the nearest double.
    const std::string text = std::string(digits) + "e-" + std::to_string(places);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return NumberText(value);
}

}  // namespace suite::testing::quad
