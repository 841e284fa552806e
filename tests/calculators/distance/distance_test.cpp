/*
 * Tests the distance calculator window, which has two computations that share one result box. The
 * first button takes two points and gives the distance between them. The second button takes a
 * point and the line Ax + By + C = 0 and gives the distance from the point to the line. Each
 * fixture test builds a fresh window on a fake platform, types into the boxes, clicks a button and
 * reads Text10 and the message boxes the fake recorded. A seeded randomised test compares
 * PointDistance and calc::DistanceTo directly with quadruple-precision truth. Other tests check
 * accessibility names, announcements and a decimal-comma locale.
 */
#include "calculators/distance/frmmain.h"
#include "common/colour.h"
#include "common/numbers.h"
#include "testkit/decimalcomma.h"
#include "testkit/accessibility.h"
#include "testkit/fakes.h"
#include "testkit/printing.h"
#include "calculators/distance/twopoints.h"
#include "calculators/shell/line.h"
#include "quadreference.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace suite::distance {
namespace {

// Parameterised cases are listed by their names.
using suite::testing::printing::PrintTo;

// Message expected when A and B are both zero; the PointToLine cases show a distance is still
// written after it.
const QString kNotBothZero = QStringLiteral("A、B不能同时为0");
// Text written into Text10 in place of a result that leaves double range.
const QString kTooBig = QStringLiteral("超出数值范围");

// The window is declared after the fake, so it is built on fake.platform and destroyed before it;
// each test starts with no recorded messages.
class Distance : public ::testing::Test {
protected:
    // texts must hold at least one entry per box, in the order the boxes are listed; the index is
    // not range-checked.
    void Type(std::initializer_list<TextBox*> boxes, const QStringList& texts)
    {
        int i = 0;
        for (TextBox* box : boxes) box->setText(texts[i++]);
    }
    // Every message must be a plain OK box with no icon and no title or the application title; a
    // test expecting none compares with an empty list.
    QStringList Messages() const
    {
        QStringList out;
        for (const auto& m : fake.dialogs.messages) {
            EXPECT_EQ(m.buttons, MsgButtons::Ok);
            EXPECT_EQ(m.icon, MsgIcon::None);
            EXPECT_TRUE(m.title.isEmpty() || m.title == kAppTitle);
            out << m.text;
        }
        return out;
    }
    testing::FakePlatform fake{kAppTitle};
    std::unique_ptr<frmMain> w = std::make_unique<frmMain>(fake.platform);
};

TEST_F(Distance, StartsWithEmptyBoxesAndGreenZeroOnBlack)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pannigar"));
    for (TextBox* box : {w->Text1, w->Text2, w->Text3, w->Text4, w->Text5, w->Text6, w->Text7, w->Text8, w->Text9})
        EXPECT_TRUE(box->text().isEmpty());
    // The result box starts at "0.", not empty, in green text on black.
    EXPECT_EQ(w->Text10->text(), QStringLiteral("0."));
    EXPECT_EQ(TextColor(w->Text10), QColor(0, 0xFF, 0));
    EXPECT_EQ(BackColor(w->Text10), QColor(0, 0, 0));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("计算"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("计算"));
    EXPECT_EQ(w->findChild<QAction*>(QStringLiteral("mnuFileNew")), nullptr);
}

TEST_F(Distance, EveryControlHasANameOfItsOwnForAScreenReader)
{
    EXPECT_EQ(testing::UnnamedFocusableControls(w.get()), QStringList{});
    EXPECT_EQ(testing::SharedNames(w.get()), QStringList{});
    // The two buttons share the caption 计算, so each spoken name adds which distance it computes,
    // and SharedNames finds no duplicates.
    EXPECT_EQ(testing::SpokenName(w->Command1), QStringLiteral("计算 两点间的距离"));
    EXPECT_EQ(testing::SpokenName(w->Command2), QStringLiteral("计算 点到直线的距离"));
    const std::pair<TextBox*, const char*> names[] = {
        {w->Text1, "x1"}, {w->Text2, "y1"}, {w->Text3, "x2"}, {w->Text4, "y2"},
        {w->Text5, "输入已知点的坐标：x0"}, {w->Text6, "输入已知点的坐标：y0"},
        {w->Text7, "直线方程：A"}, {w->Text8, "直线方程：B"}, {w->Text9, "直线方程：C"}, {w->Text10, "d="},
    };
    for (const auto& [box, name] : names) EXPECT_EQ(testing::SpokenName(box), QString::fromUtf8(name));
}

TEST_F(Distance, AboutNamesTheProgram)
{
    w->findChild<QAction*>(QStringLiteral("mnuHelpAbout"))->trigger();
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Pannigar")});
}

// name becomes the test's suffix through the lambda at the end of INSTANTIATE_TEST_SUITE_P.
struct PointsCase {
    const char* name;
    QStringList inputs;  // x1, y1, x2, y2
    QString d;
};

class TwoPoints : public Distance, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(TwoPoints, Distance)
{
    Type({w->Text1, w->Text2, w->Text3, w->Text4}, GetParam().inputs);
    w->Command1->click();
    EXPECT_EQ(w->Text10->text(), GetParam().d);
    // A two-point computation shows no message, even for results out of range.
    EXPECT_TRUE(Messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwoPoints,
    ::testing::Values(PointsCase{"ThreeFourFive", {"0", "0", "3", "4"}, "5"},
                      PointsCase{"AllEmpty", {"", "", "", ""}, "0"},
                      PointsCase{"NegativeCoordinates", {"-1", "-1", "2", "3"}, "5"},
                      PointsCase{"Diagonal", {"0", "0", "1", "1"}, "1.4142135623731"},
                      PointsCase{"TextReadsZero", {"abc", "", "6x", "8"}, "10"},
                      // The squares leave the double range, the distance does not.
                      PointsCase{"Large", {"0", "0", "1e200", "0"}, "1E+200"},
                      PointsCase{"LargeBothWays", {"-1e308", "-1e308", "0", "0"}, "1.4142135623731E+308"},
                      // The squares underflowed to 0.
                      PointsCase{"Tiny", {"0", "0", "3e-170", "4e-170"}, "5E-170"},
                      PointsCase{"BeyondRange", {"-1e308", "0", "1e308", "0"}, kTooBig},
                      PointsCase{"TypedBeyondRange", {"0", "0", "1e400", "0"}, kTooBig}),
    [](const auto& info) { return std::string(info.param.name); });

struct LineCase {
    const char* name;
    QStringList inputs;  // x0, y0, A, B, C
    QString d;
    QStringList messages;
};

class PointToLine : public Distance, public ::testing::WithParamInterface<LineCase> {};

// Besides the result, A and B must keep their typed text after the click, even in the both-zero
// case.
TEST_P(PointToLine, DistanceAndBoxesKeptAsTyped)
{
    const LineCase& c = GetParam();
    Type({w->Text5, w->Text6, w->Text7, w->Text8, w->Text9}, c.inputs);
    w->Command2->click();
    EXPECT_EQ(w->Text10->text(), c.d);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(w->Text7->text(), c.inputs[2]);
    EXPECT_EQ(w->Text8->text(), c.inputs[3]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointToLine,
    ::testing::Values(
        LineCase{"ThreeFour", {"1", "2", "3", "4", "-1"}, "2", {}},
        LineCase{"BothZero", {"1", "1", "0", "0", "5"}, "4.94974746830583", {kNotBothZero}},
        LineCase{"AllEmpty", {"", "", "", "", ""}, "0", {kNotBothZero}},
        LineCase{"PointOnLine", {"1", "1", "1", "1", "-2"}, "0", {}},
        LineCase{"NegativeSide", {"0", "0", "0", "-2", "6"}, "3", {}},
        LineCase{"HugeCoefficients", {"1", "1", "1e200", "0", "0"}, "1", {}},
        LineCase{"TinyCoefficientIsALine", {"2", "3", "1e-170", "0", "0"}, "2", {}},
        LineCase{"TinyLine", {"1", "1", "1e-170", "1e-170", "1e-170"}, "2.12132034355964", {}},
        LineCase{"BeyondRange", {"1e308", "1e308", "1", "1", "1e308"}, kTooBig, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Inputs typed with a point are still read, and results written with a point, while the locale's
// decimal separator is a comma.
TEST_F(Distance, ReadsAndWritesThePointUnderADecimalCommaLocale)
{
    testing::DecimalCommaLocale comma;
    ASSERT_TRUE(comma.Active());
    Type({w->Text1, w->Text2, w->Text3, w->Text4}, {"0", "0", "1.5", "2"});
    w->Command1->click();
    EXPECT_EQ(w->Text10->text(), QStringLiteral("2.5"));
    Type({w->Text5, w->Text6, w->Text7, w->Text8, w->Text9}, {"0", "0", "0.6", "0.8", "-0.25"});
    w->Command2->click();
    EXPECT_EQ(w->Text10->text(), QStringLiteral("0.25"));
}

// Both sets of boxes stay filled; each click overwrites Text10 with its own result alone.
TEST_F(Distance, LastPressedButtonOwnsTheResult)
{
    Type({w->Text1, w->Text2, w->Text3, w->Text4}, {"0", "0", "3", "4"});
    Type({w->Text5, w->Text6, w->Text7, w->Text8, w->Text9}, {"1", "2", "3", "4", "-1"});
    w->Command1->click();
    EXPECT_EQ(w->Text10->text(), QStringLiteral("5"));
    w->Command2->click();
    EXPECT_EQ(w->Text10->text(), QStringLiteral("2"));
    w->Command1->click();
    EXPECT_EQ(w->Text10->text(), QStringLiteral("5"));
}

// keyClicks sends real key events, so the text passes through whatever input handling the boxes do
// before it is read.
TEST_F(Distance, TypedKeyByKeyTheDistancesAreRightToTheLastDigit)
{
    auto typeInto = [](std::initializer_list<TextBox*> boxes, const QStringList& texts) {
        int i = 0;
        for (TextBox* box : boxes) {
            // clear first, or the typed keys would append to the earlier case's text.
            box->clear();
            QTest::keyClicks(box, texts[i++]);
        }
    };
    // The squares of the differences underflowed to 0.
    typeInto({w->Text1, w->Text2, w->Text3, w->Text4}, {"0", "0", "3e-170", "4e-170"});
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->Text10->text(), QStringLiteral("5E-170"));
    // Rounded on the way these came out a unit off in the last digit: 8.13122991926805
    // and 9.95427223972266.
    typeInto({w->Text1, w->Text2, w->Text3, w->Text4}, {"-4.1", "8.6", "-7.47", "1.2"});
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->Text10->text(), QStringLiteral("8.13122991926806"));
    typeInto({w->Text5, w->Text6, w->Text7, w->Text8, w->Text9}, {"4.5", "-9.59", "6.78", "-8.34", "-3.5"});
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(w->Text10->text(), QStringLiteral("9.95427223972265"));
    EXPECT_TRUE(Messages().isEmpty());
}

using suite::testing::quad::Known;

// The true distances in quadruple precision, by the formulas as they stand.
Known TrueDistance(double x1, double y1, double x2, double y2)
{
    using namespace suite::testing::quad;
    // Exact lifts each double without rounding, so only the quad operations round.
    const Known dx = Sub(Exact(x2), Exact(x1));
    const Known dy = Sub(Exact(y2), Exact(y1));
    return Sqrt(Add(Mul(dx, dx), Mul(dy, dy)));
}

Known TrueDistanceToLine(double x0, double y0, double A, double B, double C)
{
    using namespace suite::testing::quad;
    const Known along = Add(Add(Mul(Exact(A), Exact(x0)), Mul(Exact(B), Exact(y0))), Exact(C));
    Known d = Div(along, Sqrt(Add(Mul(Exact(A), Exact(A)), Mul(Exact(B), Exact(B)))));
    // The numerator's sign depends on which side of the line the point lies; the distance is its
    // magnitude.
    if (d.value < 0) d.value = -d.value;
    return d;
}

// A number as a learner types it: up to four significant digits, often with decimals,
// at a scale shared by the numbers of one case.
double Typed(std::mt19937_64& random, int scale)
{
    // digits lies in −10000..10000, and the exponent is scale, scale−1 or scale−2. For example,
    // 1234 with scale 3 becomes "1234E3", "1234E2" or "1234E1", read by ReadNumber.
    const long long digits = static_cast<long long>(random() % 20001) - 10000;
    return ReadNumber(QString::number(digits) + "E" + QString::number(scale - static_cast<int>(random() % 3)));
}

TEST(DistanceTruth, SeededDistancesAreWrittenAsTheTruthRoundedOnce)
{
    // A fixed seed makes every run draw the same cases, so a failure repeats.
    std::mt19937_64 random(4);
    int checked = 0;
    int undecided = 0;
    // WrittenText gives nothing when the quad value sits too near a rounding boundary to decide
    // the printed text; such cases are counted, not checked. ASSERT_EQ only leaves the lambda, so
    // the loop tests HasFailure to stop.
    auto same = [&](double shown, Known truth, const char* what, const QStringList& inputs) {
        const auto text = suite::testing::quad::WrittenText(truth);
        if (!text) {
            ++undecided;
            return;
        }
        ++checked;
        ASSERT_EQ(NumberText(shown), *text) << what << " " << inputs.join(", ").toStdString();
    };
    for (int i = 0; i < 75000 && !::testing::Test::HasFailure(); ++i) {
        // Mostly ordinary scales, some far out where squares underflow or overflow.
        const int scale = random() % 8 == 0 ? static_cast<int>(random() % 600) - 300 : static_cast<int>(random() % 12) - 6;
        const double x1 = Typed(random, scale), y1 = Typed(random, scale);
        const double x2 = Typed(random, scale), y2 = Typed(random, scale);
        same(PointDistance(x1, y1, x2, y2), TrueDistance(x1, y1, x2, y2), "points",
             {NumberText(x1), NumberText(y1), NumberText(x2), NumberText(y2)});
        const double A = Typed(random, scale), B = Typed(random, scale), C = Typed(random, scale);
        // A line needs A or B nonzero; those iterations skip the line check.
        if (A == 0 && B == 0) continue;
        same(calc::DistanceTo({A, B, C}, x1, y1), TrueDistanceToLine(x1, y1, A, B, C), "line",
             {NumberText(x1), NumberText(y1), NumberText(A), NumberText(B), NumberText(C)});
    }
    // Up to 150000 checks in total (75000 × 2), less skipped lines and undecided cases, must
    // exceed 140000, and undecided cases must stay below one in a thousand.
    EXPECT_GT(checked, 140000);
    EXPECT_LT(undecided, checked / 1000);
}

// Each result is said as it is computed, with what it is.
TEST_F(Distance, EachComputeSaysTheDistance)
{
    testing::Announcements said;
    ASSERT_TRUE(said.Listening());
    w->show();
    // Announcements are expected to carry the window's object name as a prefix.
    const QString window = w->objectName() + QStringLiteral(": ");
    Type({w->Text1, w->Text2, w->Text3, w->Text4}, {"0", "0", "3", "4"});
    w->Command1->click();
    EXPECT_EQ(said.Heard(), QStringList{window + QStringLiteral("d = 5")});
    Type({w->Text5, w->Text6, w->Text7, w->Text8, w->Text9}, {"0", "0", "1", "0", "-2"});
    w->Command2->click();
    // Heard() is expected to hold only the one announcement since the previous check.
    EXPECT_EQ(said.Heard(), QStringList{window + QStringLiteral("d = 2")});
}

}  // namespace
}  // namespace suite::distance
