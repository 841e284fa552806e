#include "tools/tablevalues.h"

#include "tools/exactsum.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace suite::tools {

namespace {

// n! rounded once from the exact product (base 2^32 digits, lowest first).
double ExactFactorial(int n)
{
    std::vector<std::uint32_t> digits{1};
    for (int i = 2; i <= n; ++i) {
        std::uint64_t carry = 0;
        for (std::uint32_t& d : digits) {
            const std::uint64_t t = std::uint64_t(d) * std::uint32_t(i) + carry;
            d = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0) digits.push_back(static_cast<std::uint32_t>(carry));
    }
    // The 53 bits from the top, rounded half to even by the bit after them and the rest.
    const int top = static_cast<int>(digits.size()) - 1;
    const int bits = 32 * top + static_cast<int>(std::bit_width(digits[top]));
    auto bit = [&](int at) { return at >= 0 && (digits[at / 32] >> (at % 32)) & 1; };
    if (bits <= 53) {
        double whole = 0;
        for (int i = top; i >= 0; --i) whole = whole * 0x1p32 + digits[i];  // exact
        return whole;
    }
    std::uint64_t mantissa = 0;
    for (int at = bits - 1; at >= bits - 53; --at) mantissa = (mantissa << 1) | (bit(at) ? 1 : 0);
    const bool half = bit(bits - 54);
    bool below = false;
    for (int at = bits - 55; at >= 0 && !below; --at) below = bit(at);
    if (half && (below || (mantissa & 1))) ++mantissa;
    return std::ldexp(static_cast<double>(mantissa), bits - 53);
}

// 180/x degrees less whole turns, to 106 bits: for a fractional x the quotient is a whole
// number over an odd one, and its remainder modulo 360 is taken exactly.
DoubleDouble HalfTurnOver(double x)
{
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(x), &exponent);
    std::uint64_t odd = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int k = 53 - exponent;  // |x| = odd / 2^k
    while (k > 0 && odd % 2 == 0) odd /= 2, --k;
    if (k <= 0) {
        // A whole x: |180/x| ≤ 180, a quotient and the exact remainder of its division.
        const double q = 180 / x;
        return DoubleDouble(q) + std::fma(-q, x, 180) / x;
    }
    // 180 · 2^k / odd modulo 360: 180 · 2^k modulo 360 · odd, over odd.
    const std::uint64_t modulus = 360 * odd;  // below 2^62
    std::uint64_t power = 1;
    for (int i = 0; i < k; ++i) power = (2 * power) % modulus;
    std::uint64_t numerator = 0;
    for (int bit = 7; bit >= 0; --bit) {  // 180 · power, bit by bit of 180
        numerator = (2 * numerator) % modulus;
        if ((180 >> bit) & 1) numerator = (numerator + power) % modulus;
    }
    const double whole = static_cast<double>(numerator / odd);  // below 360
    const double rest = static_cast<double>(numerator % odd), divisor = static_cast<double>(odd);
    const double quotient = rest / divisor;
    // rest / divisor to 106 bits: the quotient and its exact remainder over the divisor.
    const DoubleDouble degrees =
        DoubleDouble(whole) + (DoubleDouble(quotient) + std::fma(-quotient, divisor, rest) / divisor);
    return x < 0 ? -degrees : degrees;
}

// The nearest double to a value ≥ 0 of which `candidate` lies within a few units in the
// last place: midpointSign(r, half) is the sign of (the function at r + half) - the target,
// worked out exactly, for the midpoint r + half to a neighbour of r.
template <class MidpointSign>
double NearestByMidpoints(double candidate, MidpointSign midpointSign)
{
    for (int step = 0; step < 4; ++step) {
        const double up = std::nextafter(candidate, INFINITY), down = std::nextafter(candidate, 0.0);
        if (midpointSign(candidate, WideDouble(up - candidate) * 0.5) < 0)
            candidate = up;
        else if (candidate > 0 && midpointSign(candidate, -(WideDouble(candidate - down) * 0.5)) > 0)
            candidate = down;
        else
            break;
    }
    return candidate;
}

}  // namespace

double Cube(double x)
{
    const double magnitude = std::fabs(x);
    // The exact cube rounded to 53 bits, then once more where it falls among the subnormal
    // numbers with fewer bits: there the neighbours decide by the exact cube.
    const double cube = ExactSum().Add({magnitude, magnitude, magnitude}).Value().ToDouble();
    if (cube >= std::numeric_limits<double>::min()) return std::copysign(cube, x);
    return std::copysign(NearestByMidpoints(cube, [&](WideDouble r, WideDouble half) {
                             return ExactSum().Add({r}).Add({half}).Add({magnitude, magnitude, magnitude}, -1).Sign();
                         }),
                         x);
}

double CubeRoot(double x)
{
    const double magnitude = std::fabs(x);
    const double root = std::cbrt(magnitude);  // within a unit in the last place
    if (root == 0 || !std::isfinite(root)) return std::copysign(root, x);
    return std::copysign(NearestByMidpoints(root, [&](WideDouble r, WideDouble half) {
                             return ExactSum()
                                 .Add({r, r, r})
                                 .Add({r, r, half}, 3)
                                 .Add({r, half, half}, 3)
                                 .Add({half, half, half})
                                 .Add({magnitude}, -1)
                                 .Sign();
                         }),
                         x);
}

double Factorial(int n)
{
    // Worked out once, for every n the table takes.
    static const std::array<double, 171> table = [] {
        std::array<double, 171> t{};
        for (int i = 0; i <= 170; ++i) t[i] = ExactFactorial(i);
        return t;
    }();
    return table[static_cast<std::size_t>(std::clamp(n, 0, 170))];
}

DoubleDouble ChordSine(double x) { return SinCosDegrees(HalfTurnOver(x)).sin; }

}  // namespace suite::tools
