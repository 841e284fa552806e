/*
 * Checks Solve and Present, which work without the window. Fixed cases pin exact texts, refused
 * cases pin the reason, and a seeded run compares random triangles against quad-precision
 * reference values with error bounds, computed by other formulas. Solve returns an Outcome and,
 * when Solved, a numeric solution; Present turns that solution and the three sides into the
 * strings the window shows. A written value is compared only where the reference's error bound
 * settles its rounded text, and the unsettled values are counted.
 */
#include "common/numbers.h"
#include "quadreference.h"
#include "solver.h"
#include "testkit/printing.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <quadmath.h>
#include <random>

namespace triangle {
namespace {

using suite::testing::quad::Known;

// One triangle with every expected text; the angles leave out the degree sign, which the test
// appends.
struct SolvedCase {
    const char* name;
    double a, b, c;
    const char* area;
    const char* circumradius;
    const char* inradius;
    std::array<const char*, 3> angles, sides, medians, bisectors, altitudes;
};

// The area keeps up to fifteen significant digits and uses exponent form when large; other lengths
// are rounded to two decimals with trailing zeros dropped.
const SolvedCase kSolved[] = {
    {"right_3_4_5", 3, 4, 5, "6", "2.5", "1",
     {" 36.87", " 53.13", " 90"}, {"3", "4", "5"}, {"4.27", "3.61", "2.5"},
     {"4.22", "3.35", "2.42"}, {"4", "3", "2.4"}},
    {"obtuse_2_2_3", 2, 2, 3, "1.98431348329844", "1.51", "0.57",
     {" 41.41", " 41.41", " 97.18"}, {"2", "2", "3"}, {"2.35", "2.35", "1.32"},
     {"2.24", "2.24", "1.32"}, {"1.98", "1.98", "1.32"}},
    {"equilateral_1_1_1", 1, 1, 1, "0.433012701892219", "0.58", "0.29",
     {" 60", " 60", " 60"}, {"1", "1", "1"}, {"0.87", "0.87", "0.87"},
     {"0.87", "0.87", "0.87"}, {"0.87", "0.87", "0.87"}},
    // The obtuse angle opposite the first side: the 180 correction lands on A.
    {"obtuse_first_3_2_2", 3, 2, 2, "1.98431348329844", "1.51", "0.57",
     {" 97.18", " 41.41", " 41.41"}, {"3", "2", "2"}, {"1.32", "2.35", "2.35"},
     {"1.32", "2.24", "2.24"}, {"1.32", "1.98", "1.98"}},
    // Heron's product in doubles lost digits: area 0.00152580169573583, circumradius
    // 7628872.33.
    {"flat_7_34_76_06_83_4", 7.34, 76.06, 83.3999999999, "0.00152577459229602", "7629007.85", "0",
     {" 0", " 0", " 180"}, {"7.34", "76.06", "83.3999999999"}, {"79.73", "45.37", "34.36"},
     {"79.56", "13.49", "0"}, {"0", "0", "0"}},
    // The third altitude is 206524198234.645..., which a rounding of the double times 100
    // wrote as 206524198234.64.
    {"long_sides", 410000000000, 220000000000, 430000000000, "4.44027026204487E+22", "218376347108.53",
     "83778684189.53", {" 69.84", " 30.25", " 79.91"}, {"410000000000", "220000000000", "430000000000"},
     {"273175767592.95", "405462698654.27", "249048188108.25"},
     {"238666115720.06", "405224455592.74", "219498041619.12"},
     {"216598549368.04", "403660932913.17", "206524198234.65"}},
    // The first angle is 30.00499999999997...; with the 15-digit pi, 3.14159265358979, it
    // came out 30.005000000000004 and was written 30.01.
    {"angle_just_below_a_tie", 0.5177223826422533, 1, 1, "0.250037786534777", "0.52", "0.2",
     {" 30", " 75", " 75"}, {"0.517722382642253", "1", "1"}, {"0.97", "0.62", "0.62"},
     {"0.97", "0.54", "0.54"}, {"0.97", "0.5", "0.5"}},
    // 1 + 1E-20 - 1 is 0 in doubles, which made this thin triangle no triangle.
    {"thin_1_1e_20_1", 1, 1e-20, 1, "5E-21", "0.5", "0", {" 90", " 0", " 90"}, {"1", "1E-20", "1"},
     {"0.5", "1", "0.5"}, {"0", "1", "0"}, {"0", "1", "0"}},
    // Past 1E77 Heron's product overflows a double; the results do not.
    {"huge_equilateral", 1e100, 1e100, 1e100, "4.33012701892219E+199", "5.77350269189626E+99",
     "2.88675134594813E+99", {" 60", " 60", " 60"}, {"1E+100", "1E+100", "1E+100"},
     {"8.66025403784439E+99", "8.66025403784439E+99", "8.66025403784439E+99"},
     {"8.66025403784439E+99", "8.66025403784439E+99", "8.66025403784439E+99"},
     {"8.66025403784439E+99", "8.66025403784439E+99", "8.66025403784439E+99"}},
};

class SolvedTriangle : public ::testing::TestWithParam<SolvedCase> {};

TEST_P(SolvedTriangle, ShowsEveryQuantityAsTheLearnerReadsIt)
{
    const SolvedCase& k = GetParam();
    // Present takes the sides again along with the solution, and side texts show the input to
    // fifteen digits, as 0.517722382642253 shows.
    const Result result = Solve(k.a, k.b, k.c);
    // ASSERT ends the case, so Present never receives an unsolved result.
    ASSERT_EQ(result.outcome, Outcome::Solved);
    const SolutionTexts t = Present(k.a, k.b, k.c, result.solution);
    EXPECT_EQ(t.area, QString::fromUtf8(k.area));
    EXPECT_EQ(t.circumradius, QString::fromUtf8(k.circumradius));
    EXPECT_EQ(t.inradius, QString::fromUtf8(k.inradius));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.angles[i], QString::fromUtf8(k.angles[i]) + kDegree);
        EXPECT_EQ(t.sides[i], QString::fromUtf8(k.sides[i]));
        EXPECT_EQ(t.medians[i], QString::fromUtf8(k.medians[i]));
        EXPECT_EQ(t.bisectors[i], QString::fromUtf8(k.bisectors[i]));
        EXPECT_EQ(t.altitudes[i], QString::fromUtf8(k.altitudes[i]));
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, SolvedTriangle, ::testing::ValuesIn(kSolved),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    double a, b, c;
    Outcome outcome;
};

// Degenerate and negative sides give NotATriangle; sides whose results would overflow, underflow
// or lose digits, and infinite sides, give OutOfRange.
const RefusedCase kRefused[] = {
    {"degenerate_1_2_3", 1, 2, 3, Outcome::NotATriangle},
    {"degenerate_other_order", 3, 1, 2, Outcome::NotATriangle},
    {"too_long_side", 1, 1, 5, Outcome::NotATriangle},
    {"negative_side", -3, 4, 5, Outcome::NotATriangle},
    {"all_negative", -1, -1, -1, Outcome::NotATriangle},
    {"area_past_the_range", 1e160, 1e160, 1e160, Outcome::OutOfRange},
    {"circumradius_past_the_range", 1e300, 1e300, 1.9999999999999998e300, Outcome::OutOfRange},
    {"tiny_sides_underflow", 1e-170, 1e-170, 1e-170, Outcome::OutOfRange},
    // An area of about 4E-311 is a subnormal number with 11 digits: it would be wrong.
    {"tiny_sides_lose_digits", 1e-155, 1e-155, 1e-155, Outcome::OutOfRange},
    {"infinite_sides", INFINITY, INFINITY, INFINITY, Outcome::OutOfRange},
};

class RefusedTriangle : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTriangle, IsRefusedWithItsReason)
{
    const RefusedCase& k = GetParam();
    EXPECT_EQ(Solve(k.a, k.b, k.c).outcome, k.outcome);
}

INSTANTIATE_TEST_SUITE_P(Edges, RefusedTriangle, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Triangle, LargeButInRangeSidesStillSolve)
{
    // For 3E70, 4E70, 5E70 the circumradius is half the hypotenuse, 2.5E70, and the test demands
    // that exact double.
    const Result result = Solve(3e70, 4e70, 5e70);
    ASSERT_EQ(result.outcome, Outcome::Solved);
    EXPECT_EQ(result.solution.circumradius, 2.5e70);
    EXPECT_EQ(Present(3e70, 4e70, 5e70, result.solution).angles[2], QStringLiteral(" 90") + kDegree);
}

TEST(Triangle, SmallButInRangeSidesStillSolveToTheLastDigit)
{
    // With 1E-78 the area 6 × scale² is about 6E-156, still a normal double, so it must read
    // exactly as NumberText writes that product.
    for (double scale : {1e-70, 1e-78}) {
        const Result result = Solve(3 * scale, 4 * scale, 5 * scale);
        ASSERT_EQ(result.outcome, Outcome::Solved);
        EXPECT_EQ(Present(3 * scale, 4 * scale, 5 * scale, result.solution).area,
                  suite::NumberText(6 * scale * scale));
    }
}

TEST(Triangle, VeryFlatTrianglesShowFiniteAnglesSummingToAStraightAngle)
{
    // A very short side, and a third side just under the sum of the others: the two ways to
    // flatten a triangle.
    for (const auto& sides : {std::array<double, 3>{1e-8, 1, 1}, std::array<double, 3>{1, 1, 1.9999999}}) {
        const Result result = Solve(sides[0], sides[1], sides[2]);
        ASSERT_EQ(result.outcome, Outcome::Solved);
        const auto& angles = result.solution.angles;
        for (double angle : angles) {
            EXPECT_TRUE(std::isfinite(angle));
            EXPECT_GE(angle, 0);
            EXPECT_LE(angle, 180);
        }
        EXPECT_NEAR(angles[0] + angles[1] + angles[2], 180, 0.015);  // each rounded to 0.01
    }
}

// The true quantities, by other routes than the solver's: Kahan's arrangement of Heron's
// formula on sorted sides, the circumradius and inradius from the area, the bisectors
// from (b + c)² - a², the angles from their half-angle tangents r / (s - a).
struct Truth {
    Known area, circumradius, inradius;
    std::array<Known, 3> angles, medians, bisectors, altitudes;
};

Truth TrueTriangle(double a, double b, double c)
{
    using namespace suite::testing::quad;
    // Exact wraps a double as a Known; each Known has a value and an error, which the angle code
    // below adds to by hand.
    const std::array<Known, 3> side{Exact(a), Exact(b), Exact(c)};
    std::array<double, 3> sorted{a, b, c};
    // Sorting through reverse iterators puts the largest side first, x ≥ y ≥ z, as Kahan's
    // arrangement needs.
    std::sort(sorted.rbegin(), sorted.rend());
    const Known x = Exact(sorted[0]), y = Exact(sorted[1]), z = Exact(sorted[2]);
    // The product is 16 times the squared area, so its square root divided by 4 gives the area.
    const Known heron = Mul(Mul(Add(x, Add(y, z)), Sub(z, Sub(x, y))), Mul(Add(z, Sub(x, y)), Add(x, Sub(y, z))));
    Truth t;
    t.area = Div(Sqrt(heron), Exact(4));
    const Known perimeter = Add(Add(side[0], side[1]), side[2]);
    // R = abc / (4K); for 3, 4, 5 that is 60 / 24 = 2.5.
    t.circumradius = Div(Mul(Mul(side[0], side[1]), side[2]), Mul(Exact(4), t.area));
    // r = 2K / perimeter; for 3, 4, 5 that is 12 / 12 = 1.
    t.inradius = Div(Mul(Exact(2), t.area), perimeter);
    const Known pi{M_PIq, 0x1p-112Q};
    for (int i = 0; i < 3; ++i) {
        const Known& p = side[(i + 1) % 3];
        const Known& q = side[(i + 2) % 3];
        const Known excess = Sub(Add(p, q), side[i]);  // 2 (s - a)
        // tan(A/2) = r / (s − a) = 2r / excess, so A in degrees is 360·atan(2r / excess) / π;
        // atanq is applied to the value alone, with error 0.
        t.angles[i] = Div(Mul(Exact(360), Known{atanq(Div(Mul(Exact(2), t.inradius), excess).value), 0}), pi);
        // atan moves by no more than its argument does.
        t.angles[i].error += Div(Mul(Exact(2), t.inradius), excess).error * 360 / M_PIq;
        // The median to side i is half of sqrt(2p² + 2q² − a²); for side 3 of 3-4-5, sqrt(32 + 50
        // − 9) / 2 ≈ 4.27.
        t.medians[i] = Div(Sqrt(Sub(Add(Mul(Exact(2), Mul(p, p)), Mul(Exact(2), Mul(q, q))), Mul(side[i], side[i]))),
                           Exact(2));
        // The bisector is sqrt(pq·(p + q − a)(p + q + a)) / (p + q), which is the (b + c)² − a²
        // form factored.
        t.bisectors[i] = Div(Sqrt(Mul(Mul(p, q), Mul(excess, perimeter))), Add(p, q));
        // Altitude 2K / a: 4, 3 and 2.4 for 3, 4, 5.
        t.altitudes[i] = Div(Mul(Exact(2), t.area), side[i]);
    }
    return t;
}

// Compares what the window writes with the truth where the truth decides it; counts the
// values left undecided.
struct Comparison {
    int checked = 0;
    int undecided = 0;
    // An empty truth means its error bound leaves the rounded text open, so it is counted instead
    // of compared.
    void Same(const QString& written, const std::optional<QString>& truth, const char* what)
    {
        if (!truth) {
            ++undecided;
            return;
        }
        ++checked;
        EXPECT_EQ(written, *truth) << what;
    }
    // Makes fifteen comparisons per triangle: the area, two radii, and an angle, median, bisector
    // and altitude for each side.
    void All(double a, double b, double c)
    {
        using namespace suite::testing::quad;
        const Result result = Solve(a, b, c);
        ASSERT_EQ(result.outcome, Outcome::Solved) << a << " " << b << " " << c;
        const SolutionTexts shown = Present(a, b, c, result.solution);
        const Truth truth = TrueTriangle(a, b, c);
        SCOPED_TRACE((suite::NumberText(a) + ", " + suite::NumberText(b) + ", " + suite::NumberText(c)).toStdString());
        // The area is compared in its written form and the rest at two decimals, the way Present
        // writes them.
        Same(shown.area, WrittenText(truth.area), "area");
        Same(shown.circumradius, DecimalsText(truth.circumradius, 2), "circumradius");
        Same(shown.inradius, DecimalsText(truth.inradius, 2), "inradius");
        for (int i = 0; i < 3; ++i) {
            const auto angle = DecimalsText(truth.angles[i], 2);
            // Angles get the same leading space and degree sign that Present adds.
            Same(shown.angles[i], angle ? std::optional(" " + *angle + kDegree) : std::nullopt, "angle");
            Same(shown.medians[i], DecimalsText(truth.medians[i], 2), "median");
            Same(shown.bisectors[i], DecimalsText(truth.bisectors[i], 2), "bisector");
            Same(shown.altitudes[i], DecimalsText(truth.altitudes[i], 2), "altitude");
        }
    }
};

// A side as a learner types it: up to six significant digits, some of them decimals.
double TypedSide(std::mt19937_64& random, int scale)
{
    // A mantissa of 1 to 999999 with exponent scale minus 0 to 3; for example, 314159 with
    // exponent 1 reads as 3141590.
    const long long digits = 1 + static_cast<long long>(random() % 999999);
    // ReadNumber turns the text into the double the window would get from the same text.
    return suite::ReadNumber(QString::number(digits) + "E" + QString::number(scale - static_cast<int>(random() % 4)));
}

TEST(TriangleTruth, SeededTrianglesAreWrittenAsTheTruthRoundedOnce)
{
    // A fixed seed makes every run check the same triangles.
    std::mt19937_64 random(3);
    Comparison compare;
    // The loop stops at the first failure, so one wrong formula does not flood the output.
    for (int i = 0; i < 25000 && !::testing::Test::HasFailure(); ++i) {
        // Scales from −12 to 11 spread the sides over 24 decades.
        const int scale = static_cast<int>(random() % 24) - 12;
        const double a = TypedSide(random, scale);
        const double b = TypedSide(random, scale);
        // The third side anywhere between the other two's difference and their sum, or a
        // few units of the last typed digit short of the sum: a flat triangle.
        double c = 0;
        if (random() % 3 == 0) {
            const double gap = std::pow(10.0, scale - 4 - static_cast<int>(random() % 12));
            // The gap is 10^(scale − 4 − k) for k from 0 to 11, times 1 to 9; passing it through
            // NumberText and ReadNumber gives c as it would be written and read back.
            c = suite::ReadNumber(suite::NumberText(a + b - gap * (1 + random() % 9)));
        } else {
            const double low = std::fabs(a - b);
            // Otherwise c is uniform between |a − b| and a + b, kept to six significant digits
            // like a typed side.
            c = suite::ReadNumber(QString::number(low + (a + b - low) * std::uniform_real_distribution<double>(0, 1)(random), 'g', 6));
        }
        // Rounding can push c onto or past a bound, so only strict triangles are compared.
        if (!(a + b > c && a + c > b && b + c > a)) continue;
        compare.All(a, b, c);
    }
    // At fifteen values per triangle, more than 20000 of the 25000 draws must be compared, and
    // fewer than one value in a thousand may be undecided.
    EXPECT_GT(compare.checked, 300000);
    EXPECT_LT(compare.undecided, compare.checked / 1000);
}

TEST(Triangle, MessageListsTheSignedLengthsJoinedByFullWidthCommas)
{
    // Positive lengths get a leading space where a minus sign would go, so −1.5 starts with its
    // sign and 1 with a space.
    EXPECT_EQ(SidesMessage(1, 2, 3, kNotATriangle),
              QStringLiteral(" 1") + kSeparator + " 2" + kSeparator + " 3" + kNotATriangle);
    EXPECT_EQ(SidesMessage(-1.5, 2, 3, kNotATriangle),
              QStringLiteral("-1.5") + kSeparator + " 2" + kSeparator + " 3" + kNotATriangle);
}

}  // namespace
}  // namespace triangle
