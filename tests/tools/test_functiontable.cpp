/*
 * Checks FunctionTableLines, which turns one number into the lines of a table of functions of it,
 * each line a text and an optional colour. Whole tables are compared as text lists built by Texts,
 * while the parameterized cases read typed text through ReadNumber, as the program reads input,
 * and compare the one line at a Row index. A full table has kRows lines in Row order. Magnitudes
 * past 1e20 give a short five-line table instead. A sweep over extreme inputs checks that no line
 * ever spells out an infinity or NaN.
 */
#include "common/numbers.h"
#include "printing.h"
#include "tools/functiontable.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace suite::tools {
namespace {

using suite::testing::printing::PrintTo;

// Where each value stands in a full table.
enum Row {
    // The order must match the lines FunctionTableLines returns, since lines[c.row] picks by this
    // index; kRows, one past the last entry, is the size of a full table, sixteen as in the
    // expected lists below, with kNote the degree-unit line at index 9.
    kReciprocal, kSquare, kSquareRoot, kCube, kCubeRoot, kLogarithms, kFactorial, kPowersOfE,
    kChord, kNote, kSineCosine, kTangentCotangent, kSecantCosecant, kArctan, kArcsin, kArccos,
    kRows
};

// Keeps only each line's text and drops its colour, so a whole table compares as one QStringList
// and a failure prints every line side by side.
QStringList Texts(const std::vector<TableLine>& lines)
{
    QStringList texts;
    for (const TableLine& line : lines) texts << line.text;
    return texts;
}

// Zero has no value in the reciprocal, logarithm, chord, cotangent and cosecant lines, so those
// take their refusal texts while the other lines print values. Minus zero must give the very same
// sixteen lines, so the sign of a zero never reaches the text.
TEST(FunctionTable, ZeroIsRefusedWhereItHasNoValue)
{
    const QStringList expected = {
        "       0没有倒数！",
        " 0 的平方= 0 ",
        " 0 的平方根= 0 ",
        " 0 的立方= 0 ",
        " 0 的立方根= 0 ",
        "负数和0没有对数！负数和0没有对数！",
        " 0  ! = 1 ",
        " e^ 0 = 1 e^- 0 = 1 ",
        "0不能等分圆周!",
        "以下的三角/反三角函数均以<度>为角度单位。",
        " sin 0  = 0  cos 0  = 1 ",
        " tan 0  = 0  cot 0  不存在!",
        " sec 0  = 1  csc 0  不存在！",
        " arctan( 0 )= 0 ",
        " arcsin( 0 )= 0 ",
        " arccos( 0 )=90",
    };
    EXPECT_EQ(Texts(FunctionTableLines(0)), expected);
    EXPECT_EQ(Texts(FunctionTableLines(-0.0)), expected) << "minus zero prints as zero";
}

// For 2 the trigonometric lines take 2 as degrees (sin 2 = 0.0349, not the sine of 2 radians), and
// arcsin and arccos refuse it as outside their domain. All spacing inside each text comes from
// FunctionTableLines itself.
TEST(FunctionTable, TwoPrintsEveryItemWithNoSpacingAdded)
{
    const QStringList expected = {
        "       1 /  2 = 0.5 ",
        " 2 的平方= 4 ",
        " 2 的平方根= 1.4142135623731 ",
        " 2 的立方= 8 ",
        " 2 的立方根= 1.25992104989487 ",
        " ln( 2 )= 0.6931  lg( 2 )= 0.301 ",
        " 2  ! = 2 ",
        " e^ 2 = 7.3891 e^- 2 = 0.1353 ",
        " 2 等分圆周直径系数 k= 1 ",
        "以下的三角/反三角函数均以<度>为角度单位。",
        " sin 2  = 0.0349  cos 2  = 0.9994 ",
        " tan 2  = 0.0349  cot 2  = 28.6363 ",
        " sec 2  = 1.0006  csc 2  = 28.6537 ",
        " arctan( 2 )= 63.434948822922 ",
        " 2 不在反正弦函数定义域内!",
        " 2 不在反余弦函数定义域内!",
    };
    EXPECT_EQ(Texts(FunctionTableLines(2)), expected);
}

// The colours depend only on the line, not on the value: zero, a negative and a subnormal input,
// each refusing different lines, all give the same sixteen bgr values. A refused line therefore
// still sets its colour.
TEST(FunctionTable, EachBlockSetsItsOwnColour)
{
    const std::vector<std::uint32_t> expected = {
        0x00FFFF, 0x00FF00, 0x00FF00, 0xFF80FF, 0xFF80FF, 0x8080FF, 0x80C0FF, 0xFFC0C0,
        0xC0C0FF, 0x404040, 0xFFFF00, 0xFFFF00, 0xFFFF00, 0xFF8080, 0xFF8080, 0xFF8080,
    };
    for (double x : {0.0, -2.0, 1e-310}) {
        SCOPED_TRACE(x);
        const auto lines = FunctionTableLines(x);
        // The size check keeps lines[i] and expected[i] in step before the loop indexes both.
        ASSERT_EQ(lines.size(), expected.size());
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].bgr, expected[i]) << i;
    }
}

// One parameterized case: name becomes the test's name, typed is the text handed to ReadNumber,
// and row picks the single line compared with line.
struct EdgeCase {
    const char* name;
    const char* typed;
    Row row;
    QString line;
};

class FunctionTableEdge : public ::testing::TestWithParam<EdgeCase> {};

// Going through ReadNumber makes inputs such as a lone "-" or a 36-digit π test the reader as well
// as the table. The size assertion guards lines[c.row] against a short table.
TEST_P(FunctionTableEdge, PrintsTheExpectedLine)
{
    const EdgeCase& c = GetParam();
    const auto lines = FunctionTableLines(ReadNumber(QString::fromUtf8(c.typed)));
    ASSERT_EQ(lines.size(), size_t{kRows});
    EXPECT_EQ(lines[c.row].text, c.line);
}

// Edge cases of each block: the poles of tangent, cotangent, secant and cosecant, the ends of the
// arcsine and arccosine domains, and the limits where a factorial (170) or e^x (about 709.78)
// still fits a double. They also cover tiny inputs whose reciprocal overflows. A subnormal read
// from 1E-310 holds fewer significant bits, which is why it prints as 9.99999999999997E-311.
INSTANTIATE_TEST_SUITE_P(
    Blocks, FunctionTableEdge,
    ::testing::Values(
        EdgeCase{"TangentOf90DoesNotExist", "90", kTangentCotangent, " tan 90  不存在! cot 90  = 0 "},
        EdgeCase{"SecantOf90DoesNotExist", "90", kSecantCosecant, " sec 90  不存在！ csc 90  = 1 "},
        EdgeCase{"CotangentOf180DoesNotExist", "180", kTangentCotangent, " tan 180  = 0  cot 180  不存在!"},
        EdgeCase{"CosecantOf180DoesNotExist", "180", kSecantCosecant, " sec 180  =-1  csc 180  不存在！"},
        EdgeCase{"ArcsineOfOne", "1", kArcsin, " arcsin( 1 )=90"},
        EdgeCase{"ArccosineOfOne", "1", kArccos, " arccos( 1 )= 0 "},
        EdgeCase{"ArcsineOfMinusOne", "-1", kArcsin, " arcsin(-1 )=-90"},
        EdgeCase{"ArccosineOfMinusOne", "-1", kArccos, " arccos(-1 )= 180 "},
        EdgeCase{"ArcsineOfMinusHalf", "-0.5", kArcsin, " arcsin(-0.5 )=-30 "},
        EdgeCase{"ArccosineOfMinusHalf", "-0.5", kArccos, " arccos(-0.5 )= 120 "},
        EdgeCase{"NoSquareRootOfANegative", "-0.5", kSquareRoot, "-0.5 没有平方根！"},
        EdgeCase{"RealCubeRootOfANegative", "-8", kCubeRoot, "-8 的立方根=-2 "},
        EdgeCase{"NoLogarithmsOfANegative", "-3", kLogarithms, "负数和0没有对数！负数和0没有对数！"},
        EdgeCase{"LogarithmsOfTen", "10", kLogarithms, " ln( 10 )= 2.3026  lg( 10 )= 1 "},
        EdgeCase{"NegativePowerSignsFollowEachOther", "-3", kPowersOfE, " e^-3 = 0.0498 e^--3 = 20.0855 "},
        EdgeCase{"FractionalFactorialStopsAtItsWholePart", "4.5", kFactorial, " 4.5  ! = 24 "},
        EdgeCase{"NegativeFactorialIsOne", "-3", kFactorial, "-3  ! = 1 "},
        EdgeCase{"FactorialAtTheLimit", "170", kFactorial, " 170  ! = 7.257415615308E+306 "},
        EdgeCase{"FactorialPastTheLimit", "171", kFactorial, " 171 的阶乘太大!"},
        EdgeCase{"PowersAt700", "700", kPowersOfE, " e^ 700 = 1.014232054735E+304 e^- 700 = 0 "},
        EdgeCase{"PowersAtTheLimit", "709.782712893384", kPowersOfE,
                 " e^ 709.782712893384 = 1.79769313486227E+308 e^- 709.782712893384 = 0 "},
        EdgeCase{"PowersPastTheLimit", "709.7827128933841", kPowersOfE,
                 " e^ 709.782712893384  和 e^- 709.782712893384 幂太大!"},
        EdgeCase{"ChordOfThreeParts", "3", kChord, " 3 等分圆周直径系数 k= 0.866 "},
        EdgeCase{"TheInputLimitItselfIsTabulated", "1E+20", kSquare, " 1E+20 的平方= 1E+40 "},
        EdgeCase{"AsinOutsideTheDomain", "2", kArcsin, " 2 不在反正弦函数定义域内!"},
        EdgeCase{"AcosOutsideTheDomain", "2", kArccos, " 2 不在反余弦函数定义域内!"},
        EdgeCase{"MinusAloneReadsAsZero", "-", kReciprocal, "       0没有倒数！"},
        EdgeCase{"PiReadsToFifteenDigits", "3.14159265358979323846264338327950288", kReciprocal,
                 "       1 /  3.14159265358979 = 0.318309886183791 "},
        // Past double range the line is refused, never printed as an infinity or NaN.
        EdgeCase{"PowersPastMinusTheLimitAreRefused", "-709.79", kPowersOfE,
                 " e^-709.79  和 e^--709.79 幂太大!"},
        EdgeCase{"PowersAtMinus705", "-705", kPowersOfE, " e^-705 = 0 e^--705 = 1.50525383306319E+306 "},
        EdgeCase{"ReciprocalOfATinyNumberIsRefused", "1E-310", kReciprocal,
                 "        9.99999999999997E-311 的倒数太大!"},
        // 180/x degrees turns round many times; the turns come off exactly.
        EdgeCase{"ChordOfATinyNumber", "-1E-310", kChord, "-9.99999999999997E-311 等分圆周直径系数 k=-0.8921 "},
        EdgeCase{"ReciprocalOfTheSmallestNormalNumber", "2.2250738585072014E-308", kReciprocal,
                 "       1 /  2.2250738585072E-308 = 4.49423283715579E+307 "}),
    [](const auto& info) { return std::string(info.param.name); });

// The true values, worked out to 400 bits and written as the table writes them: where the
// double arithmetic of the plain formulas (a rounded π or e, x·x·x, a running product, a
// scaled rounding) would change a digit shown.
INSTANTIATE_TEST_SUITE_P(
    TrueValues, FunctionTableEdge,
    ::testing::Values(
        EdgeCase{"ArccosOfAHalfIsSixty", "0.5", kArccos, " arccos( 0.5 )= 60 "},
        EdgeCase{"ArcsinNearSixty", "0.866025403784439", kArcsin, " arcsin( 0.866025403784439 )= 60 "},
        EdgeCase{"ArcsinOfAHalfIsThirty", "0.5", kArcsin, " arcsin( 0.5 )= 30 "},
        EdgeCase{"ArctanOfOneIsFortyFive", "1", kArctan, " arctan( 1 )= 45 "},
        EdgeCase{"ArccosNearMinusOne", "-0.9999999999999999", kArccos, " arccos(-1 )= 179.999999146226 "},
        EdgeCase{"PowersOfTen", "10", kPowersOfE, " e^ 10 = 22026.4658 e^- 10 = 0 "},
        EdgeCase{"PowersOfTwenty", "20", kPowersOfE, " e^ 20 = 485165195.4098 e^- 20 = 0 "},
        EdgeCase{"PowersOfFortyFive", "45", kPowersOfE, " e^ 45 = 3.49342710574851E+19 e^- 45 = 0 "},
        EdgeCase{"CubeRoundedOnce", "57.7087", kCube, " 57.7087 的立方= 192186.940571598 "},
        EdgeCase{"CubeRootOfAPowerOfTen", "1E+15", kCubeRoot, " 1E+15 的立方根= 100000 "},
        EdgeCase{"CubeRootOfMinus27", "-27", kCubeRoot, "-27 的立方根=-3 "},
        EdgeCase{"FactorialOf23", "23", kFactorial, " 23  ! = 2.5852016738885E+22 "},
        EdgeCase{"FactorialOf100", "100", kFactorial, " 100  ! = 9.33262154439442E+157 "},
        EdgeCase{"CommonLogarithmOfAThousand", "1000", kLogarithms, " ln( 1000 )= 6.9078  lg( 1000 )= 3 "},
        EdgeCase{"SineOfThirtyIsAHalf", "30", kSineCosine, " sin 30  = 0.5  cos 30  = 0.866 "},
        EdgeCase{"TangentOfFortyFiveIsOne", "45", kTangentCotangent, " tan 45  = 1  cot 45  = 1 "},
        EdgeCase{"SecantOfSixtyIsTwo", "60", kSecantCosecant, " sec 60  = 2  csc 60  = 1.1547 "},
        EdgeCase{"TangentOf270DoesNotExist", "270", kTangentCotangent, " tan 270  不存在! cot 270  = 0 "},
        // Near a pole every digit of the angle counts: the double read from 1350.000000001 lies
        // 9.99989e-10 degrees past 1350, and the tangent is minus the reciprocal of that in
        // radians; a rounded π moves the angle by 2.4e-14 radians, the 4th digit.
        EdgeCase{"TangentNearAPole", "1350.000000001", kTangentCotangent,
                 " tan 1350.000000001  =-57296385445.3151  cot 1350.000000001  = 0 "},
        EdgeCase{"TangentJustPast90", "90.0000000000608", kTangentCotangent,
                 " tan 90.0000000000608  =-942457234926.585  cot 90.0000000000608  = 0 "},
        // 7061001840658.37454 to 4 decimals is .3745, whose nearest double is written .37.
        EdgeCase{"TangentJustBeforeMinus90", "-90.00000000000811", kTangentCotangent,
                 " tan-90.0000000000081  = 7061001840658.37  cot-90.0000000000081  = 0 "},
        // 10^20 degrees is 100 degrees and many turns; 10^20 - 90 rounds to 10^20.
        EdgeCase{"TangentOfAHugeAngleIsOfItsRemainder", "1E+20", kTangentCotangent,
                 " tan 1E+20  =-5.6713  cot 1E+20  =-0.1763 "},
        EdgeCase{"SineOfAHugeAngle", "1E+20", kSineCosine, " sin 1E+20  =-0.9848  cos 1E+20  = 0.1736 "},
        EdgeCase{"ChordOfSix", "6", kChord, " 6 等分圆周直径系数 k= 0.5 "},
        EdgeCase{"ChordOfATenth", "0.1", kChord, " 0.1 等分圆周直径系数 k= 0 "},
        EdgeCase{"ChordOfATinyNumberTurnsExactly", "3E-200", kChord, " 3E-200 等分圆周直径系数 k=-0.9817 "}),
    [](const auto& info) { return std::string(info.param.name); });

// Past 1e20 in magnitude, including a value just above it and both infinities, the table is four
// empty lines and then one message line.
TEST(FunctionTable, MagnitudesPastTheInputLimitGiveOnlyTheBigNumberLine)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {1e21, -1e21, 1e20 * (1 + 1e-15), inf, -inf}) {
        SCOPED_TRACE(x);
        const auto lines = FunctionTableLines(x);
        // Five lines, not kRows: only lines[4] has text, and no line sets a colour.
        ASSERT_EQ(lines.size(), 5u);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(lines[i].text.isEmpty());
        EXPECT_EQ(lines[4].text, "  哇!好大的数，我可望不可及……");
        // The line keeps the colour the previous table left.
        for (const TableLine& line : lines) EXPECT_FALSE(line.bgr.has_value());
    }
    // The limit is inclusive: exactly ±1e20 still yields all kRows lines.
    for (double x : {1e20, -1e20}) EXPECT_EQ(FunctionTableLines(x).size(), size_t{kRows}) << x;
}

// Inputs sit where a plain formula would overflow, underflow or leave its domain: e^x near
// ±709.78, factorials near 170, subnormals down to the smallest, values just under 1 in magnitude
// for arcsin and arccos, and the poles at 90, 270 and -90.
TEST(FunctionTable, NoLineEverShowsAnInfinityOrNaN)
{
    std::vector<double> inputs = {
        1e20, -1e20, 700, -700, 700.0001, -700.0001, 709.79, -709.79, 710, -710, 170, 170.5, -170,
        1e-300, -1e-300, 1e-306, 1e-308, 5e-309, 1e-310, -1e-310, 4.9e-324, -4.9e-324,
        std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
        1 - 1e-16, -(1 - 1e-16), 90, 270, -90, 1e15 + 90, 1e17, 6.02214076e23,
    };
    // Every power of ten in range, either sign, and a little off it.
    for (int e = -320; e <= 20; ++e) {
        // Each power 10^e from 10^-320 to 10^20, with both signs and also times 1.5. The lowest
        // powers are subnormal, and 1.5·10^20 lies past the input limit, so the short table is
        // swept too.
        const double p = std::pow(10.0, e);
        for (double x : {p, -p, p * 1.5, -p * 1.5}) inputs.push_back(x);
    }
    for (double x : inputs) {
        for (const TableLine& line : FunctionTableLines(x)) {
            // Qt::CaseInsensitive catches inf, Inf and INF alike, and the same holds for nan. The
            // input and the whole line are printed on failure.
            EXPECT_FALSE(line.text.contains("INF", Qt::CaseInsensitive)) << x << ": " << line.text.toStdString();
            EXPECT_FALSE(line.text.contains("NaN", Qt::CaseInsensitive)) << x << ": " << line.text.toStdString();
        }
    }
}

}  // namespace
}  // namespace suite::tools
