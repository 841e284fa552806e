/*
 * Drives the triangle window through a fake platform. Each test first scripts its dialog replies,
 * then calls Form_Load or clicks Command1. It then checks the prompts and messages the fake
 * recorded, the label texts, the program-end requests and how often the window was shown. The
 * scripted replies are used in the order given, and the expectations rely on that order.
 * TriangleAgain starts from a solved and shown 3-4-5 triangle to test asking again, and the last
 * test listens for what is announced when the window is activated.
 */
#include "form1.h"
#include "texts.h"
#include "testkit/accessibility.h"
#include "testkit/fakes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace triangle {
namespace {

using suite::MsgAnswer;
using suite::MsgButtons;
using suite::MsgIcon;

// Counts every time the window is shown, so "never shown" is checked, not just "hidden now".
class ShowCounter : public QObject {
public:
    // Only counts: returning false lets every event, Show included, go on to the window unchanged.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) ++shows;
        return false;
    }
    // The filter never resets this; TriangleAgain::SetUp zeroes it after its own show().
    int shows = 0;
};

// Each test gets a fresh fake and window, and the filter is installed before any Form_Load, so
// shows during start-up are counted too.
class TriangleWindow : public ::testing::Test {
protected:
    TriangleWindow()
    {
        window = std::make_unique<Form1>(fake.platform);
        window->installEventFilter(&shows);
        // A script that runs dry would loop on "No" for ever; end the program instead.
        fake.dialogs.onDialog = [this] {
            // Input prompts and messages are counted together; once more than 200 have appeared, a
            // Yes answer is supplied so a later end-program question stops the loop.
            if (fake.dialogs.inputs.size() + fake.dialogs.messages.size() > 200)
                fake.dialogs.Answer(MsgAnswer::Yes);
        };
    }

    // Scripts the three side replies in prompt order; calling it twice scripts a second triangle
    // for the rerun after an error.
    void Sides(const QString& a, const QString& b, const QString& c)
    {
        fake.dialogs.Reply(a);
        fake.dialogs.Reply(b);
        fake.dialogs.Reply(c);
    }
    // A missing label fails the test but still returns an empty string, so the remaining checks
    // run.
    QString Text(const char* name) const
    {
        auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }
    // Prompt texts of every input dialog shown so far, in order, to check which sides were asked
    // for.
    QStringList Prompts() const
    {
        QStringList prompts;
        for (const auto& input : fake.dialogs.inputs) prompts << input.prompt;
        return prompts;
    }
    // Clicking Command1 is how these tests make the window ask for a new triangle.
    void Again() { window->findChild<QPushButton*>(QStringLiteral("Command1"))->click(); }

    suite::testing::FakePlatform fake{QStringLiteral("Kelvrim")};
    ShowCounter shows;
    std::unique_ptr<Form1> window;
};

TEST_F(TriangleWindow, StartUpSolvesWhileHiddenAndFillsEveryLabel)
{
    // For 3, 4, 5: the area is 6, the circumradius is 5 / 2 = 2.5, the inradius is 6 / 6 = 1 (area
    // over half the perimeter), and the altitudes are 2 × 6 / side = 4, 3, 2.4.
    Sides("3", "4", "5");
    EXPECT_TRUE(window->Form_Load());
    // Form_Load solves the triangle but leaves showing the window to its caller.
    EXPECT_EQ(shows.shows, 0);
    EXPECT_EQ(window->windowTitle(), kCaption);
    EXPECT_EQ(Prompts(), (QStringList{kPromptSide1, kPromptSide2, kPromptSide3}));
    for (const auto& input : fake.dialogs.inputs) {
        EXPECT_EQ(input.title, kCaption);
        // Every prompt opens empty, so no earlier side is offered as a default.
        EXPECT_TRUE(input.defaultText.isEmpty());
    }
    EXPECT_TRUE(fake.dialogs.messages.empty());
    struct Expected {
        const char* label;
        QString text;
    };
    // Angle texts start with a space and end with kDegree; other values drop trailing zeros, so
    // 2.50 is written 2.5.
    const Expected expected[] = {
        {"Label10", "6"},          {"Label11", "2.5"},        {"Label12", "1"},
        {"Label7", " 36.87" + kDegree}, {"Label8", " 53.13" + kDegree}, {"Label9", " 90" + kDegree},
        {"Label13", "3"},          {"Label14", "4"},          {"Label15", "5"},
        {"Label16", "4.27"},       {"Label17", "3.61"},       {"Label18", "2.5"},
        {"Label19", "4.22"},       {"Label20", "3.35"},       {"Label21", "2.42"},
        {"Label22", "4"},          {"Label23", "3"},          {"Label24", "2.4"},
    };
    for (const Expected& e : expected) EXPECT_EQ(Text(e.label), e.text) << e.label;
    EXPECT_EQ(fake.program.endRequests, 0);
}

TEST_F(TriangleWindow, YesAtStartUpEndsTheProgramWithoutEverShowingTheWindow)
{
    // Cancel on the first prompt, then Yes to the end-program question that follows.
    fake.dialogs.Cancel();
    fake.dialogs.Answer(MsgAnswer::Yes);
    // Form_Load returns false when the program is to end, and asks the platform to end it exactly
    // once.
    EXPECT_FALSE(window->Form_Load());
    EXPECT_EQ(fake.program.endRequests, 1);
    EXPECT_EQ(shows.shows, 0);
    EXPECT_FALSE(window->isVisible());
    // Cancelling side I asks at once, without the other two prompts.
    EXPECT_EQ(Prompts(), QStringList{kPromptSide1});
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    const auto& asked = fake.dialogs.messages[0];
    EXPECT_EQ(asked.text, kEndProgram);
    EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked.icon, MsgIcon::Information);
    EXPECT_TRUE(asked.title.isEmpty());  // the program's own title
}

TEST_F(TriangleWindow, EveryZeroLikeAnswerStopsThePassAndNoAsksForSideOneAgain)
{
    struct Pass {
        QStringList replies;
        int promptsAsked;
    };
    // Each pass scripts replies up to the first zero-like one, then No to the end-program
    // question; that reply ends the pass, so the later sides are not asked for.
    const Pass passes[] = {
        {{""}, 1},               // cancelled or empty side I
        {{"abc"}, 1},            // not a number
        {{"3", "0"}, 2},         // zero side II
        {{"3", "4", "  "}, 3},   // blank side III
    };
    for (const Pass& pass : passes) {
        for (const QString& reply : pass.replies) fake.dialogs.Reply(reply);
        fake.dialogs.Answer(MsgAnswer::No);
    }
    // After the four refused passes comes an equilateral triangle of side 1, whose area √3 / 4 is
    // written with fifteen significant digits.
    Sides("1", "1", "1");
    EXPECT_TRUE(window->Form_Load());
    QStringList expectedPrompts;
    const QStringList order{kPromptSide1, kPromptSide2, kPromptSide3};
    // Expected prompts: 1 + 1 + 2 + 3 from the refused passes, then all three for the last, ten in
    // all.
    for (const Pass& pass : passes) expectedPrompts << order.mid(0, pass.promptsAsked);
    expectedPrompts << order;
    EXPECT_EQ(Prompts(), expectedPrompts);
    // One end-program question per refused pass, and none after the solved one.
    ASSERT_EQ(fake.dialogs.messages.size(), std::size(passes));
    for (const auto& asked : fake.dialogs.messages) EXPECT_EQ(asked.text, kEndProgram);
    EXPECT_EQ(Text("Label10"), QStringLiteral("0.433012701892219"));
    EXPECT_EQ(fake.program.endRequests, 0);
}

TEST_F(TriangleWindow, DegenerateSidesAreListedUnderErrorAndAskedAgain)
{
    // 1 + 2 = 3 makes a flat, degenerate set that is refused; the second set, 2, 2, 3, is solved.
    Sides("1", "2", "3");
    Sides("2", "2", "3");
    EXPECT_TRUE(window->Form_Load());
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    const auto& asked = fake.dialogs.messages[0];
    // Each length gets a sign slot (a space before a positive value) and the lengths are joined by
    // kSeparator, then followed by kNotATriangle.
    EXPECT_EQ(asked.text,
              QStringLiteral(" 1") + kSeparator + " 2" + kSeparator + " 3" + kNotATriangle);
    EXPECT_EQ(asked.title, kErrorTitle);
    EXPECT_EQ(asked.icon, MsgIcon::Exclamation);
    EXPECT_EQ(asked.buttons, MsgButtons::Ok);
    // Three prompts for the refused set and three for the next set, which starts again with side
    // I.
    EXPECT_EQ(Prompts().size(), 6);
    EXPECT_EQ(Prompts()[3], kPromptSide1);
    // For 2, 2, 3 the third angle has cosine (4 + 4 − 9) / 8 = −1/8, about 97.18 degrees.
    EXPECT_EQ(Text("Label9"), " 97.18" + kDegree);
}

TEST_F(TriangleWindow, OverflowingSidesAreReportedAndNeverWrittenAsInfinities)
{
    // The area would be about 4.3E+319.
    Sides("1E160", "1E160", "1E160");
    // The rerun after the range message shows the form keeps asking instead of ending.
    Sides("3", "4", "5");
    EXPECT_TRUE(window->Form_Load());
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text,
              QStringLiteral(" 1E+160， 1E+160， 1E+160 超出计算范围！"));
    EXPECT_EQ(fake.dialogs.messages[0].title, kErrorTitle);
    EXPECT_EQ(Text("Label10"), QStringLiteral("6"));
}

TEST_F(TriangleWindow, AFlatTriangleIsWrittenToItsLastDigit)
{
    // 83.3999999999 is 1E-10 short of 7.34 + 76.06, so the triangle is nearly flat and its third
    // angle rounds to 180.
    Sides("7.34", "76.06", "83.3999999999");
    EXPECT_TRUE(window->Form_Load());
    EXPECT_TRUE(fake.dialogs.messages.empty());
    // The tiny area still keeps fifteen significant digits, while the circumradius stays at two
    // decimals.
    EXPECT_EQ(Text("Label10"), QStringLiteral("0.00152577459229602"));
    EXPECT_EQ(Text("Label11"), QStringLiteral("7629007.85"));
    EXPECT_EQ(Text("Label9"), " 180" + kDegree);
    EXPECT_EQ(Text("Label16"), QStringLiteral("79.73"));
    EXPECT_EQ(Text("Label20"), QStringLiteral("13.49"));
}

// One LongValueTexts parameter set; name also serves as the test name and the printed value.
struct LongTextsCase {
    const char* name;
    const char* side;  // all three sides
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const LongTextsCase& c, std::ostream* os) { *os << c.name; }

class LongValueTexts : public TriangleWindow, public ::testing::WithParamInterface<LongTextsCase> {};

TEST_P(LongValueTexts, FitTheirLabels)
{
    // Equal sides give an equilateral triangle, so every label holds a value derived from the one
    // long number.
    const QString side = QString::fromLatin1(GetParam().side);
    Sides(side, side, side);
    ASSERT_TRUE(window->Form_Load());
    // The side label repeats the reply exactly as typed, whether in fifteen digits or exponent
    // form.
    ASSERT_EQ(Text("Label13"), side);
    // Labels 7 to 24 hold the angles, area, radii, sides, medians, bisectors and altitudes, and
    // each text must fit its label's contents width.
    for (int number = 7; number <= 24; ++number) {
        const auto* label = window->findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
        ASSERT_NE(label, nullptr) << number;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << "Label" << number << " cuts " << label->text().toStdString();
    }
}

// The cases cover the longest plain form and the exponent form in both directions.
INSTANTIATE_TEST_SUITE_P(Sides, LongValueTexts,
                         ::testing::Values(LongTextsCase{"fifteen_digits", "3.14159265358979"},
                                           LongTextsCase{"small_exponent_form", "1.23456789012345E-70"},
                                           LongTextsCase{"large_exponent_form", "8.88888888888888E+70"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriangleWindow, SidesTooSmallForFifteenDigitsAreReportedAsOutOfRange)
{
    // The area would be a subnormal number of about 4.3E-311, with 11 digits.
    Sides("1E-155", "1E-155", "1E-155");
    Sides("3", "4", "5");
    EXPECT_TRUE(window->Form_Load());
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, QStringLiteral(" 1E-155， 1E-155， 1E-155 超出计算范围！"));
    EXPECT_EQ(fake.dialogs.messages[0].title, kErrorTitle);
    EXPECT_EQ(Text("Label10"), QStringLiteral("6"));
}

class TriangleAgain : public TriangleWindow {
protected:
    // Each test starts from a solved, shown 3-4-5 window; zeroing the counter after show() leaves
    // only the shows the test itself causes.
    void SetUp() override
    {
        Sides("3", "4", "5");
        ASSERT_TRUE(window->Form_Load());
        window->show();
        shows.shows = 0;
    }
};

TEST_F(TriangleAgain, HidesWhileAskingAndShowsOnceANewTriangleIsIn)
{
    std::vector<bool> visibleDuringDialogs;
    // The earlier hook is kept and called, so the 200-dialog cap still holds while visibility is
    // recorded.
    auto guard = fake.dialogs.onDialog;
    fake.dialogs.onDialog = [&] {
        visibleDuringDialogs.push_back(window->isVisible());
        guard();
    };
    // Cancel, No, then three sides: five dialogs, each seen with the window hidden.
    fake.dialogs.Cancel();
    fake.dialogs.Answer(MsgAnswer::No);
    Sides("2", "2", "3");
    Again();
    EXPECT_EQ(visibleDuringDialogs, std::vector<bool>(5, false));
    EXPECT_TRUE(window->isVisible());
    // The window is shown once, and only after the new triangle is solved.
    EXPECT_EQ(shows.shows, 1);
    EXPECT_EQ(Text("Label13"), QStringLiteral("2"));
    EXPECT_EQ(Text("Label9"), " 97.18" + kDegree);
}

TEST_F(TriangleAgain, EachValueIsReadWithItsCaptionAndAfterIt)
{
    using suite::testing::SpokenName;
    // Every focusable control has an accessible name, and no two controls share one.
    EXPECT_EQ(suite::testing::UnnamedFocusableControls(window.get()), QStringList{});
    EXPECT_EQ(suite::testing::SharedNames(window.get()), QStringList{});
    // Each label's spoken name joins its caption and its value with " = ".
    const std::pair<const char*, const char*> spoken[] = {
        {"Label13", "边 Ⅰ = 3"},        {"Label14", "边 Ⅱ = 4"},        {"Label15", "边 Ⅲ = 5"},
        {"Label7", "角 Ⅰ = 36.87°"},    {"Label8", "角 Ⅱ = 53.13°"},    {"Label9", "角 Ⅲ = 90°"},
        {"Label16", "中线 Ⅰ = 4.27"},   {"Label17", "中线 Ⅱ = 3.61"},   {"Label18", "中线 Ⅲ = 2.5"},
        {"Label19", "角平分线 Ⅰ = 4.22"}, {"Label20", "角平分线 Ⅱ = 3.35"}, {"Label21", "角平分线 Ⅲ = 2.42"},
        {"Label22", "高线 Ⅰ = 4"},      {"Label23", "高线 Ⅱ = 3"},      {"Label24", "高线 Ⅲ = 2.4"},
        {"Label11", "外接圆半径 = 2.5"}, {"Label12", "内切圆半径 = 1"},   {"Label10", "面积 = 6"},
    };
    for (const auto& [label, name] : spoken)
        EXPECT_EQ(SpokenName(window->findChild<QLabel*>(label)), QString::fromUtf8(name)) << label;
    const QStringList heard = suite::testing::SpokenTree(window.get());
    // The tree starts with the row caption, then each side's spoken name after its own caption.
    const QStringList sides = {kSidesRow, "边 Ⅰ = 3", kSecond, "边 Ⅱ = 4", kThird, "边 Ⅲ = 5"};
    EXPECT_EQ(heard.mid(0, sides.size()), sides) << heard.join(" | ").toStdString();

    // A new triangle is read with its own values.
    Sides("2", "2", "3");
    // A rerun rebuilds the names from the new values instead of keeping the first triangle's.
    Again();
    EXPECT_EQ(SpokenName(window->findChild<QLabel*>("Label9")), "角 Ⅲ = 97.18°");
    EXPECT_EQ(SpokenName(window->findChild<QLabel*>("Label15")), "边 Ⅲ = 3");
}

TEST_F(TriangleAgain, YesEndsTheProgramWithTheWindowHiddenAndItsResultsUntouched)
{
    // A zero side, then Yes, ends the program in the middle of asking.
    fake.dialogs.Reply("0");
    fake.dialogs.Answer(MsgAnswer::Yes);
    Again();
    EXPECT_EQ(fake.program.endRequests, 1);
    // The window, hidden for asking, is not shown again, so shows stays 0.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(shows.shows, 0);
    // The labels still hold the 3-4-5 results, since no new triangle was solved.
    EXPECT_EQ(Text("Label10"), QStringLiteral("6"));
    EXPECT_EQ(Text("Label13"), QStringLiteral("3"));
}

// The results are said as the window becomes active, in their order on screen, each with
// its caption; a new triangle's when the window comes back.
TEST_F(TriangleWindow, TheResultsAreSaidAsTheWindowAppears)
{
    // said records announcements; the test stops at once if nothing is listening.
    suite::testing::Announcements said;
    ASSERT_TRUE(said.Listening());
    Sides("3", "4", "5");
    ASSERT_TRUE(window->Form_Load());
    window->show();
    // Showing alone says nothing; the announcement waits for activation.
    EXPECT_EQ(said.Heard(), QStringList{});
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window.get(), &activate);
    // Each announcement is prefixed with the window's object name and a colon.
    const QString prefix = window->objectName() + QStringLiteral(": ");
    EXPECT_EQ(said.Heard(),
              QStringList{prefix + QStringLiteral("边 Ⅰ = 3，边 Ⅱ = 4，边 Ⅲ = 5，角 Ⅰ = 36.87°，角 Ⅱ = 53.13°，角 Ⅲ = 90°，"
                                                  "中线 Ⅰ = 4.27，中线 Ⅱ = 3.61，中线 Ⅲ = 2.5，角平分线 Ⅰ = 4.22，"
                                                  "角平分线 Ⅱ = 3.35，角平分线 Ⅲ = 2.42，高线 Ⅰ = 4，高线 Ⅱ = 3，"
                                                  "高线 Ⅲ = 2.4，外接圆半径 = 2.5，内切圆半径 = 1，面积 = 6")});
    QCoreApplication::sendEvent(window.get(), &activate);
    // Activating again with the same results says nothing more.
    EXPECT_EQ(said.Heard(), QStringList{}) << "once";
    Sides("6", "8", "10");
    // A new triangle makes the next activation announce again, starting with its first side.
    Again();
    QCoreApplication::sendEvent(window.get(), &activate);
    const QStringList again = said.Heard();
    ASSERT_EQ(again.size(), 1);
    EXPECT_TRUE(again.front().startsWith(prefix + QStringLiteral("边 Ⅰ = 6，"))) << again.front().toStdString();
}

}  // namespace
}  // namespace triangle
