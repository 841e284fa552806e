#include "tools/functiontable.h"

#include "common/numbers.h"
#include "common/rounding.h"
#include "tools/doubledouble.h"
#include "tools/exactsum.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace suite::tools {

namespace {

constexpr double kInputLimit = 1e20;
constexpr double kFactorialLimit = 170;
// The largest x whose e^x is still a double (e^x rounds to the largest double or below);
// past it in either direction one of e^x and e^-x leaves double range.
constexpr double kPowerLimit = 0x1.62e42fefa39efp+9;  // 709.782712893384

QString N(double value) { return PrintedNumberText(value); }

// To 4 decimals, half to even, from the value's 106 bits.
double Round4(DoubleDouble value) { return RoundHalfEven(value.hi, value.lo, 4); }

// Int(10^4 * v + 0.5) / 10^4: halves go up.
double LogRound(double value) { return RoundHalfUp(value, 4); }

// Rounded once: x·x·x would round twice.
double Cube(double x) { return ExactSum().Add({x, x, x}).Value().ToDouble(); }

// The nearest double to the real cube root. The library's root lies within a unit in the
// last place; the cube of the midpoint to each neighbour, taken exactly, says which side
// the true root lies on.
double CubeRoot(double x)
{
    const double magnitude = std::fabs(x);
    double root = std::cbrt(magnitude);
    if (root == 0 || !std::isfinite(root)) return std::copysign(root, x);
    // Sign of (root + half)³ - magnitude, half being half the step to the neighbour.
    auto midpointAbove = [&](double r, double neighbour) {
        const double half = (neighbour - r) / 2;
        return ExactSum().Add({r, r, r}).Add({r, r, half}, 3).Add({r, half, half}, 3).Add({half, half, half})
                   .Add({magnitude}, -1).Sign();
    };
    for (int step = 0; step < 4; ++step) {
        const double up = std::nextafter(root, INFINITY), down = std::nextafter(root, 0.0);
        if (midpointAbove(root, up) < 0)
            root = up;
        else if (midpointAbove(root, down) > 0)
            root = down;
        else
            break;
    }
    return std::copysign(root, x);
}

// n! for n up to 170, rounded once from the exact product (base 2^32 digits, lowest
// first): a running product in double rounds at each step from 23! on.
double Factorial(int n)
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
    // The top 64 bits, and whether anything below them is not zero.
    const int top = static_cast<int>(digits.size()) - 1;
    const int bits = 32 * top + std::bit_width(digits[top]);
    if (bits <= 64) {
        std::uint64_t whole = 0;
        for (int i = top; i >= 0; --i) whole = (whole << 32) | digits[i];
        if (bits <= 53) return static_cast<double>(whole);
    }
    auto bit = [&](int at) { return at >= 0 && (digits[at / 32] >> (at % 32)) & 1; };
    std::uint64_t mantissa = 0;  // the 53 bits from the top
    for (int at = bits - 1; at >= bits - 53; --at) mantissa = (mantissa << 1) | (bit(at) ? 1 : 0);
    const bool half = bit(bits - 54);
    bool below = false;
    for (int at = bits - 55; at >= 0 && !below; --at) below = bit(at);
    if (half && (below || (mantissa & 1))) ++mantissa;
    return std::ldexp(static_cast<double>(mantissa), bits - 53);
}

// 180/x degrees, less whole turns, to 106 bits: for a fractional x the quotient is a
// whole number over an odd one, and its remainder modulo 360 is taken exactly.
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
    const DoubleDouble degrees = DoubleDouble(whole) + (DoubleDouble(quotient) + std::fma(-quotient, divisor, rest) / divisor);
    return x < 0 ? -degrees : degrees;
}

class Printer {
public:
    void Colour(std::uint32_t bgr) { bgr_ = bgr; }
    void Line(const QString& text) { lines.push_back({text, bgr_}); }
    std::vector<TableLine> lines;

private:
    std::uint32_t bgr_ = 0;
};

void Reciprocal(Printer& p, double x)
{
    p.Colour(0x00FFFF);
    if (x == 0) {
        p.Line(QStringLiteral("       0没有倒数！"));
        return;
    }
    const double r = 1 / x;
    // Below about 5.6E-309 the reciprocal is past double range.
    if (!std::isfinite(r))
        p.Line(QStringLiteral("       ") + N(x) + QStringLiteral("的倒数太大!"));
    else
        p.Line(QStringLiteral("       1 / ") + N(x) + QStringLiteral("=") + N(r));
}

void SquareAndRoot(Printer& p, double x)
{
    p.Colour(0x00FF00);
    p.Line(N(x) + QStringLiteral("的平方=") + N(x * x));
    if (x >= 0)
        p.Line(N(x) + QStringLiteral("的平方根=") + N(std::sqrt(x)));
    else
        p.Line(N(x) + QStringLiteral("没有平方根！"));
}

void CubeAndRoot(Printer& p, double x)
{
    p.Colour(0xFF80FF);
    p.Line(N(x) + QStringLiteral("的立方=") + N(Cube(x)));
    p.Line(N(x) + QStringLiteral("的立方根=") + N(CubeRoot(x)));
}

void Logarithms(Printer& p, double x)
{
    p.Colour(0x8080FF);
    if (x > 0) {
        const double ln = std::log(x);
        p.Line(QStringLiteral(" ln(") + N(x) + QStringLiteral(")=") + N(LogRound(ln)) +
               QStringLiteral(" lg(") + N(x) + QStringLiteral(")=") + N(LogRound(std::log10(x))));
    } else {
        p.Line(QStringLiteral("负数和0没有对数！负数和0没有对数！"));
    }
}

void FactorialLine(Printer& p, double x)
{
    p.Colour(0x80C0FF);
    if (x > kFactorialLimit) {
        p.Line(N(x) + QStringLiteral("的阶乘太大!"));
        return;
    }
    // The product stops at the whole part; below 1 it is empty.
    p.Line(N(x) + QStringLiteral(" ! =") + N(Factorial(x < 1 ? 0 : static_cast<int>(x))));
}

void PowersOfE(Printer& p, double x)
{
    p.Colour(0xFFC0C0);
    if (std::fabs(x) > kPowerLimit) {
        p.Line(QStringLiteral(" e^") + N(x) + QStringLiteral(" 和 e^-") + N(x) + QStringLiteral("幂太大!"));
        return;
    }
    p.Line(QStringLiteral(" e^") + N(x) + QStringLiteral("=") + N(Round4(Exp(x))) + QStringLiteral("e^-") + N(x) +
           QStringLiteral("=") + N(Round4(Exp(-x))));
}

void ChordCoefficient(Printer& p, double x)
{
    p.Colour(0xC0C0FF);
    if (x == 0) {
        p.Line(QStringLiteral("0不能等分圆周!"));
        return;
    }
    // The cosine of 90 - 180/x degrees is the sine of 180/x degrees.
    p.Line(N(x) + QStringLiteral("等分圆周直径系数 k=") + N(Round4(SinCosDegrees(HalfTurnOver(x)).sin)));
}

void Trigonometry(Printer& p, double x)
{
    p.Colour(0xFFFF00);
    const auto [sin, cos] = SinCosDegrees(x);
    const double sinR = Round4(sin), cosR = Round4(cos);
    const QString nx = N(x);
    p.Line(QStringLiteral(" sin") + nx + QStringLiteral(" =") + N(sinR) + QStringLiteral(" cos") + nx +
           QStringLiteral(" =") + N(cosR));

    // (x - 90)/180 is a whole number exactly where x lies on 90 + 180k, which the exact
    // remainder tells even where x - 90 would round.
    const bool noTangent = std::fabs(std::fmod(x, 180)) == 90;
    const double tanR = noTangent ? 0 : Round4(sin / cos);
    QString line = QStringLiteral(" tan") + nx;
    line += noTangent ? QStringLiteral(" 不存在!") : QStringLiteral(" =") + N(tanR);
    line += QStringLiteral(" cot") + nx;
    line += !noTangent && tanR == 0 ? QStringLiteral(" 不存在!") : QStringLiteral(" =") + N(Round4(cos / sin));
    p.Line(line);

    line = QStringLiteral(" sec") + nx;
    line += cosR == 0 ? QStringLiteral(" 不存在！") : QStringLiteral(" =") + N(Round4(1 / cos));
    line += QStringLiteral(" csc") + nx;
    line += sinR == 0 ? QStringLiteral(" 不存在！") : QStringLiteral(" =") + N(Round4(1 / sin));
    p.Line(line);
}

void InverseTrigonometry(Printer& p, double x)
{
    p.Colour(0xFF8080);
    const QString nx = N(x);
    const double rest = 1 - x * x;
    const DoubleDouble side = Sqrt(DoubleDouble(1) - DoubleDouble(x) * x);  // cosine of the arcsine
    p.Line(QStringLiteral(" arctan(") + nx + QStringLiteral(")=") + N(AtanDegrees(x, 1).hi));

    if (rest > 0)
        p.Line(QStringLiteral(" arcsin(") + nx + QStringLiteral(")=") +
               N(AtanDegrees(x, side).hi));
    else if (x == 1)
        p.Line(QStringLiteral(" arcsin(") + nx + QStringLiteral(")=90"));
    else if (x == -1)
        p.Line(QStringLiteral(" arcsin(") + nx + QStringLiteral(")=-90"));
    else
        p.Line(nx + QStringLiteral("不在反正弦函数定义域内!"));

    if (rest >= 0 && x != 0) {
        // The angle from 0 to 180 degrees whose cosine is x.
        p.Line(QStringLiteral(" arccos(") + nx + QStringLiteral(")=") + N(AtanDegrees(side, x).hi));
    } else if (x == 0) {
        p.Line(QStringLiteral(" arccos(") + nx + QStringLiteral(")=90"));
    } else {
        p.Line(nx + QStringLiteral("不在反余弦函数定义域内!"));
    }
}

}  // namespace

std::vector<TableLine> FunctionTableLines(double x)
{
    // Past 10^20 either way only this line (also for the infinities a reading can give):
    // further out the cubes would leave double range.
    if (!(std::fabs(x) <= kInputLimit)) {
        std::vector<TableLine> lines(4);
        lines.push_back({QStringLiteral("  哇!好大的数，我可望不可及……"), std::nullopt});
        return lines;
    }
    Printer p;
    Reciprocal(p, x);
    SquareAndRoot(p, x);
    CubeAndRoot(p, x);
    Logarithms(p, x);
    FactorialLine(p, x);
    PowersOfE(p, x);
    ChordCoefficient(p, x);
    p.Colour(0x404040);
    p.Line(QStringLiteral("以下的三角/反三角函数均以<度>为角度单位。"));
    Trigonometry(p, x);
    InverseTrigonometry(p, x);
    return p.lines;
}

}  // namespace suite::tools
