/*
 * Tests the MathtableForm window from its welcome countdown to its table of sixteen printed lines,
 * its buttons, closing, keyboard and screen-reader access, and how it resizes for long lines. The
 * fixture holds a FakePlatform and a FormSlot that builds the form through a factory, which also
 * counts how often the form asks for the tools window. Each test calls Open or OpenTable first,
 * then finds controls by object name and reads the print surface's lines. No event loop runs, so
 * timer ticks are called directly and deferred deletions are flushed by hand.
 */
#include "accessibility.h"
#include "common/colour.h"
#include "common/fonts.h"
#include "fakes.h"
#include "printing.h"
#include "tools/mathtable.h"
#include "common/twips.h"
#include "drawntext.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace suite::tools {
namespace {

using suite::testing::FakePlatform;
using suite::testing::UnnamedFocusableControls;
using suite::testing::printing::PrintTo;

// The π button is expected to put this 100-decimal text into the box, while the printed reciprocal
// shows only 15 significant digits of it.
const QString kPiText = QStringLiteral(
    "3.1415926535897932384626433832795028841971693993751058209749445923078164062862089986280348253421170679");
// The first line printed whenever the box reads as 0 (empty or a lone "-"). Tests compare the
// front line with it to tell that the table shows zero.
const QString kZeroReciprocal = QStringLiteral("       0没有倒数！");

class MathtableTest : public ::testing::Test {
protected:
    // Flushing here means each test ends with no closed window still waiting to be deleted.
    void TearDown() override { Flush(); }
    // Closed windows go at the next event loop pass; tests run none.
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // slot.Instance() returns the loaded form, or builds a new one through the fixture's factory
    // when none is loaded, as the Bye test relies on after unloading.
    MathtableForm* Open()
    {
        MathtableForm* w = slot.Instance();
        w->show();
        return w;
    }
    // Opens the window and lets the welcome count down to the table.
    MathtableForm* OpenTable()
    {
        MathtableForm* w = Open();
        // Across the first eight ticks the hidden box counts down from 9 to 1, and the ninth stops
        // the timer and shows the table, so nine calls always reach the table for 0.
        for (int tick = 0; tick < 9; ++tick) w->Timer1_Timer();
        return w;
    }
    // A missing name marks the test as failed with that name, but null is still returned to the
    // caller. The type defaults to QPushButton because most lookups are command buttons.
    template <class T = QPushButton>
    T* Control(const char* name)
    {
        auto* control = slot.Existing()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    TextBox* Text1() { return Control<TextBox>("Text1"); }
    QTimer* Timer1() { return Control<QTimer>("Timer1"); }
    // Visibility is judged relative to the form, so the answer does not depend on whether the
    // window itself is on screen.
    bool Shown(const char* name) { return Control<QWidget>(name)->isVisibleTo(slot.Existing()); }
    // The text of each line on the surface, in print order; empty while the welcome shows.
    QStringList Printed()
    {
        QStringList texts;
        for (const auto& line : slot.Existing()->Surface()->Lines()) texts << line.text;
        return texts;
    }

    // Passed to each form; its dialogs record message boxes instead of showing them.
    FakePlatform fake;
    // Incremented by the callback the form receives; the Bye test expects exactly one call.
    int toolsShown = 0;
    FormSlot<MathtableForm> slot{[this] { return new MathtableForm(fake.platform, [this] { ++toolsShown; }); }};
};

TEST_F(MathtableTest, OpensOnTheWelcomeWithEveryButtonHidden)
{
    MathtableForm* w = Open();
    EXPECT_EQ(w->objectName(), "mathtable");
    EXPECT_EQ(w->windowTitle(), "电子数学用表");
    // The exact comparison includes the 229 trailing spaces, so padding changes fail here.
    EXPECT_EQ(Control<QLabel>("Label1")->text(), "  你好，欢迎使用本程序！" + QString(229, ' '));
    auto* prompt = Control<QLabel>("Label2");
    EXPECT_EQ(prompt->text(), "  请在此输入一个数");
    EXPECT_EQ(TextColor(prompt), BgrColor(0xFF0000));
    EXPECT_EQ(prompt->toolTip(), "喂！老兄，怎么开门啊？ —别急，心里念三声 \"芝麻开门！\"就 OK 啦！");
    EXPECT_TRUE(Shown("Label1"));
    EXPECT_TRUE(Shown("Label2"));
    EXPECT_FALSE(Shown("Text1"));
    // The countdown lives in the hidden box, starting at 9.
    EXPECT_EQ(Text1()->text(), "9");
    const std::pair<const char*, const char*> buttons[] = {
        {"Command1", "π"}, {"Command2", "e"}, {"Command3", "Me"}, {"Command4", "Bye"}, {"Command5", "还原为常规窗体"}};
    for (const auto& [name, caption] : buttons) {
        EXPECT_EQ(Control(name)->text(), QString::fromUtf8(caption));
        EXPECT_FALSE(Shown(name)) << name;
    }
    EXPECT_TRUE(Timer1()->isActive());
    EXPECT_EQ(Timer1()->interval(), 1000);
    EXPECT_TRUE(Printed().isEmpty());
    // The welcome already holds a picture before anything is printed.
    EXPECT_FALSE(w->Surface()->Picture().isNull());
}

TEST_F(MathtableTest, TheNinthTickOpensTheBoxOnTheTableForZero)
{
    MathtableForm* w = Open();
    for (int tick = 1; tick <= 8; ++tick) {
        w->Timer1_Timer();
        EXPECT_EQ(Text1()->text(), QString::number(9 - tick));
        EXPECT_FALSE(Shown("Text1"));
        EXPECT_TRUE(Printed().isEmpty()) << "the hidden box does not print";
    }
    EXPECT_TRUE(Timer1()->isActive());
    w->Timer1_Timer();
    EXPECT_FALSE(Timer1()->isActive());
    EXPECT_TRUE(Shown("Text1"));
    EXPECT_TRUE(Text1()->text().isEmpty());
    EXPECT_EQ(w->focusWidget(), Text1()) << "the learner can type at once";
    EXPECT_FALSE(Shown("Label1"));
    EXPECT_FALSE(Shown("Label2"));
    for (const char* name : {"Command1", "Command2", "Command3", "Command4"}) EXPECT_TRUE(Shown(name)) << name;
    EXPECT_FALSE(Shown("Command5"));
    // Sixteen lines once the table appears; the empty box reads as 0, so the front line is the
    // zero message.
    ASSERT_EQ(Printed().size(), 16);
    EXPECT_EQ(Printed().front(), kZeroReciprocal);
    EXPECT_EQ(w->Surface()->BackColor(), QColor(Qt::black));
    // The picture is expected to match the window icon's size at 20 pixels.
    EXPECT_EQ(w->Surface()->Picture().size(), w->windowIcon().pixmap(20).size());
}

TEST_F(MathtableTest, EveryKeystrokeReprintsTheTable)
{
    MathtableForm* w = OpenTable();
    QTest::keyClick(Text1(), '-');
    // Typing goes through the real key handling, so each keystroke leads to a reprint, which these
    // checks observe one by one.
    EXPECT_EQ(Printed().front(), kZeroReciprocal) << "\"-\" alone reads as 0";
    QTest::keyClick(Text1(), '2');
    EXPECT_EQ(Printed().front(), "       1 / -2 =-0.5 ");
    QTest::keyClick(Text1(), '0');
    EXPECT_EQ(Printed().front(), "       1 / -20 =-0.05 ");
    QTest::keyClick(Text1(), Qt::Key_Backspace);
    EXPECT_EQ(Printed().front(), "       1 / -2 =-0.5 ");
    EXPECT_EQ(Text1()->text(), "-2");
    EXPECT_EQ(Text1()->cursorPosition(), 2) << "the next key goes after the text";
    // Each line in its block's colour, in the print font.
    const auto& lines = w->Surface()->Lines();
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0].color, BgrColor(0x00FFFF));
    EXPECT_EQ(lines[9].color, BgrColor(0x404040));
    EXPECT_EQ(lines[15].color, BgrColor(0xFF8080));
    for (const auto& line : lines) {
        EXPECT_EQ(line.font.family(), "Arial Narrow");
        EXPECT_TRUE(line.font.bold());
        EXPECT_DOUBLE_EQ(line.font.pointSizeF(), 14.25);
    }
}

// One lookup: the text typed, the index of the line to check (0 to 15), and that line's exact text
// including spaces.
struct TypedCase {
    const char* typed;
    int line;  // of the sixteen printed
    QString printed;
};

class MathtableTypedTest : public MathtableTest, public ::testing::WithParamInterface<TypedCase> {};

// Typed key by key as a learner looks a value up: each line holds the true value to the
// last digit it shows.
TEST_P(MathtableTypedTest, PrintsTheTrueValue)
{
    OpenTable();
    // Typed one key at a time, so the table is reprinted after every key and only the last print
    // is checked.
    QTest::keyClicks(Text1(), QString::fromLatin1(GetParam().typed));
    ASSERT_EQ(Printed().size(), 16);
    EXPECT_EQ(Printed()[GetParam().line], GetParam().printed);
}

// Worked cases: e^-10 ≈ 0.0000454 rounds to 0 at 4 decimals. 1350 is 15 × 90, where tangent has no
// value, so 1e-9 degrees past it gives tan ≈ -1/(1e-9·π/180) ≈ -5.73e10 (the exact digits follow
// from the nearest double) and cot rounds to 0. 170! ≈ 7.26e306 is the largest factorial a double
// holds.
INSTANTIATE_TEST_SUITE_P(
    LookUps, MathtableTypedTest,
    ::testing::Values(TypedCase{"0.5", 15, " arccos( 0.5 )= 60 "},
                      TypedCase{"10", 7, " e^ 10 = 22026.4658 e^- 10 = 0 "},
                      TypedCase{"-705", 7, " e^-705 = 0 e^--705 = 1.50525383306319E+306 "},
                      TypedCase{"57.7087", 3, " 57.7087 的立方= 192186.940571598 "},
                      TypedCase{"1E+15", 4, " 1E+15 的立方根= 100000 "},
                      TypedCase{"1350.000000001", 11, " tan 1350.000000001  =-57296385445.3151  cot 1350.000000001  = 0 "},
                      TypedCase{"170", 6, " 170  ! = 7.257415615308E+306 "}));

// ±1E+21 replaces the table with four blank lines and a message, while 1E+20 still prints all
// sixteen lines, so the limit lies between them.
TEST_F(MathtableTest, ABigNumberKeepsTheColourTheTableLeft)
{
    OpenTable();
    for (const char* typed : {"1E+21", "-1E+21"}) {
        SCOPED_TRACE(typed);
        Text1()->setText(QString::fromLatin1(typed));
        EXPECT_EQ(Printed(), (QStringList{"", "", "", "", "  哇!好大的数，我可望不可及……"}));
        EXPECT_EQ(slot.Existing()->Surface()->Lines().back().color, BgrColor(0xFF8080));
    }
    Text1()->setText("1E+20");
    EXPECT_EQ(Printed().size(), 16);
}

// The button's object name, the text it should put in the box, and the reciprocal line printed for
// that text.
struct FillCase {
    const char* name;  // of the button
    QString text;
    QString reciprocal;
};

class MathtableFillTest : public MathtableTest, public ::testing::WithParamInterface<FillCase> {};

// A fill button maximises the window, fills the box with the cursor at 0 and shows the restore
// button. The restore button then undoes all three and clears the box.
TEST_P(MathtableFillTest, MaximisesAndTabulatesItsNumber)
{
    MathtableForm* w = OpenTable();
    Control(GetParam().name)->click();
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(Text1()->text(), GetParam().text);
    EXPECT_EQ(Text1()->cursorPosition(), 0) << "the box shows the number from its first digit";
    EXPECT_EQ(Printed().front(), GetParam().reciprocal);
    EXPECT_TRUE(Shown("Command5"));

    Control("Command5")->click();
    EXPECT_FALSE(Shown("Command5"));
    EXPECT_FALSE(w->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(Text1()->text().isEmpty());
    EXPECT_EQ(Printed().front(), kZeroReciprocal);
}

// The name generator uses the button name, so the cases show up as Command1 and Command2.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MathtableFillTest,
    ::testing::Values(FillCase{"Command1", kPiText, "       1 /  3.14159265358979 = 0.318309886183791 "},
                      FillCase{"Command2", "2.718281828", "       1 /  2.718281828 = 0.367879441233567 "}),
    [](const auto& info) { return std::string(info.param.name); });

// The about box must be a single OK message with no icon and an empty title, and the table must
// stay as it was.
TEST_F(MathtableTest, MeTellsAboutTheTableInOneLine)
{
    OpenTable();
    Text1()->setText("2");
    const QStringList before = Printed();
    Control("Command3")->click();
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    const auto& about = fake.dialogs.messages.front();
    EXPECT_EQ(about.buttons, MsgButtons::Ok);
    EXPECT_EQ(about.icon, MsgIcon::None);
    EXPECT_TRUE(about.title.isEmpty()) << "the program's title";
    EXPECT_FALSE(about.text.contains('\n'));
    EXPECT_TRUE(about.text.contains("Brenvale"));
    EXPECT_EQ(Printed(), before);
}

// After Bye the callback runs once and the slot is unloaded. Flushing the deferred delete then
// clears the QPointer, and the next Open builds a fresh form back at the welcome.
TEST_F(MathtableTest, ByeShowsTheToolsWindowAndTheNextOpeningWelcomesAgain)
{
    QPointer<MathtableForm> first = OpenTable();
    QTest::keyClicks(Text1(), "42");
    Control("Command4")->click();
    EXPECT_EQ(toolsShown, 1);
    EXPECT_FALSE(slot.IsLoaded());
    Flush();
    // The next window may well reuse the old one's address; what counts is that it went.
    EXPECT_TRUE(first.isNull());

    Open();
    EXPECT_FALSE(Shown("Text1"));
    EXPECT_EQ(Text1()->text(), "9");
    EXPECT_TRUE(Timer1()->isActive());
    EXPECT_TRUE(Printed().isEmpty());
}

// Closing by the title bar stops the countdown and unloads the form without calling the tools
// callback.
TEST_F(MathtableTest, ClosingByTheTitleBarOnlyUnloadsTheTable)
{
    Open();
    QTimer* countdown = Timer1();
    slot.Existing()->close();
    EXPECT_FALSE(countdown->isActive());
    EXPECT_EQ(toolsShown, 0);
    EXPECT_FALSE(slot.IsLoaded());
}

TEST_F(MathtableTest, KeyboardReachesEveryButtonAndAScreenReaderHearsTheTable)
{
    MathtableForm* w = Open();
    // Checked both at the welcome and with the table shown, since different controls are visible
    // in each.
    EXPECT_TRUE(UnnamedFocusableControls(w).isEmpty()) << UnnamedFocusableControls(w).join(", ").toStdString();
    OpenTable();
    Control("Command1")->click();
    EXPECT_TRUE(UnnamedFocusableControls(w).isEmpty()) << UnnamedFocusableControls(w).join(", ").toStdString();
    // The printed lines come right after the box whose number they show.
    const std::vector<QWidget*> expected = {Text1(), w->Surface(), Control("Command1"), Control("Command2"),
                                            Control("Command3"), Control("Command4"), Control("Command5")};
    // Tab order: the box, then the surface that prints its values, then the five buttons in
    // caption order.
    EXPECT_EQ(w->Tabs().Stops(), expected);
    // Enter presses the focused button.
    Control("Command3")->setFocus();
    w->PressEnter();
    EXPECT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(suite::testing::SharedNames(w), QStringList());
    // Each name starts with the caption the learner sees and says what the button does.
    const std::pair<const char*, const char*> spoken[] = {{"Text1", "请在此输入一个数"},
                                                          {"Command1", "π：填入圆周率"},
                                                          {"Command2", "e：填入自然常数"},
                                                          {"Command3", "Me：关于本程序"},
                                                          {"Command4", "Bye：返回数学工具集锦"},
                                                          {"Command5", "还原为常规窗体"}};
    for (const auto& [name, text] : spoken)
        EXPECT_EQ(suite::testing::SpokenName(Control<QWidget>(name)), QString::fromUtf8(text)) << name;
}

// The surface reads as read-only text, one line for each printed line, and a keystroke's
// reprint is announced once.
TEST_F(MathtableTest, AScreenReaderReadsTheTableLineByLineAndHearsEachReprintOnce)
{
    // The spy counts announcements from the surface; processEvents runs first so announcements
    // delivered through the event loop are counted.
    MathtableForm* w = OpenTable();
    QSignalSpy announced(w->Surface(), &PrintSurface::linesAnnounced);
    QTest::keyClicks(Text1(), "-2");
    QCoreApplication::processEvents();
    EXPECT_EQ(announced.count(), 1) << "\"-\" prints the table for 0 again, \"2\" a new one";
    // The signal's second argument carries the whole print, one line per row.
    EXPECT_EQ(announced.last().at(1).toString(), Printed().join('\n'));

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w->Surface());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_EQ(iface->text(QAccessible::Name), "函数值表");
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    QStringList lines;
    // Each call returns the [start, end) span of the line containing offset, and offset jumps to
    // end. Removing '\n' lets the result compare equal to Printed().
    for (int offset = 0, start = 0, end = 0; offset < text->characterCount(); offset = end)
        lines << text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).remove('\n');
    EXPECT_EQ(lines, Printed());
    EXPECT_EQ(lines.front(), "       1 / -2 =-0.5 ");
}

// From the keyboard: Tab reaches the lines, and the arrow, Home and End keys move a caret
// through them that a screen reader follows, reading the line it comes to.
TEST_F(MathtableTest, TheKeysMoveACaretLineByLineThatAReprintPutsBackAtTheStart)
{
    MathtableForm* w = OpenTable();
    QTest::keyClicks(Text1(), "2");
    QCoreApplication::processEvents();
    const QStringList lines = Printed();
    ASSERT_GE(lines.size(), 3);
    // Offset of line n in the text joined by '\n': the length of each earlier line plus one for
    // its newline.
    auto lineStart = [&lines](int n) {
        int offset = 0;
        for (int i = 0; i < n; ++i) offset += int(lines[i].size()) + 1;
        return offset;
    };
    PrintSurface* surface = w->Surface();
    EXPECT_EQ(surface->focusPolicy(), Qt::StrongFocus);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(surface)->textInterface();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int caret;
    } steps[] = {
        {Qt::Key_Down, Qt::NoModifier, lineStart(1)},
        {Qt::Key_Down, Qt::NoModifier, lineStart(2)},
        {Qt::Key_Right, Qt::NoModifier, lineStart(2) + 1},
        {Qt::Key_Up, Qt::NoModifier, lineStart(1) + 1},
        {Qt::Key_End, Qt::NoModifier, lineStart(2) - 1},
        {Qt::Key_Home, Qt::NoModifier, lineStart(1)},
        {Qt::Key_Left, Qt::NoModifier, lineStart(1) - 1},
        {Qt::Key_Home, Qt::ControlModifier, 0},
        {Qt::Key_Up, Qt::NoModifier, 0},
        {Qt::Key_End, Qt::ControlModifier, int(lines.join('\n').size())},
    };
    for (const auto& step : steps) {
        QTest::keyClick(surface, step.key, step.modifiers);
        EXPECT_EQ(text->cursorPosition(), step.caret) << QKeySequence(step.key | step.modifiers).toString().toStdString();
    }
    // Replacing the whole text causes a reprint, which must put the caret back at offset 0.
    Text1()->selectAll();
    QTest::keyClicks(Text1(), "3");
    QCoreApplication::processEvents();
    EXPECT_EQ(text->cursorPosition(), 0);
}

// At the design size the lines that fit stay as they are; a longer line widens the window
// until it ends in view.
TEST_F(MathtableTest, ALongLineWidensTheWindowToEndInView)
{
    MathtableForm* w = OpenTable();
    const int designWidth = w->width();
    // Values whose lines fit at the design width must leave the width unchanged.
    for (const char* typed : {"0", "2", "-0.5"}) {
        Text1()->selectAll();
        QTest::keyClicks(Text1(), typed);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->width(), designWidth) << typed;
    }
    // These give long lines: each must fit the surface, which stays at the left edge, inside a
    // frame the screen fully contains.
    for (const char* typed : {"-123.456789", "1e20", "-1.2345678901234e19", "0.000123456789012"}) {
        Text1()->selectAll();
        QTest::keyClicks(Text1(), typed);
        QCoreApplication::processEvents();
        EXPECT_LE(w->Surface()->LongestLineWidth(), w->Surface()->width()) << typed;
        EXPECT_EQ(w->Surface()->geometry().left(), 0) << typed;
        EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry())) << typed;
    }
    EXPECT_GT(w->width(), designWidth);
    // Shorter lines do not narrow it again: the window does not jump as the learner types.
    const int widened = w->width();
    Text1()->selectAll();
    QTest::keyClicks(Text1(), "2");
    QCoreApplication::processEvents();
    EXPECT_EQ(w->width(), widened);
}

// A line longer than the screen is wide (here in a print face large enough that the table's
// lines outrun the test screen, as they do on a small or scaled one) goes on below: the
// window widens only as far as the screen allows, every row ends in view, and the input
// row moves down below the table.
TEST_F(MathtableTest, ALineLongerThanTheScreenGoesOnBelow)
{
    // A 30-point face makes the longest line wider than the available screen, which the ASSERT
    // confirms before the wrapping checks.
    MathtableForm* w = OpenTable();
    const QRect available = w->screen()->availableGeometry();
    w->Surface()->SetPrintFont(NamedFont("Arial Narrow", 30, true));
    Text1()->selectAll();
    QTest::keyClicks(Text1(), "-123456789012345");
    QCoreApplication::processEvents();
    ASSERT_GT(w->Surface()->LongestLineWidth(), available.width());

    EXPECT_LE(w->frameGeometry().width(), available.width());
    EXPECT_TRUE(available.contains(w->frameGeometry()));
    const std::vector<suite::testing::DrawnText> rows = suite::testing::DrawnTexts(w->Surface());
    // More drawn runs than printed lines means at least one line went on to a further row.
    ASSERT_GT(rows.size(), Printed().size());
    for (const suite::testing::DrawnText& run : rows)
        EXPECT_LE(run.baseline.x() + QFontMetrics(run.font, w->Surface()).horizontalAdvance(run.text),
                  w->Surface()->width()) << run.text.toStdString();
    const std::vector<qreal> baselines = suite::testing::Baselines(rows);
    // Consecutive baselines at least one line height apart means wrapped rows do not overlap.
    for (size_t i = 1; i < baselines.size(); ++i)
        EXPECT_GE(baselines[i] - baselines[i - 1], QFontMetrics(w->Surface()->Lines().front().font).height());
    // Each of these controls must start at or below the printed height, which places the input row
    // under the table.
    for (const char* below : {"Text1", "Command1", "Command4"})
        EXPECT_GE(Control<QWidget>(below)->y(), w->Surface()->PrintedHeight()) << below;

    // Back to a table that fits, the input row is where it was designed.
    w->Surface()->SetPrintFont(NamedFont("Arial Narrow", 14.25, true));
    Text1()->selectAll();
    QTest::keyClicks(Text1(), "2");
    // The reprint after "2" lays out again with the normal face, returning the box to its design
    // rectangle in twips.
    EXPECT_EQ(Text1()->geometry(), TwipsRect(120, 5460, 2535, 375));
}

TEST(MathtableFont, ThePrintFaceIsNarrowWithAChineseFaceAfterIt)
{
    // On the test machine the narrow face resolves to this metric-compatible family.
    EXPECT_EQ(QFontInfo(NamedFont("Arial Narrow", 14.25, true)).family(), "Liberation Sans Narrow");
    const QStringList installed = QFontDatabase::families();
    bool chinese = false;
    // At least one substitute must be installed and support Simplified Chinese, so the Chinese
    // text in the lines can be drawn.
    for (const QString& face : QFont::substitutes("Arial Narrow"))
        chinese = chinese || (installed.contains(face, Qt::CaseInsensitive) &&
                              QFontDatabase::writingSystems(face).contains(QFontDatabase::SimplifiedChinese));
    EXPECT_TRUE(chinese) << QFont::substitutes("Arial Narrow").join(", ").toStdString();
}

}  // namespace
}  // namespace suite::tools
