// Each value of the table of function values against a quadruple-precision reference on
// a few hundred thousand drawn numbers: the text written is the writer's text of the true
// value, rounded as the table rounds it (4 decimals half to even, logarithms halves up).

#include "common/numbers.h"
#include "common/rounding.h"
#include "tools/precisefunctions.h"
#include "tools/tablevalues.h"

#include "testkit/seededdraw.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <cmath>
#include <random>
#include <sstream>

namespace suite::tools {
namespace {

using Quad = __float128;

// Cases per test: the slower references (quadruple sines and arcsines) get fewer numbers,
// each of which checks several values.
constexpr int kCases = 200000;
constexpr int kTrigonometryCases = 50000;
const Quad kPiQ = M_PIq;

// Numbers as a learner types them (whole numbers, short decimals) and as drawn doubles.
class Draw : public suite::testing::SeededDraw {
public:
    using SeededDraw::SeededDraw;

    // Uniform on [-limit, limit].
    double Uniform(double limit) { return Signed(limit * Unit()); }
    // sign · 10^e with e uniform between low and high.
    double Magnitude(double low, double high) { return Signed(std::pow(10.0, low + (high - low) * Unit())); }
    // A decimal as typed: up to `wholeDigits` digits before the point, up to `places` after.
    double Typed(int wholeDigits, int places)
    {
        const int after = Whole(0, places);
        const auto whole = static_cast<long long>(Unit() * std::pow(10.0, Whole(0, wholeDigits)));
        const auto fraction = static_cast<long long>(Unit() * std::pow(10.0, after));
        return ReadNumber(QStringLiteral("%1%2.%3")
                              .arg(Whole(0, 1) ? "-" : "")
                              .arg(whole)
                              .arg(fraction, after, 10, QLatin1Char('0')));
    }
};

std::string Of(double x)
{
    std::ostringstream out;
    out.precision(17);
    out << "x = " << x << ": ";
    return out.str();
}

// The nearest double to the truth (quadruple rounds to double once).
double Nearest(Quad v) { return static_cast<double>(v); }

// The table's 4 decimals, half to even, of the true value.
double Round4(Quad v)
{
    const Quad scaled = v * 10000;
    Quad whole = floorq(scaled);
    const Quad fraction = scaled - whole;
    if (fraction > Quad(0.5) || (fraction == Quad(0.5) && fmodq(whole, 2) != 0)) whole += 1;
    return Nearest(whole / 10000);
}

// Int(10^4 v + 0.5) / 10^4 of the true value.
double LogRound(Quad v) { return Nearest(floorq(v * 10000 + Quad(0.5)) / 10000); }

std::string Text(double v) { return NumberText(v).toStdString(); }
double Round4(DoubleDouble v) { return RoundHalfEven(v.hi, v.lo, 4); }

TEST(FunctionTableProperty, CubeAndCubeRoot)
{
    Draw draw(20001);
    for (int i = 0; i < kCases; ++i) {
        // Down to where the cube falls among the subnormal numbers and below them.
        const double x = i % 2 == 0 ? draw.Typed(6, 6) : draw.Magnitude(i % 4 == 1 ? -112 : -102, 20);
        const Quad q = x;
        ASSERT_EQ(Text(Cube(x)), Text(Nearest(q * q * q))) << Of(x);
        ASSERT_EQ(Text(CubeRoot(x)), Text(Nearest(x < 0 ? -cbrtq(-q) : cbrtq(q)))) << Of(x);
    }
}

TEST(FunctionTableProperty, EveryFactorial)
{
    // 113 bits hold each product to far below a double's last place.
    Quad product = 1;
    for (int n = 0; n <= 170; ++n) {
        if (n > 0) product *= n;
        EXPECT_EQ(Text(Factorial(n)), Text(Nearest(product))) << n << "!";
    }
}

TEST(FunctionTableProperty, Logarithms)
{
    Draw draw(20002);
    for (int i = 0; i < kCases; ++i) {
        const double x = std::fabs(i % 2 == 0 ? draw.Typed(8, 8) : draw.Magnitude(-320, 20));
        if (x == 0) continue;
        ASSERT_EQ(Text(RoundHalfUp(std::log(x), 4)), Text(LogRound(logq(x)))) << Of(x);
        ASSERT_EQ(Text(RoundHalfUp(std::log10(x), 4)), Text(LogRound(log10q(x)))) << Of(x);
    }
}

TEST(FunctionTableProperty, PowersOfE)
{
    Draw draw(20003);
    for (int i = 0; i < kCases / 2; ++i) {
        const double x = i % 2 == 0 ? draw.Typed(2, 8) : draw.Uniform(709.782712893384);
        ASSERT_EQ(Text(Round4(Exp(x))), Text(Round4(expq(x)))) << Of(x);
        ASSERT_EQ(Text(Round4(Exp(-x))), Text(Round4(expq(-x)))) << Of(x);
    }
}

// Sine and cosine of x degrees in quadruple precision, turns and quarter turns taken off
// exactly first.
struct QuadSineCosine {
    Quad sin, cos;
};
QuadSineCosine SinCosDegreesQ(Quad degrees)
{
    const Quad turn = fmodq(degrees, 360);
    const Quad quarters = rintq(turn / 90);
    const Quad radians = (turn - 90 * quarters) * kPiQ / 180;
    const Quad s = sinq(radians), c = cosq(radians);
    switch ((static_cast<int>(quarters) % 4 + 4) % 4) {
    case 1: return {c, -s};
    case 2: return {-s, -c};
    case 3: return {-c, s};
    default: return {s, c};
    }
}

TEST(FunctionTableProperty, ChordCoefficient)
{
    Draw draw(20004);
    for (int i = 0; i < kTrigonometryCases; ++i) {
        const double x = i % 2 == 0 ? draw.Typed(4, 6) : draw.Magnitude(-12, 20);
        if (x == 0) continue;
        ASSERT_EQ(Text(Round4(ChordSine(x))), Text(Round4(SinCosDegreesQ(180 / Quad(x)).sin))) << Of(x);
    }
}

TEST(FunctionTableProperty, TrigonometryInDegrees)
{
    Draw draw(20005);
    for (int i = 0; i < kTrigonometryCases; ++i) {
        double x;
        switch (i % 3) {
        case 0: x = draw.Typed(6, 6); break;
        case 1: x = draw.Magnitude(-5, 20); break;
        default:  // near where the tangent or the cotangent has no value
            x = 90 * draw.Whole(-4000, 4000) + draw.Magnitude(-13, -2);
        }
        const auto [sin, cos] = SinCosDegrees(x);
        const auto [sinQ, cosQ] = SinCosDegreesQ(x);
        ASSERT_EQ(Text(Round4(sin)), Text(Round4(sinQ))) << Of(x);
        ASSERT_EQ(Text(Round4(cos)), Text(Round4(cosQ))) << Of(x);
        if (cosQ != 0) {
            ASSERT_EQ(Text(Round4(sin / cos)), Text(Round4(sinQ / cosQ))) << Of(x) << "tan";
            ASSERT_EQ(Text(Round4(1 / cos)), Text(Round4(1 / cosQ))) << Of(x) << "sec";
        }
        if (sinQ != 0) {
            ASSERT_EQ(Text(Round4(cos / sin)), Text(Round4(cosQ / sinQ))) << Of(x) << "cot";
            ASSERT_EQ(Text(Round4(1 / sin)), Text(Round4(1 / sinQ))) << Of(x) << "csc";
        }
    }
}

TEST(FunctionTableProperty, InverseTrigonometryInDegrees)
{
    Draw draw(20006);
    const Quad degrees = 180 / kPiQ;
    for (int i = 0; i < kTrigonometryCases; ++i) {
        double x;
        switch (i % 4) {
        case 0: x = draw.Typed(0, 8); break;
        case 1: x = draw.Uniform(1); break;
        case 2: x = draw.Signed(1 - std::pow(10.0, -16 * draw.Unit())); break;
        default: x = draw.Magnitude(-323.5, 20);  // down among the subnormal numbers
        }
        ASSERT_EQ(Text(AtanDegrees(x, 1).hi), Text(Nearest(atanq(x) * degrees))) << Of(x);
        if (std::fabs(x) >= 1) continue;
        const DoubleDouble side = Sqrt(DoubleDouble(1) - DoubleDouble(x) * x);
        ASSERT_EQ(Text(AtanDegrees(x, side).hi), Text(Nearest(asinq(x) * degrees))) << Of(x);
        if (x != 0) {
            ASSERT_EQ(Text(AtanDegrees(side, x).hi), Text(Nearest(acosq(x) * degrees))) << Of(x);
        }
    }
}

}  // namespace
}  // namespace suite::tools
