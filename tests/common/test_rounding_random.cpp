#include "common/random.h"
#include "common/rounding.h"
#include "testkit/fakes.h"

#include "common/numbers.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <cmath>
#include <random>
#include <set>

using namespace suite;

TEST(Rounding, HalfGoesToTheEvenNeighbour)
{
    const struct {
        double value;
        double whole;
    } cases[] = {{12.5, 12}, {13.5, 14}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-0.6, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.whole) << c.value;
        EXPECT_EQ(RoundToInt16(c.value), c.whole) << c.value;
        EXPECT_EQ(RoundToInt32(c.value), c.whole) << c.value;
    }
    EXPECT_EQ(RoundHalfEven(36.865, 2), 36.87);  // 36.865 is held just above the half
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(RoundHalfEven(0.375, 2), 0.38);
    EXPECT_EQ(RoundHalfEven(97.1809, 2), 97.18);
}

// Each double is rounded as the exact binary value it holds; scaling by 10^places first
// would round the product and could make a half of what is not one, or the other way.
TEST(Rounding, DecimalsRoundTheExactValueTheDoubleHolds)
{
    const struct {
        double value;
        int places;
        double rounded;
        const char* text;  // as the windows write the result
    } cases[] = {
        {36.865, 2, 36.87, "36.87"},            // 36.865000000000001990: above the half
        {2.675, 2, 2.67, "2.67"},               // 2.6749999999999998224; times 100 rounds to 267.5
        {1.005, 2, 1, "1"},                     // 1.0049999999999998934
        {0.125, 2, 0.12, "0.12"},               // a true half goes to the even neighbour
        {-0.125, 2, -0.12, "-0.12"},
        {-2.5, 0, -2, "-2"},
        {0.00005, 4, 0.0001, "0.0001"},          // 5.0000000000000002396E-05; times 10^4 is 0.5
        {-0.00004, 4, -0.0, "0"},                // the sign of a zero stays, and is not written
        {1.00005, 4, 1.0001, "1.0001"},
        // Triangle's third altitude of sides 410000000000, 220000000000, 430000000000 is
        // 206524198234.645019..., held as 206524198234.64501953125; times 100 rounds to a half.
        {206524198234.64501953125, 2, 206524198234.65, "206524198234.65"},
        // tan 1350.000000001 worked with π = 3.14159265358979: -57382491456.322944641...
        {-0x1.ab886aa80a559p+35, 4, -57382491456.3229, "-57382491456.3229"},
        {123456789012.3456573486328125, 4, 123456789012.3457, "123456789012.346"},
        {4503599627370495.5, 0, 4503599627370496, "4.5035996273705E+15"},  // 2^52 - 1/2
        {1e300, 4, 1e300, "1E+300"},                                          // spacing far above 10^-4
    };
    for (const auto& c : cases) {
        const double rounded = RoundHalfEven(c.value, c.places);
        EXPECT_EQ(rounded, c.rounded) << c.value << " to " << c.places;
        EXPECT_EQ(std::signbit(rounded), std::signbit(c.rounded)) << c.value;
        EXPECT_EQ(NumberText(rounded), c.text) << c.value;
    }
}

// A value known past a double's precision (value + tail) rounds as the sum, not as the
// value: only the sum tells which side of a half it lies on.
TEST(Rounding, AValueWithATailRoundsAsTheSum)
{
    const struct {
        double value, tail;
        int places;
        double rounded;
    } cases[] = {
        {0.5, -1e-30, 0, 0},
        {0.5, 1e-30, 0, 1},
        {2.5, 0, 0, 2},
        {0.00125, -1e-19, 4, 0.0012},  // 0.00125 is held 2.6E-20 above; the tail takes it below
        // A tangent near 90 degrees, 7061001840658.37454: .3745 to 4 decimals, and the double
        // nearest that is 7061001840658.3740234375, though the value itself rounds to .375.
        {7061001840658.375, -0.00046389225512244122, 4, 7061001840658.3740234375},
        // Whole numbers past 2^53 with a fraction in the tail.
        {0x1p60, 0.5, 0, 0x1p60},
        {0x1p60, -0.75, 0, 0x1p60},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value, c.tail, c.places), c.rounded) << c.value << " + " << c.tail;
}

TEST(Rounding, HalvesGoUpOnTheExactValue)
{
    const struct {
        double value;
        int places;
        double rounded;
    } cases[] = {
        {2.5, 0, 3},
        {-2.5, 0, -2},
        {0.00015, 4, 0.0001},   // 1.4999999999999998686E-04: below the half
        {-0.00005, 4, -0.0001}, // -5.0000000000000002396E-05: past the half downwards
        {1.23455, 4, 1.2346},
        {0.6931471805599453, 4, 0.6931},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHalfUp(c.value, c.places), c.rounded) << c.value;
}

// Drawn values against quadruple precision, which holds value · 10^places exactly for the
// magnitudes drawn (53 + 20 bits) and so tells each half exactly.
TEST(RoundingProperty, DecimalsAgreeWithExactArithmetic)
{
    std::mt19937_64 random(20020);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> places(0, 6), digits(0, 12), binary(-60, 50);
    for (int i = 0; i < 300000; ++i) {
        const int n = places(random);
        double value;
        if (i % 2 == 0) {
            // Near a half of the last place kept, as decimals typed or worked out land.
            const double step = std::pow(10.0, -n);
            value = (std::floor(unit(random) * std::pow(10.0, digits(random))) + 0.5) * step;
            value = std::nextafter(value, i % 4 == 0 ? INFINITY : -INFINITY);
            if (i % 8 == 0) value = (std::floor(unit(random) * 1e6) + 0.5) * step;
        } else {
            value = std::ldexp(1 + unit(random), binary(random));
        }
        if (i % 3 == 0) value = -value;
        const __float128 scaled = __float128(value) * powq(10, n);  // exact
        __float128 whole = floorq(scaled);
        const __float128 fraction = scaled - whole;
        if (fraction > 0.5Q || (fraction == 0.5Q && fmodq(whole, 2) != 0)) whole += 1;
        const double expected = static_cast<double>(whole / powq(10, n));
        ASSERT_EQ(RoundHalfEven(value, n), expected) << std::hexfloat << value << " to " << n << " " << i;
        const __float128 up = floorq(scaled + 0.5Q);
        ASSERT_EQ(RoundHalfUp(value, n), static_cast<double>(up / powq(10, n))) << std::hexfloat << value;
    }
}

TEST(Rounding, IntegerPartIsTheFloor)
{
    EXPECT_EQ(IntPart(-2.5), -3);
    EXPECT_EQ(IntPart(2.5), 2);
    EXPECT_EQ(IntPart(-3), -3);
    EXPECT_TRUE(IsWhole(4));
    EXPECT_FALSE(IsWhole(4.5));
    EXPECT_FALSE(IsWhole(NAN));
}

TEST(Rounding, OutsideSixteenBitsIsRefusedOrClamped)
{
    const struct {
        double value;
        bool fits;
        int clamped;
    } cases[] = {
        {32767, true, 32767},   {32767.4, true, 32767}, {32767.5, false, 32767}, {-32768, true, -32768},
        {-32768.5, true, -32768}, {-32769, false, -32768}, {1e9, false, 32767},  {NAN, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TryRoundToInt16(c.value).has_value(), c.fits) << c.value;
        EXPECT_EQ(RoundToInt16(c.value), c.clamped) << c.value;
    }
    EXPECT_FALSE(TryRoundToInt32(3e9).has_value());
    EXPECT_EQ(RoundToInt32(-3e9), INT32_MIN);
}

TEST(DrawNumber, CoversOneToNAndTheOddRanges)
{
    suite::testing::ScriptedRandom random;
    const struct {
        float r;
        int n;
        int drawn;
    } cases[] = {
        {0.0f, 10, 1},   {0.999f, 10, 10}, {0.5f, 3, 2},   {0.7f, 0, 1},
        {0.0f, -5, 1},   {0.01f, -5, 0},   {0.999f, -5, 4}, {0.5f, 1, 1},
        {0.999f, -2, 1}, {0.5f, -1, 0},    {0.0f, -1, 1},
    };
    for (const auto& c : cases) {
        random.values = {c.r};
        EXPECT_EQ(DrawNumber(random, c.n), c.drawn) << c.r << " * " << c.n;
    }
}

TEST(DrawNumber, ScriptedDrawsGiveTheQueuedNumber)
{
    suite::testing::ScriptedRandom random;
    for (int n : {1, 3, 9, 100, 32767})
        for (int k : {1, n / 2 + 1, n}) {
            random.QueueDraw(k, n);
            EXPECT_EQ(DrawNumber(random, n), k) << k << " of " << n;
        }
}

TEST(ClockRandomSource, StaysInTheUnitIntervalAndVaries)
{
    ClockRandomSource random;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const float r = random.NextSingle();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        seen.insert(DrawNumber(random, 9));
    }
    EXPECT_EQ(seen.size(), 9u);
    random.ReseedFromClock();
    EXPECT_LT(random.NextSingle(), 1.0f);
}
