#include "common/exactvalue.h"
#include "common/numbers.h"
#include "common/wholenumber.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <random>

using namespace suite;

namespace {

using U128 = unsigned __int128;

Whole Of(U128 v) { return (Whole(static_cast<std::uint64_t>(v >> 64)) << 64) + Whole(static_cast<std::uint64_t>(v)); }
U128 To128(const Whole& w) { return (U128((w >> 64).Low64()) << 64) | w.Low64(); }

U128 Random128(std::mt19937_64& random)
{
    // Widths from a few bits to 127, so that both one-digit and many-digit paths run.
    const int bits = 1 + static_cast<int>(random() % 127);
    const U128 v = (U128(random()) << 64) | random();
    return v >> (128 - bits);
}

U128 Isqrt(U128 n)
{
    U128 root = static_cast<U128>(std::sqrt(static_cast<long double>(n)));
    while (root * root > n) --root;
    while ((root + 1) * (root + 1) <= n) ++root;
    return root;
}

}  // namespace

TEST(WholeNumber, AgreesWithOneHundredTwentyEightBitArithmetic)
{
    std::mt19937_64 random(128);
    for (int i = 0; i < 100000; ++i) {
        const U128 a = Random128(random);
        const U128 b = Random128(random);
        const U128 big = a > b ? a : b;
        const U128 small = a > b ? b : a;
        ASSERT_EQ(To128(Of(big) - Of(small)), big - small);
        if (big <= ~U128(0) - small) {
            ASSERT_EQ(To128(Of(big) + Of(small)), big + small);
        }
        const U128 low = a >> 64;
        const U128 high = b & ~std::uint64_t(0);
        ASSERT_EQ(To128(Of(low) * Of(high)), low * high);
        ASSERT_EQ(Of(a) < Of(b), a < b);
        ASSERT_EQ(Of(a) == Of(b), a == b);
        if (small != 0) {
            Whole q, r;
            Whole::Divide(Of(big), Of(small), q, r);
            ASSERT_EQ(To128(q), big / small);
            ASSERT_EQ(To128(r), big % small);
        }
        ASSERT_EQ(To128(Whole::FloorSqrt(Of(a))), Isqrt(a));
        const int shift = static_cast<int>(random() % 128);
        ASSERT_EQ(To128(Of(a) >> shift), a >> shift);
        ASSERT_EQ(To128(Of(a >> shift) << shift), (a >> shift) << shift);
        int width = 0;
        for (U128 v = a; v != 0; v >>= 1) ++width;
        ASSERT_EQ(Of(a).BitWidth(), width);
    }
}

TEST(WholeNumber, DividesWhereTheGuessedDigitIsOneTooLarge)
{
    // Long division guesses each digit of the quotient from the leading digits; for these
    // two the guess is one too large and the divisor is added back.
    const U128 n = (U128(0x7fffffff80000000ull) << 64) | 0x0000000100000000ull;
    const U128 d = (U128(0x80000000ull) << 64) | 0x8000000200000005ull;
    Whole q, r;
    Whole::Divide(Of(n), Of(d), q, r);
    EXPECT_EQ(To128(q), n / d);
    EXPECT_EQ(To128(r), n % d);
    const U128 n2 = (U128(0x0000800000000000ull) << 64) | 0x0000000000000003ull;
    const U128 d2 = (U128(0x00008000ull) << 64) | 0x0000000000000001ull;
    Whole::Divide(Of(n2), Of(d2), q, r);
    EXPECT_EQ(To128(q), n2 / d2);
    EXPECT_EQ(To128(r), n2 % d2);
}

TEST(WholeNumber, DividesAndTakesRootsOfNumbersOfManyDigits)
{
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i) {
        Whole n = 1;
        Whole d = 1;
        for (int k = 1 + static_cast<int>(random() % 20); k > 0; --k) n = n * Whole(random() | 1);
        for (int k = 1 + static_cast<int>(random() % 10); k > 0; --k) d = d * Whole(random() | 1);
        Whole q, r;
        Whole::Divide(n, d, q, r);
        ASSERT_TRUE(r < d);
        ASSERT_EQ(q * d + r, n);
        const Whole root = Whole::FloorSqrt(n);
        ASSERT_TRUE(root * root <= n);
        ASSERT_TRUE(n < (root + 1) * (root + 1));
    }
    // A square is its root's square exactly.
    const Whole w = (Whole(1) << 500) + Whole(12345);
    EXPECT_EQ(Whole::FloorSqrt(w * w), w);
    EXPECT_EQ(Whole::FloorSqrt(w * w - 1), w - 1);
}

TEST(ExactValue, RoundsOnceAsTheMachineDoesWhereItRoundsOnce)
{
    // Sums, products, fused products, quotients and roots of doubles are rounded once by
    // the machine too, to the nearest with ties to even.
    std::mt19937_64 random(52);
    auto draw = [&] {
        const double m = std::uniform_real_distribution<double>(-1, 1)(random);
        return std::ldexp(m, static_cast<int>(random() % 2095) - 1074);
    };
    for (int i = 0; i < 100000; ++i) {
        const double a = draw();
        const double b = draw();
        const double c = draw();
        ASSERT_EQ(NearestDouble(Exact(a) + b), a + b) << a << " " << b;
        ASSERT_EQ(NearestDouble(Exact(a) * b), a * b) << a << " " << b;
        ASSERT_EQ(NearestDouble(Exact(a) * b + c), std::fma(a, b, c)) << a << " " << b << " " << c;
        if (b != 0) {
            ASSERT_EQ(NearestQuotient(a, b), a / b) << a << " " << b;
        }
        ASSERT_EQ(NearestRoot(std::fabs(a), 1.0), std::sqrt(std::fabs(a))) << a;
    }
}

TEST(ExactValue, HalvesGoToTheEvenNeighbour)
{
    const double two53 = 9007199254740992.0;
    EXPECT_EQ(NearestDouble(Exact(Whole(9007199254740993u))), two53);
    EXPECT_EQ(NearestDouble(Exact(Whole(9007199254740995u))), two53 + 4);
    EXPECT_EQ(NearestDouble(-Exact(Whole(9007199254740995u))), -(two53 + 4));
    // Past the largest double by half a unit is an infinity; just below it is the largest.
    const Exact largest = std::numeric_limits<double>::max();
    const Exact halfUnit = std::ldexp(1.0, 970);
    EXPECT_TRUE(std::isinf(NearestDouble(largest + halfUnit)));
    EXPECT_EQ(NearestDouble(largest + halfUnit - std::ldexp(1.0, 900)), std::numeric_limits<double>::max());
    // Below the normal range the result is the nearest subnormal number.
    EXPECT_EQ(NearestQuotient(std::ldexp(3.0, -1074), 2.0), std::ldexp(2.0, -1074));
    EXPECT_EQ(NearestQuotient(std::ldexp(1.0, -1074), 3.0), 0.0);
}

TEST(ExactValue, WrittenDigitsAreRoundedOnceFromTheTrueValue)
{
    const struct {
        double square;
        double rounded;
    } decimals[] = {
        {1.5625, 1.25},        // 1.25 exactly
        {0.015625, 0.12},      // 0.125: half to even
        {0.140625, 0.38},      // 0.375: half to even
        {2, 1.41},
        {0, 0},
        {1e-10, 0},
    };
    for (const auto& c : decimals) EXPECT_EQ(WrittenRoot(c.square, 1.0, 2), c.rounded) << c.square;
    // A root of exactly ...234.625 goes to the even ...234.62; one a hair above it to
    // ...234.63, though the root's nearest double is the half itself.
    const Exact root = 206524198234.625;
    EXPECT_EQ(WrittenRoot(root * root, 1.0, 2), 206524198234.62);
    EXPECT_EQ(WrittenRoot(root * root + 1.0, 1.0, 2), 206524198234.63);
    EXPECT_EQ(NearestRoot(root * root + 1.0, 1.0), 206524198234.625);

    // 5170403347776995328000 is written 5.170403347777E+21, though its nearest double is
    // written 5.17040334777699E+21.
    const Exact count = Exact(Whole(5170403347776995328u)) * 1000.0;
    EXPECT_EQ(NumberText(NearestDouble(count)), QStringLiteral("5.17040334777699E+21"));
    EXPECT_EQ(NumberText(WrittenQuotient(count, 1.0)), QStringLiteral("5.170403347777E+21"));
    EXPECT_EQ(NumberText(WrittenQuotient(-Exact(1.0), 3.0)), QStringLiteral("-0.333333333333333"));
    // 2/3 · 1E20 to 15 digits, then to 2 decimals which it no longer has.
    EXPECT_EQ(NumberText(WrittenQuotient(Exact(2e20), 3.0, 2)), QStringLiteral("6.66666666666667E+19"));
    // Just below the largest double the 15 digits lie above it: written as the largest.
    EXPECT_EQ(WrittenQuotient(std::numeric_limits<double>::max(), 1.0), std::numeric_limits<double>::max());
    EXPECT_TRUE(std::isinf(WrittenQuotient(std::numeric_limits<double>::max(), 0.5)));
    // A subnormal double cannot hold 15 digits.
    EXPECT_TRUE(std::isnan(WrittenQuotient(1e-300, 1e20)));
    EXPECT_EQ(WrittenQuotient(1e-300, 1e7), 1e-307);
}
