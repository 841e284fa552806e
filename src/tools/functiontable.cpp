#include "tools/functiontable.h"

#include "common/numbers.h"
#include "common/rounding.h"
#include "tools/precisefunctions.h"
#include "tools/tablevalues.h"

#include <cmath>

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
    p.Line(N(x) + QStringLiteral("等分圆周直径系数 k=") + N(Round4(ChordSine(x))));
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
