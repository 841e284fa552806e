/*
 * Tests the symmetry calculator's window, which reflects a point (x0, y0) across the line A·x +
 * B·y + C = 0, and tests its about box. The Symmetry fixture builds the window over a fake
 * platform. Its dialog hook records the message and the A, B and result boxes each time a message
 * box comes up, so a test can check what was on screen at that moment. Table cases type the five
 * inputs, click OK, and compare the result boxes, the corrected coefficients and the messages. A
 * seeded test compares calc::Reflect and calc::ResultText with a quadruple-precision truth, and
 * skips any coordinate whose error bound cannot settle the last digit shown.
 */
#include "calculators/symmetry/frmabout.h"
#include "calculators/symmetry/frmmain.h"
#include "common/colour.h"
#include "common/numbers.h"
#include "testkit/fakes.h"
#include "testkit/accessibility.h"
#include "testkit/printing.h"
#include "calculators/shell/controls.h"
#include "calculators/shell/line.h"
#include "quadreference.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace suite::symmetry {
namespace {

// Parameterised cases are listed by their names.
using suite::testing::printing::PrintTo;

// Expected when A and B are both zero, or read as zero from text such as "abc"; the window then
// sets both boxes to 1.
const QString kNotALine = QStringLiteral("老兄！这不是直线方程！");
// Expected when the point satisfies the line, so it is its own image.
const QString kOnTheLine = QStringLiteral("点在直线上！");

// What the learner sees when each message box comes up.
struct Seen {
    QString message;
    QString a, b, x, y;
};

class Symmetry : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the window is built, because the about tests below check a version label.
        QCoreApplication::setApplicationVersion(QStringLiteral(SUITE_VERSION));
        w = std::make_unique<frmMain>(fake.platform);
        // Runs as each message box comes up. It takes the newest recorded message, so the snapshot
        // pairs that text with the boxes as they stood at that moment.
        fake.dialogs.onDialog = [this] {
            seen.push_back({fake.dialogs.messages.back().text, w->Text3->text(), w->Text4->text(),
                            w->Text6->text(), w->Text7->text()});
        };
    }
    // Fills x0, y0, A, B and C in that order; the list must hold at least five entries.
    void Type(const QStringList& five)
    {
        TextBox* boxes[] = {w->Text1, w->Text2, w->Text3, w->Text4, w->Text5};
        for (int i = 0; i < 5; ++i) boxes[i]->setText(five[i]);
    }
    testing::FakePlatform fake{kAppTitle};
    std::unique_ptr<frmMain> w;
    std::vector<Seen> seen;
};

TEST_F(Symmetry, StartsWithEmptyInputsAndZeroResultsInLightGreenOnBlack)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Ostrelle"));
    for (TextBox* box : {w->Text1, w->Text2, w->Text3, w->Text4, w->Text5}) EXPECT_TRUE(box->text().isEmpty());
    for (TextBox* box : {w->Text6, w->Text7}) {
        EXPECT_EQ(box->text(), QStringLiteral("0"));
        EXPECT_EQ(TextColor(box), QColor(0x80, 0xFF, 0x80));
        EXPECT_EQ(BackColor(box), QColor(0, 0, 0));
    }
    EXPECT_EQ(w->Command1->text(), QStringLiteral("OK"));
    EXPECT_NE(w->findChild<QAction*>(QStringLiteral("mnuFileNew")), nullptr);
}

struct ReflectionCase {
    const char* name;
    QStringList inputs;  // x0, y0, A, B, C
    QString x, y;
    QString a, b;        // the A and B boxes afterwards
    QStringList messages;
};

class Reflections : public Symmetry, public ::testing::WithParamInterface<ReflectionCase> {};

// One click of OK per case, checked against the boxes and against every message shown along the
// way.
TEST_P(Reflections, ResultBoxesAndMessages)
{
    const ReflectionCase& c = GetParam();
    Type(c.inputs);
    w->Command1->click();
    EXPECT_EQ(w->Text6->text(), c.x);
    EXPECT_EQ(w->Text7->text(), c.y);
    // However long, a result is seen from its sign and first digit.
    EXPECT_EQ(w->Text6->cursorPosition(), 0);
    EXPECT_EQ(w->Text7->cursorPosition(), 0);
    EXPECT_EQ(w->Text3->text(), c.a);
    EXPECT_EQ(w->Text4->text(), c.b);
    QStringList messages;
    // Every message, whatever its text, must be a plain OK box with no icon, and its title is
    // either empty or the app's title.
    for (const auto& m : fake.dialogs.messages) {
        messages << m.text;
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
        EXPECT_EQ(m.icon, MsgIcon::None);
        EXPECT_TRUE(m.title.isEmpty() || m.title == kAppTitle);
    }
    EXPECT_EQ(messages, c.messages);
}

// Shown in a result box instead of a number when a coordinate or the image leaves the double
// range.
const QString kTooBig = QStringLiteral("超出数值范围");

// Worked example for MirrorLine: t = 1 - 2 + 0 = -1, A² + B² = 2, step = 2t / 2 = -1, so x' = 1 -
// 1·(-1) = 2 and y' = 2 - (-1)(-1) = 1. In AllEmpty both messages come up: the zeros are corrected
// to 1 and 1, and then the point (0, 0) lies on x + y = 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reflections,
    ::testing::Values(
        ReflectionCase{"MirrorLine", {"1", "2", "1", "-1", "0"}, "2", "1", "1", "-1", {}},
        ReflectionCase{"VerticalLine", {"3", "0", "1", "0", "-1"}, "-1", "0", "1", "0", {}},
        ReflectionCase{"FifteenDigits", {"0.1", "0", "3", "0", "1"}, "-0.766666666666667", "0", "3", "0", {}},
        ReflectionCase{"PointOnLine", {"1", "1", "1", "1", "-2"}, "1", "1", "1", "1", {kOnTheLine}},
        ReflectionCase{"AllEmpty", {"", "", "", "", ""}, "0", "0", "1", "1", {kNotALine, kOnTheLine}},
        ReflectionCase{"ZerosCorrected", {"1", "0", "0", "0", "0"}, "0", "-1", "1", "1", {kNotALine}},
        ReflectionCase{"TextReadsZero", {"2", "2", "abc", "x1", "1"}, "-3", "-3", "1", "1", {kNotALine}},
        // The line's coefficients may be as large or as small as doubles go: only the point
        // and the result must stay in range.
        ReflectionCase{"HugeCoefficients", {"1", "-1", "1e200", "1e200", "0"}, "1", "-1",
                       "1e200", "1e200", {kOnTheLine}},
        ReflectionCase{"TinyCoefficientIsALine", {"2", "3", "1e-170", "0", "0"}, "-2", "3", "1e-170", "0", {}},
        ReflectionCase{"TinyLine", {"1", "1", "1e-170", "1e-170", "-2e-170"}, "1", "1", "1e-170", "1e-170",
                       {kOnTheLine}},
        ReflectionCase{"ResultPastTheRange", {"1e308", "0", "1", "0", "1e308"}, kTooBig, "0", "1", "0", {}},
        // Products on the way past the range, the image within it.
        ReflectionCase{"HugeCoordinate", {"1", "1e308", "1", "-1", "0"}, "1E+308", "1", "1", "-1", {}},
        ReflectionCase{"TypedPastTheRange", {"1", "1e400", "1", "-1", "0"}, kTooBig, kTooBig, "1", "-1", {}},
        // Grouped as ((y0 (A² - B²) - x0 (2A·B)) - C·2B) / D it came out 0.709999999999999.
        ReflectionCase{"ShortExactAnswer", {"6.5", "-5.85", "-1", "-2", "3"}, "9.78", "0.71", "-1", "-2", {}},
        // 1E16 + 1 rounds to 1E16 in doubles, which put the point on the line.
        ReflectionCase{"NearlyOnTheLine", {"1e16", "1", "1", "1", "-1e16"}, "1E+16", "0", "1", "1", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Symmetry, EveryControlHasANameForAScreenReader)
{
    EXPECT_EQ(testing::UnnamedFocusableControls(w.get()), QStringList{});
    EXPECT_EQ(testing::SharedNames(w.get()), QStringList{});
    frmAbout box(kAppTitle, w.get());
    EXPECT_EQ(testing::UnnamedFocusableControls(&box), QStringList{});
    EXPECT_EQ(testing::SharedNames(&box), QStringList{});
    const std::pair<TextBox*, const char*> names[] = {
        {w->Text1, "输入点P的坐标：x0"}, {w->Text2, "输入点P的坐标：y0"}, {w->Text3, "直线方程：A"},
        {w->Text4, "直线方程：B"},       {w->Text5, "直线方程：C"},       {w->Text6, "对称点坐标为：x'"},
        {w->Text7, "对称点坐标为：y'"},
    };
    for (const auto& [box, name] : names) EXPECT_EQ(testing::SpokenName(box), QString::fromUtf8(name));
}

// With A = B = 0 and empty inputs, the first snapshot must still show the zeros and a result of 0,
// so the correction to 1 and 1 comes after its message. The second message sees the corrected
// boxes.
TEST_F(Symmetry, CorrectionFollowsItsMessageAndOnTheLineFollowsTheResult)
{
    w->Text3->setText(QStringLiteral("0"));
    w->Text4->setText(QStringLiteral("0"));
    w->Command1->click();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].message, kNotALine);
    EXPECT_EQ(seen[0].a, QStringLiteral("0"));
    EXPECT_EQ(seen[0].b, QStringLiteral("0"));
    EXPECT_EQ(seen[0].x, QStringLiteral("0"));
    EXPECT_EQ(seen[1].message, kOnTheLine);
    EXPECT_EQ(seen[1].a, QStringLiteral("1"));
    EXPECT_EQ(seen[1].b, QStringLiteral("1"));

    // The result is on screen before the learner is told the point lies on the line.
    seen.clear();
    // (5, -3) lies on x + y - 2 = 0. The snapshot must already hold 5 and -3 in the result boxes
    // when the message appears.
    Type({"5", "-3", "1", "1", "-2"});
    w->Command1->click();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].x, QStringLiteral("5"));
    EXPECT_EQ(seen[0].y, QStringLiteral("-3"));
}

TEST_F(Symmetry, NewEmptiesTheInputsAndResetsTheResults)
{
    Type({"1", "2", "1", "-1", "0"});
    w->Command1->click();
    ASSERT_EQ(w->Text6->text(), QStringLiteral("2"));
    // The same action the File menu's New entry triggers, found by its object name.
    w->findChild<QAction*>(QStringLiteral("mnuFileNew"))->trigger();
    for (TextBox* box : {w->Text1, w->Text2, w->Text3, w->Text4, w->Text5}) EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(w->Text6->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Text7->text(), QStringLiteral("0"));
}

TEST_F(Symmetry, CtrlNTypedInAnInputBoxIsNew)
{
    Type({"1", "2", "1", "-1", "0"});
    w->Command1->click();
    ASSERT_EQ(w->Text6->text(), QStringLiteral("2"));
    // Key events reach the box only in an active, shown window, so the test waits for activation
    // before typing.
    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->Text5->setFocus();
    QTest::keyClick(w->Text5, Qt::Key_N, Qt::ControlModifier);
    for (TextBox* box : {w->Text1, w->Text2, w->Text3, w->Text4, w->Text5}) EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(w->Text6->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Text7->text(), QStringLiteral("0"));
}

TEST_F(Symmetry, AboutBoxShowsTitleAndVersionModalOverTheMainWindow)
{
    int shown = 0;
    // Replaces the real showing of the box. The hook checks the box's parent, modality and texts,
    // and counts calls, so the test never blocks on a modal dialog.
    w->showAbout = [&](frmAbout& box) {
        ++shown;
        EXPECT_EQ(box.parentWidget(), w.get());
        EXPECT_TRUE(box.isModal());
        EXPECT_EQ(box.windowTitle(), QStringLiteral("关于 Ostrelle"));
        EXPECT_EQ(box.lblTitle->text(), QStringLiteral("Ostrelle"));
        EXPECT_EQ(box.lblVersion->text(), QStringLiteral("版本 1.0.0"));
        EXPECT_EQ(box.Label2->text(), QStringLiteral("欢迎指点   共同提高"));
        EXPECT_EQ(box.Label6->text(), QStringLiteral("2004年1月20日"));
        EXPECT_EQ(box.cmdOK->text(), QStringLiteral("确定"));
        EXPECT_TRUE(box.cmdOK->isDefault());
        EXPECT_NE(box.findChild<QLabel*>(QStringLiteral("picIcon")), nullptr);
        EXPECT_NE(box.findChild<QFrame*>(QStringLiteral("Line1")), nullptr);
        EXPECT_NE(box.findChild<QFrame*>(QStringLiteral("Line2")), nullptr);
    };
    w->findChild<QAction*>(QStringLiteral("mnuHelpAbout"))->trigger();
    EXPECT_EQ(shown, 1);
    // The about box is a dialog of its own, not a message box, so the fake records no messages.
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

// Builds a standalone about box with no main window, once for each key in Keys.
class AboutKeys : public ::testing::TestWithParam<Qt::Key> {};

TEST_P(AboutKeys, EnterAndEscapePressOk)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(SUITE_VERSION));
    frmAbout box(kAppTitle, nullptr);
    box.show();
    int okPresses = 0;
    // Counts OK clicks, so a key that closes the dialog without pressing OK fails the test.
    QObject::connect(box.cmdOK, &QPushButton::clicked, [&] { ++okPresses; });
    QTest::keyClick(&box, GetParam());
    EXPECT_EQ(okPresses, 1);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutKeys, ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape));

// Types each character as a learner would and clicks with the mouse. These inputs came out with
// runs of nines when the formula was grouped as written.
TEST_F(Symmetry, ShortExactAnswersTypedKeyByKeyAreWrittenShort)
{
    // Grouped as the formula stands, each came out with a run of nines:
    // 0.709999999999999, -0.823999999999999, 0.749999999999999.
    const struct {
        QStringList inputs;  // x0, y0, A, B, C
        const char* x;
        const char* y;
    } cases[] = {
        {{"6.5", "-5.85", "-1", "-2", "3"}, "9.78", "0.71"},
        {{"7.9", "8.66", "4.8", "-1.6", "-0.8"}, "-0.824", "11.568"},
        {{"9.85", "6.7", "-1.5", "4.5", "-0.5"}, "11.8333333333333", "0.75"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inputs.join(", ").toStdString());
        int i = 0;
        // Relies on the boxes being listed in the same order as inputs: x0, y0, A, B, C.
        for (TextBox* box : {w->Text1, w->Text2, w->Text3, w->Text4, w->Text5}) {
            box->clear();
            QTest::keyClicks(box, c.inputs[i++]);
        }
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        EXPECT_EQ(w->Text6->text(), QString::fromLatin1(c.x));
        EXPECT_EQ(w->Text7->text(), QString::fromLatin1(c.y));
    }
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

using suite::testing::quad::Known;

// The true image in quadruple precision by another route than the window's: the point
// moved back across the line, x0 - 2A·t / (A² + B²) with t = A·x0 + B·y0 + C.
std::array<Known, 2> TrueImage(double x0, double y0, double A, double B, double C)
{
    using namespace suite::testing::quad;
    // t is A·x0 + B·y0 + C; the inputs are exact, so its error bound comes only from the quad
    // roundings.
    const Known t = Add(Add(Mul(Exact(A), Exact(x0)), Mul(Exact(B), Exact(y0))), Exact(C));
    // step = 2t / (A² + B²). Div needs the denominator well above its error, which is why the
    // caller skips A = B = 0.
    const Known step = Div(Mul(Exact(2), t), Add(Mul(Exact(A), Exact(A)), Mul(Exact(B), Exact(B))));
    return {Sub(Exact(x0), Mul(Exact(A), step)), Sub(Exact(y0), Mul(Exact(B), step))};
}

// Runs 75000 seeded draws and stops at the first failure. Every coordinate that the quad bound
// decides must be written exactly as the truth rounded once to 15 digits.
TEST(SymmetryTruth, SeededImagesAreWrittenAsTheTruthRoundedOnce)
{
    // Numbers as a learner types them, with one or two decimals, as in the cases that
    // came out with runs of nines; some at far scales.
    std::mt19937_64 random(5);
    int checked = 0;
    int undecided = 0;
    for (int i = 0; i < 75000 && !::testing::Test::HasFailure(); ++i) {
        // One draw in eight gets a scale in [-150, 149]; the rest keep scale 0, which gives
        // numbers like a learner types.
        const int scale = random() % 8 == 0 ? static_cast<int>(random() % 300) - 150 : 0;
        double v[5];
        for (double& x : v) {
            // digits lies in [-1000, 1000], and the exponent is scale - 1 or scale - 2. For
            // example, 123 with exponent -2 reads as 1.23.
            const long long digits = static_cast<long long>(random() % 2001) - 1000;
            x = ReadNumber(QString::number(digits) + "E" + QString::number(scale - 1 - static_cast<int>(random() % 2)));
        }
        // Skipped because there is no line, and TrueImage's division would have no bound.
        if (v[2] == 0 && v[3] == 0) continue;
        const calc::Image image = calc::Reflect({v[2], v[3], v[4]}, v[0], v[1]);
        const auto truth = TrueImage(v[0], v[1], v[2], v[3], v[4]);
        const double shown[2] = {image.x, image.y};
        for (int k = 0; k < 2; ++k) {
            const auto text = suite::testing::quad::WrittenText(truth[k]);
            // The quad bound cannot decide this digit, or the value is below the normal doubles,
            // so it is counted and not compared.
            if (!text) {
                ++undecided;
                continue;
            }
            ++checked;
            ASSERT_EQ(calc::ResultText(shown[k]), *text)
                << k << ": " << v[0] << ", " << v[1] << ", " << v[2] << ", " << v[3] << ", " << v[4];
        }
        // The point on the line is its own image.
        ASSERT_TRUE(!image.onLine || (image.x == v[0] && image.y == v[1]));
    }
    // Each of the at most 150000 coordinates is checked or undecided (skipped draws add none);
    // undecided ones must stay under one in a thousand of the checked.
    EXPECT_GT(checked, 140000);
    EXPECT_LT(undecided, checked / 1000);
}

// The reflected point is said as it is computed.
TEST_F(Symmetry, OkSaysTheReflectedPoint)
{
    testing::Announcements said;
    ASSERT_TRUE(said.Listening());
    w->show();
    Type({"1", "0", "1", "-1", "0"});
    w->Command1->click();
    // For (1, 0) and x - y = 0: t = 1 and step = 1, so x' = 1 - 1 = 0 and y' = 0 - (-1)·1 = 1.
    EXPECT_EQ(said.Heard(), QStringList{w->objectName() + QStringLiteral(": 对称点 x' = 0，y' = 1")});
}

}  // namespace
}  // namespace suite::symmetry
