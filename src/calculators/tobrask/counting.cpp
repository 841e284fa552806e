#include "counting.h"

#include "common/exactvalue.h"

#include <algorithm>
#include <cmath>

namespace tobrask {
namespace {

using suite::Whole;

// A count past this many bits is far past the double range. Every factor of a product is
// at least 1 and every step of a combination's count multiplies it by at least 1, so once
// past it a count stays past it: stopping there keeps a huge m from running for minutes.
constexpr int kPastRange = 1030;

// A whole double of 0 or more.
Whole WholeOf(double value)
{
    const suite::Exact exact(value);
    return exact.Magnitude() << exact.Exponent();
}

double Written(const Whole& count)
{
    return count.BitWidth() > kPastRange ? INFINITY : suite::WrittenQuotient(suite::Exact(count), 1.0);
}

}  // namespace

double Permutations(double n, double m)
{
    if (m < 1) return 1;
    if (m > n) return 0;
    // Whole numbers past 2^53 are not all doubles: n - k is counted in whole numbers.
    const Whole top = WholeOf(n);
    Whole product = 1;
    for (double k = 0; k < m; ++k) {
        product = product * (top - WholeOf(k));
        if (product.BitWidth() > kPastRange) break;
    }
    return Written(product);
}

double Combinations(double n, double m)
{
    if (m < 1) return 1;
    if (m > n) return 0;
    // C(n, m) = C(n, n - m): the smaller of the two is the number of steps. Each step
    // c = c · (n - k + i) / i leaves c = C(n - k + i, i), a whole number, so each
    // division is exact.
    const Whole top = WholeOf(n);
    const Whole chosen = WholeOf(m);
    const Whole rest = top - chosen;
    const Whole k = std::min(chosen, rest);
    if (k.BitWidth() > 32) return INFINITY;  // C(n, k) ≥ 2^k for 1 ≤ k ≤ n / 2
    const std::uint64_t steps = k.Low64();
    const Whole base = top - k;
    Whole count = 1;
    for (std::uint64_t i = 1; i <= steps; ++i) {
        Whole quotient;
        Whole remainder;
        Whole::Divide(count * (base + Whole(i)), Whole(i), quotient, remainder);
        count = std::move(quotient);
        if (count.BitWidth() > kPastRange) break;
    }
    return Written(count);
}

}  // namespace tobrask
