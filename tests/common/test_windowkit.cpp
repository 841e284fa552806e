/*
 * Drives the window kit's widgets with QTest key, mouse and input-method events, and checks both
 * what the learner sees and what assistive technology reads. Form supplies a client area, a tab
 * list, default and cancel buttons, and title-bar settings. TextBox adds a typed length limit and
 * scrolls program writes back to their start. FormSlot rebuilds a form from a factory after it
 * closes, while outside variables live on. PrintSurface keeps printed coloured lines, wraps them
 * to its width, and exposes them as accessible text. Several keyboard tests show the window and
 * wait for it to become active, since key routing depends on that.
 */
#include "common/placement.h"
#include "common/printsurface.h"
#include "common/windowkit.h"
#include "testkit/accessibility.h"
#include "testkit/drawntext.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QStatusBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>

using namespace suite;

namespace {

// Four push buttons named Command1 to Command4, stacked 30 pixels apart, and a TextBox. Each is
// added to the tab list in creation order, so the order starts with the buttons and ends with the
// box.
struct ButtonsForm : Form {
    ButtonsForm()
    {
        for (int i = 0; i < 4; ++i) {
            auto* b = new QPushButton(QString("B%1").arg(i), Client());
            b->setObjectName(QString("Command%1").arg(i + 1));
            b->setGeometry(10, 10 + 30 * i, 80, 25);
            // i is captured by value, so each button records its own 1-based number in pressed,
            // with B0 recording 1.
            connect(b, &QPushButton::clicked, this, [this, i] { pressed.push_back(i + 1); });
            buttons.push_back(b);
            Tabs().Add(b);
        }
        box = new TextBox(Client());
        box->setGeometry(100, 10, 80, 25);
        Tabs().Add(box);
    }
    std::vector<QPushButton*> buttons;
    TextBox* box;
    std::vector<int> pressed;
};

}  // namespace

TEST(EnterKey, PressesTheFocusedCommandButtonElseTheDefaultTheLearnerCanSee)
{
    enum Focus { Box, Button1, Button3, Option, Tool };
    // Each row puts the focus on one control, sets whether the default button (the third, which
    // records 3) is shown and enabled and whether it answers while hidden, and gives what the
    // Enter keys must press.
    struct Case {
        const char* label;
        Focus focus;
        bool defaultShown;
        Form::WhileHidden whileHidden;
        bool defaultEnabled;
        std::vector<int> pressed;  // 1..4 push buttons, 5 the tool button
    };
    const Case cases[] = {
        {"box: the default", Box, true, Form::WhileHidden::Silent, true, {3}},
        {"box: a hidden default stays silent", Box, false, Form::WhileHidden::Silent, true, {}},
        {"box: a hidden default set to answer", Box, false, Form::WhileHidden::Answers, true, {3}},
        {"box: a disabled default", Box, true, Form::WhileHidden::Silent, false, {}},
        {"another button: that button", Button1, true, Form::WhileHidden::Silent, true, {1}},
        {"another button with the default hidden", Button1, false, Form::WhileHidden::Answers, true, {1}},
        {"the default itself: once", Button3, true, Form::WhileHidden::Silent, true, {3}},
        {"an option button only chooses: the default", Option, true, Form::WhileHidden::Silent, true, {3}},
        {"a tool button: that button", Tool, true, Form::WhileHidden::Silent, true, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ButtonsForm form;
        auto* option = new QRadioButton(QStringLiteral("O"), form.Client());
        auto* tool = new QToolButton(form.Client());
        form.Tabs().Add(option);
        form.Tabs().Add(tool);
        QObject::connect(tool, &QToolButton::clicked, &form, [&form] { form.pressed.push_back(5); });
        form.buttons[2]->setVisible(c.defaultShown);
        form.buttons[2]->setEnabled(c.defaultEnabled);
        form.SetDefaultButton(form.buttons[2], c.whileHidden);
        form.show();
        // The row's enum picks the widget. The casts give the conditional operator one common
        // type.
        QWidget* focus = c.focus == Box       ? static_cast<QWidget*>(form.box)
                         : c.focus == Button1 ? form.buttons[0]
                         : c.focus == Button3 ? form.buttons[2]
                         : c.focus == Option  ? static_cast<QWidget*>(option)
                                              : tool;
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_EQ(form.pressed, c.pressed);
        // Return and keypad Enter must give the same result. pressed is cleared between them so
        // that each key is judged on its own.
        form.pressed.clear();
        QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(form.pressed, c.pressed) << "keypad Enter";
    }
}

TEST(DefaultButton, MakingAnotherTheDefaultTakesTheRoleAndDisabledDoesNothing)
{
    ButtonsForm form;
    form.SetDefaultButton(form.buttons[0]);
    form.SetDefaultButton(form.buttons[1]);
    EXPECT_FALSE(form.buttons[0]->isDefault());
    EXPECT_TRUE(form.buttons[1]->isDefault());
    // The first press goes to the second button. Once that button is disabled, the second press
    // does nothing, so pressed holds only 2.
    form.PressEnter();
    form.buttons[1]->setEnabled(false);
    form.PressEnter();
    EXPECT_EQ(form.pressed, (std::vector<int>{2}));
    // Passing nullptr clears the role.
    form.SetDefaultButton(nullptr);
    EXPECT_EQ(form.DefaultButton(), nullptr);
}

TEST(DefaultButton, EscapePressesTheCancelButton)
{
    ButtonsForm form;
    form.SetCancelButton(form.buttons[3]);
    form.show();
    // Escape in the box presses the cancel button, which records 4.
    QTest::keyClick(form.box, Qt::Key_Escape);
    EXPECT_EQ(form.pressed, (std::vector<int>{4}));
}

TEST(TabOrder, TabIndexMovesOneControlAndKeepsTheOthersInOrder)
{
    ButtonsForm form;
    auto& tabs = form.Tabs();
    // Moving the fourth button to index 0 shifts the rest down in their old order. Moving it on to
    // 2 gives B0, B1, B3, B2, box, so B0 is back at index 0.
    tabs.SetTabIndex(form.buttons[3], 0);
    EXPECT_EQ(tabs.Order(), (std::vector<QWidget*>{form.buttons[3], form.buttons[0], form.buttons[1],
                                                   form.buttons[2], form.box}));
    tabs.SetTabIndex(form.buttons[3], 2);
    EXPECT_EQ(tabs.TabIndex(form.buttons[3]), 2);
    EXPECT_EQ(tabs.TabIndex(form.buttons[0]), 0);
    tabs.SetTabIndex(form.box, 99);  // past the end: last
    EXPECT_EQ(tabs.Order().back(), form.box);
}

TEST(TabOrder, TheTabKeySkipsControlsWithoutTabStop)
{
    ButtonsForm form;
    form.Tabs().SetTabStop(form.buttons[1], false);
    form.show();
    QApplication::setActiveWindow(&form);
    // Tab moves the focus only in the active window, so the test waits until the platform reports
    // the window active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.buttons[0]->setFocus();
    // From the first button, Tab skips the second, which is no tab stop, and lands on the third.
    // Four of the five controls remain stops.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.buttons[2]);
    EXPECT_EQ(form.Tabs().Stops().size(), 4u);
    // A click still gives it focus.
    QTest::mouseClick(form.buttons[1], Qt::LeftButton);
    // Leaving the tab order sets the focus policy to click focus, and going back restores strong
    // focus.
    EXPECT_EQ(form.buttons[1]->focusPolicy(), Qt::ClickFocus);
    form.Tabs().SetTabStop(form.buttons[1], true);
    EXPECT_EQ(form.buttons[1]->focusPolicy(), Qt::StrongFocus);
}

TEST(TextBox, TheLimitBindsTypingButNotTheProgramsWrites)
{
    TextBox box;
    box.SetTypedLimit(3);
    box.show();
    // With a limit of 3, only the first three typed digits go in.
    QTest::keyClicks(&box, "12345");
    EXPECT_EQ(box.text(), "123");
    // The program's write is not held to the limit, but keys that would lengthen the text further
    // are refused.
    box.setText("1001");
    EXPECT_EQ(box.text(), "1001");
    QTest::keyClick(&box, Qt::Key_5);  // still no typing past the limit
    EXPECT_EQ(box.text(), "1001");
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Backspace);  // but the learner may shorten it
    EXPECT_EQ(box.text(), "100");
}

namespace {

// Eighteen characters, much wider than the 60-pixel box below, so showing the whole value needs
// scrolling.
const QString kLongValue = QStringLiteral("-0.766666666666667");

// A shown box narrower than the value, so that QLineEdit has to scroll the text.
class NarrowBox : public ::testing::Test {
protected:
    NarrowBox()
    {
        box.setFixedWidth(60);
        box.show();
    }
    // The character at the box's left edge once it has painted itself (painting is where
    // QLineEdit scrolls to the caret): 0 when the text is seen from its first character.
    int FirstCharacterSeen()
    {
        // grab paints the box into a pixmap, which makes QLineEdit settle its scroll.
        // cursorPositionAt, at a point 5 pixels inside the left edge, then names the character
        // shown there.
        box.grab();
        return box.cursorPositionAt(QPoint(box.contentsRect().left() + 5, box.height() / 2));
    }
    TextBox box;
};

struct WriteCase {
    // A named path by which the program writes kLongValue into the box. The name labels the
    // instantiated test.
    const char* name;
    std::function<void(TextBox&)> steps;
};

// Lets gtest print a case by its name instead of by the bytes of its std::function.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

// Combines the fixture's shown narrow box with a WriteCase parameter.
class ProgramWrite : public NarrowBox, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(ProgramWrite, IsSeenFromItsFirstCharacter)
{
    // Whatever the path, the write must end with the caret at 0 and the text seen from its first
    // character.
    GetParam().steps(box);
    ASSERT_EQ(box.text(), kLongValue);
    EXPECT_EQ(box.cursorPosition(), 0);
    EXPECT_EQ(FirstCharacterSeen(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, ProgramWrite,
    ::testing::Values(
        WriteCase{"Write", [](TextBox& b) { b.setText(kLongValue); }},
        WriteCase{"WriteIntoTheFocusedBox",
                  [](TextBox& b) {
                      b.setFocus();
                      b.setText(kLongValue);
                  }},
        WriteCase{"WriteOverTheLearnersTyping",
                  [](TextBox& b) {
                      // Typing eighteen characters leaves the caret at the end with the text
                      // scrolled left, which the write must undo.
                      QTest::keyClicks(&b, "123456789012345678");
                      b.setText(kLongValue);
                  }},
        WriteCase{"SameTextAgainAfterTheLearnerWentToTheEnd",
                  [](TextBox& b) {
                      b.setText(kLongValue);
                      // End moves the caret to the end. Writing the same text again must still
                      // bring the caret back to 0.
                      QTest::keyClick(&b, Qt::Key_End);
                      b.setText(kLongValue);
                  }},
        WriteCase{"ThroughAQLineEditPointer",
                  [](TextBox& b) { static_cast<QLineEdit&>(b).setText(kLongValue); }},
        WriteCase{"AfterAChangeHandlerRewroteTheLearnersTyping",
                  [](TextBox& b) {
                      // textEdited fires only for the learner's edits, so this handler rewrites
                      // the box during the key press, before the program's own write.
                      QObject::connect(&b, &QLineEdit::textEdited, &b, [&b] { b.setText("7"); });
                      QTest::keyClick(&b, Qt::Key_7);
                      b.setText(kLongValue);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// A change handler that cuts the box to a whole number on every change, as the guessing
// game's lower bound does, writing through TextBox or through a QLineEdit pointer.
struct RewriteCase {
    // learner enters text in some way. shown is the text expected once the handler has cut each
    // fractional value to a whole number. throughQLineEdit picks which setText the handler calls.
    const char* name;
    bool throughQLineEdit;
    std::function<void(TextBox&)> learner;
    const char* shown;
};

void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.name; }

class RewriteWhileTyping : public NarrowBox, public ::testing::WithParamInterface<RewriteCase> {
protected:
    void SetUp() override
    {
        // On every change the text is parsed, and a fractional value is replaced by its floor with
        // no decimals. For example, typing "2.75": "2." parses as 2 and stays, "2.7" becomes "2",
        // and "5" then goes after the caret to give "25". A negative value goes down:
        // -76666666666666.7 becomes -76666666666667.
        QObject::connect(&box, &QLineEdit::textChanged, &box, [this](const QString& text) {
            bool ok = false;
            const double value = text.toDouble(&ok);
            // Returning on whole values stops the handler from reacting to its own write, which
            // fires textChanged again with a whole number. A text that does not parse, such as
            // "-", is also left alone.
            if (!ok || value == std::floor(value)) return;
            const QString whole = QString::number(std::floor(value), 'f', 0);
            if (GetParam().throughQLineEdit)
                static_cast<QLineEdit&>(box).setText(whole);
            else
                box.setText(whole);
        });
        // Focus is given so that typed keys and committed text reach the box.
        box.setFocus();
    }
};

void Commit(TextBox& box, const QString& text)
{
    // An input method event carrying only a commit string, delivered at once by sendEvent, as when
    // an input method finishes composing.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(&box, &commit);
}

TEST_P(RewriteWhileTyping, LeavesTheCaretAtTheEndForTheNextKey)
{
    GetParam().learner(box);
    // After the rewrites, the caret must sit at the end of each parameter's text, so the next key
    // goes after the last character.
    EXPECT_EQ(box.text(), GetParam().shown);
    EXPECT_EQ(box.cursorPosition(), box.text().size());
    // A write of the program's own, outside the learner's typing, is seen from its start again.
    box.setText(kLongValue);
    EXPECT_EQ(box.cursorPosition(), 0);
    EXPECT_EQ(FirstCharacterSeen(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, RewriteWhileTyping,
    ::testing::Values(
        RewriteCase{"Typed", false, [](TextBox& b) { QTest::keyClicks(&b, "2.75"); }, "25"},
        RewriteCase{"TypedLonger", false, [](TextBox& b) { QTest::keyClicks(&b, "12.345"); }, "1245"},
        RewriteCase{"TypedWithAPointerWrite", true, [](TextBox& b) { QTest::keyClicks(&b, "12.345"); }, "1245"},
        RewriteCase{"TypedPastTheBoxsWidth", false,
                    [](TextBox& b) { QTest::keyClicks(&b, "-76666666666666.7"); }, "-76666666666667"},
        RewriteCase{"Pasted", false,
                    [](TextBox& b) {
                        // The pasted "2.7" is rewritten to "2", and the 5 typed next lands after
                        // it.
                        QGuiApplication::clipboard()->setText("2.7");
                        b.PasteWithinLimit();
                        QTest::keyClick(&b, Qt::Key_5);
                    },
                    "25"},
        RewriteCase{"ComposedByAnInputMethod", true,
                    [](TextBox& b) {
                        // Committed pieces act like typing: "2.7" is cut to "2", and "5" then
                        // follows.
                        Commit(b, "2.7");
                        Commit(b, "5");
                    },
                    "25"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NarrowBox, TheLearnersTypingShowsAroundTheCaretAsUsual)
{
    // Typed text keeps the caret at the end and scrolls to it, unlike a program write.
    QTest::keyClicks(&box, kLongValue);
    EXPECT_EQ(box.cursorPosition(), kLongValue.size());
    EXPECT_GT(FirstCharacterSeen(), 0);  // the end, where the caret is

    // Going to the end of a written value to read it, and undoing an edit there.
    box.setText(kLongValue);
    QTest::keyClick(&box, Qt::Key_End);
    EXPECT_EQ(box.cursorPosition(), kLongValue.size());
    EXPECT_GT(FirstCharacterSeen(), 0);
    // A typed 9 undone with Ctrl+Z restores the value and leaves the caret where the edit was.
    QTest::keyClick(&box, Qt::Key_9);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), kLongValue);
    EXPECT_EQ(box.cursorPosition(), kLongValue.size());

    // A click puts the caret where the learner clicked.
    box.setText(kLongValue);
    // The click is 8 pixels inside the right edge, so the caret lands near the end instead of at
    // 0.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 8, box.height() / 2));
    EXPECT_GT(box.cursorPosition(), 0);
}

}  // namespace

TEST(TextBox, ChangeHandlersRunAtOnceOnProgramWrites)
{
    TextBox box;
    QStringList seen;
    // The handler runs within setText, before the next statement, so its entry comes before
    // "after".
    QObject::connect(&box, &QLineEdit::textChanged, [&](const QString& t) { seen << t; });
    box.setText("？");
    seen << "after";
    EXPECT_EQ(seen, (QStringList{"？", "after"}));
}

namespace {
// Variables kept outside any form, so they outlive each instance.
struct Vars {
    int loads = 0;
    int counter = 0;
};
struct CountingForm : Form {
    // Counts each construction in loads. The timer's 100000 ms interval keeps it running without
    // firing during the test, and the button carries its design-time caption.
    explicit CountingForm(Vars& v) : vars(v)
    {
        ++vars.loads;
        timer = new QTimer(this);
        timer->start(100000);
        label = new QPushButton("design", Client());
        label->setObjectName("Command1");
    }
    Vars& vars;
    QTimer* timer;
    QPushButton* label;
};
}  // namespace

TEST(FormSlot, ClosingDiscardsTheControlsWhileTheVariablesLiveOn)
{
    Vars vars;
    // The factory builds a fresh CountingForm each time the slot loads one, and Show loads one
    // when none is loaded.
    FormSlot<CountingForm> slot([&] { return new CountingForm(vars); });
    EXPECT_FALSE(slot.IsLoaded());
    slot.Show();
    CountingForm* first = slot.Existing();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(slot.Instance(), first);  // one instance while loaded
    first->label->setText("changed");
    vars.counter = 7;
    QTimer* timer = first->timer;
    // Closing unloads the form: the slot reports it gone and its timer stopped, while vars is
    // untouched.
    first->close();
    EXPECT_FALSE(timer->isActive());  // timers stop with the window
    EXPECT_FALSE(slot.IsLoaded());
    slot.Show();
    CountingForm* second = slot.Existing();
    ASSERT_NE(second, nullptr);
    // The second instance starts from the design caption, while counter keeps 7 and loads counts
    // both constructions.
    EXPECT_EQ(second->label->text(), "design");
    EXPECT_EQ(vars.counter, 7);
    EXPECT_EQ(vars.loads, 2);
}

TEST(StatusBar, DateAndTimePanelsShowTheClock)
{
    Form form;
    QStatusBar* bar = form.AddDateTimeStatusBar();
    EXPECT_EQ(bar->objectName(), "sbStatusBar");
    const QDateTime when(QDate(2026, 3, 7), QTime(9, 5));
    // The month and day show without leading zeros, as does the hour in the time text, while the
    // minute keeps two digits, so minute 5 shows as 05.
    EXPECT_EQ(StatusDateText(when), "2026/3/7");
    EXPECT_EQ(StatusTimeText(when), "9:05");
    // findChild searches the whole tree under the bar, so it finds the date panel and the running
    // clock timer by name.
    auto* date = bar->findChild<QWidget*>("sbDate");
    ASSERT_NE(date, nullptr);
    auto* clock = bar->findChild<QTimer*>("sbClock");
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->isActive());
}

TEST(PrintSurface, PrintsColouredLinesAndClearsThemAsAWhole)
{
    PrintSurface surface;
    // Each Print records the current fore colour with its text, so the two lines keep red and
    // blue. Cls then empties the list.
    surface.SetForeColor(Qt::red);
    surface.Print(" 1 ");
    surface.SetForeColor(Qt::blue);
    surface.Print(" 2 ");
    ASSERT_EQ(surface.Lines().size(), 2u);
    EXPECT_EQ(surface.Lines()[0].color, QColor(Qt::red));
    EXPECT_EQ(surface.Lines()[1].text, " 2 ");
    surface.Cls();
    EXPECT_TRUE(surface.Lines().empty());
}

namespace {

QAccessibleTextInterface* TextOf(QWidget* widget)
{
    // Null when the widget has no accessible interface or that interface has no text part.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->textInterface() : nullptr;
}

// Each line as a screen reader asks for it: the line at an offset within it.
QStringList LinesRead(QAccessibleTextInterface* text)
{
    // Starting at offset 0, each call returns the line containing the offset and where that line
    // ends, and the next offset is that end. The trailing newline is stripped, so an empty printed
    // line reads as "". The loop stops if end does not move forward, since the same line would
    // otherwise repeat.
    QStringList lines;
    int offset = 0;
    while (offset < text->characterCount()) {
        int start = 0, end = 0;
        lines << text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).remove('\n');
        if (end <= offset) break;
        offset = end;
    }
    return lines;
}

}  // namespace

TEST(PrintSurface, AScreenReaderReadsThePrintedLinesAsReadOnlyText)
{
    PrintSurface surface;
    surface.setAccessibleName("表");
    const QStringList printed{" 1 / 2 = 0.5 ", "", " 2 的平方= 4 "};
    for (const QString& line : printed) surface.Print(line);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&surface);
    ASSERT_NE(iface, nullptr);
    // The printed lines are exposed as read-only, multi-line editable text joined by newlines,
    // with no selection. The accessible name stays what was set.
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_TRUE(iface->state().multiLine);
    EXPECT_EQ(iface->text(QAccessible::Name), "表") << "the lines are the text, not the name";
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), printed.join('\n'));
    EXPECT_EQ(LinesRead(text), printed);
    EXPECT_EQ(text->selectionCount(), 0);
    surface.Cls();
    // After Cls, the text interface reports no characters.
    EXPECT_EQ(text->characterCount(), 0);
}

TEST(PrintSurface, EachCharacterIsFoundWhereItIsPainted)
{
    PrintSurface surface;
    surface.resize(300, 100);
    surface.show();
    surface.Print("ab");
    surface.Print("cde");
    QAccessibleTextInterface* text = TextOf(&surface);
    ASSERT_NE(text, nullptr);
    // Offsets 0 and 1 are "a" and "b", 2 is the newline between the lines, and 3 and 5 are "c" and
    // "e". The centre of each character's rectangle must map back to that character's offset.
    for (int offset : {0, 1, 3, 5}) {
        const QRect rect = text->characterRect(offset);
        ASSERT_FALSE(rect.isEmpty()) << offset;
        EXPECT_EQ(text->offsetAtPoint(rect.center()), offset) << offset;
    }
    EXPECT_GT(text->characterRect(3).top(), text->characterRect(0).top()) << "the second line lies lower";
    // A point near the bottom right, outside any printed character, maps to -1. The interface
    // works in screen coordinates, hence mapToGlobal.
    EXPECT_EQ(text->offsetAtPoint(surface.mapToGlobal(QPoint(250, 90))), -1);
}

// A line wider than the surface goes on below, broken after a blank where one is in reach
// and anywhere in a run without one; every row ends within the surface, one font height
// below the last, and each character is still found where it is painted.
TEST(PrintSurface, ALineWiderThanTheSurfaceGoesOnBelow)
{
    PrintSurface surface;
    surface.resize(160, 300);
    surface.show();
    const QStringList printed{" e^-123456789012345 =0  e^--123456789012345 =4.46E+53 ", "-1234567890123456789012345",
                              " 1 "};
    for (const QString& line : printed) surface.Print(line);
    // Rows are measured with the font of the first printed line.
    const QFontMetrics metrics(surface.Lines().front().font, &surface);
    // Longer than twice the width, so at least one line breaks into three or more rows.
    ASSERT_GT(surface.LongestLineWidth(), 2 * surface.width());

    // DrawnTexts gives each text run the surface painted, with its baseline.
    const std::vector<suite::testing::DrawnText> rows = suite::testing::DrawnTexts(&surface);
    ASSERT_GT(rows.size(), printed.size());
    QString joined;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].text.toStdString());
        EXPECT_EQ(rows[i].baseline.x(), 0);
        EXPECT_LE(metrics.horizontalAdvance(rows[i].text), surface.width());
        // Consecutive baselines are at least one font height apart, so rows do not overlap.
        if (i > 0) EXPECT_GE(rows[i].baseline.y() - rows[i - 1].baseline.y(), metrics.height());
        joined += rows[i].text;
    }
    // Joining the rows gives back the printed lines without their separators, so breaking neither
    // drops nor adds a character, blanks included.
    EXPECT_EQ(joined, printed.join(QString()));
    EXPECT_TRUE(rows[0].text.endsWith(QLatin1Char(' '))) << "broken after a blank";
    // The reported height is exactly the row count times the font height.
    EXPECT_EQ(surface.PrintedHeight(), int(rows.size()) * metrics.height());

    QAccessibleTextInterface* text = TextOf(&surface);
    ASSERT_NE(text, nullptr);
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        // Line separators have no painted place, so they are skipped.
        if (text->text(offset, offset + 1) == "\n") continue;
        const QRect rect = surface.CharacterRect(offset);
        EXPECT_LE(rect.right(), surface.width()) << offset;
        EXPECT_EQ(surface.OffsetAt(rect.center()), offset) << offset;
    }
}

TEST(PrintSurface, AReprintIsAnnouncedOnceAfterTheHandler)
{
    PrintSurface surface;
    QSignalSpy announced(&surface, &PrintSurface::linesAnnounced);
    // Clears the surface and prints seventeen rows, as a handler redrawing a table would.
    auto reprint = [&surface](const QString& text) {
        surface.Cls();
        for (int i = 0; i < 17; ++i) surface.Print(text);
    };
    reprint("x = 1");
    EXPECT_EQ(announced.count(), 0) << "nothing while the handler still prints";
    // The announcement is a queued call, and delivering the posted MetaCall events runs it.
    QCoreApplication::sendPostedEvents(&surface, QEvent::MetaCall);
    ASSERT_EQ(announced.count(), 1);
    const QString first = surface.Text();
    // The signal carries the text before and after the reprint. The first time, the text before is
    // an empty string.
    EXPECT_EQ(announced.takeFirst(), (QVariantList{QString(), first}));

    reprint("x = 2");
    QCoreApplication::sendPostedEvents(&surface, QEvent::MetaCall);
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.takeFirst(), (QVariantList{first, surface.Text()}));

    reprint("x = 2");  // the same table again: nothing new to hear
    QCoreApplication::sendPostedEvents(&surface, QEvent::MetaCall);
    EXPECT_EQ(announced.count(), 0);
    EXPECT_TRUE(surface.accessibleName().isEmpty()) << "no name changes either";
}

TEST(PrintSurface, TheLongestLineIsMeasuredInItsOwnFont)
{
    PrintSurface surface;
    QFont small = surface.font(), large = surface.font();
    small.setPointSize(8);
    large.setPointSize(24);
    surface.SetPrintFont(large);
    surface.Print("wide");
    surface.SetPrintFont(small);
    surface.Print("a longer line in a small font");
    // Each line is measured in the font it was printed in, so the longest is the larger of the two
    // measurements, not simply the longer string in one font.
    const int expected = std::max(QFontMetrics(large, &surface).horizontalAdvance("wide"),
                                  QFontMetrics(small, &surface).horizontalAdvance("a longer line in a small font"));
    EXPECT_EQ(surface.LongestLineWidth(), expected);
    surface.Cls();
    // Cls resets the measurement to 0.
    EXPECT_EQ(surface.LongestLineWidth(), 0);
}

TEST(TextBox, PasteIsCutToTheRoomLeft)
{
    TextBox box;
    box.SetTypedLimit(3);
    box.setText("1");
    // end(false) puts the caret after "1" without selecting, so the paste goes at the end.
    box.end(false);
    QGuiApplication::clipboard()->setText("2345");
    // Only two characters fit under the limit of 3, so "23" of "2345" goes in.
    box.PasteWithinLimit();
    EXPECT_EQ(box.text(), "123");
}

TEST(Form, WithoutAControlBoxOnlyTheProgramCloses)
{
    Vars vars;
    FormSlot<CountingForm> slot([&] {
        auto* f = new CountingForm(vars);
        f->SetNoControlBox();
        return f;
    });
    slot.Show();
    QCloseEvent fromWindowManager;
    // A spontaneous close event acts as the window manager's close button, which a form without a
    // control box refuses. close() from the program still unloads the form.
    QSpontaneKeyEvent::setSpontaneous(&fromWindowManager);
    qApp->notify(slot.Existing(), &fromWindowManager);  // notify keeps the event spontaneous
    EXPECT_TRUE(slot.IsLoaded());
    slot.Existing()->close();
    EXPECT_FALSE(slot.IsLoaded());
}

TEST(Form, TitleBarSettingsCombineInAnyOrder)
{
    Form a, b, c;
    a.SetNoMinimize();
    a.SetNoMaximize();
    b.SetNoMaximize();
    b.SetNoMinimize();
    // Either call order leaves the minimize and maximize buttons off and the close button on.
    for (Form* f : {&a, &b}) {
        EXPECT_FALSE(f->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(f->windowFlags() & Qt::WindowCloseButtonHint);
    }
    c.SetNoControlBox();
    c.SetNoMaximize();
    // Without a control box, the close, system-menu and minimize hints are off after the later
    // SetNoMaximize as well, and the title hint remains.
    EXPECT_FALSE(c.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                                    Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(c.windowFlags() & Qt::WindowTitleHint);
}

TEST(TextBox, MenuShortcutsWinOverTheBoxsEditingKeys)
{
    Form form;
    QMenu* menu = form.menuBar()->addMenu("控制器(&C)");
    QAction* back = menu->addAction("返回(&X)");
    // Ctrl+X is also QLineEdit's cut key. With the text selected, the menu action must fire once
    // and the box must keep its text.
    back->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    int triggered = 0;
    QObject::connect(back, &QAction::triggered, [&] { ++triggered; });
    auto* box = new TextBox(form.Client());
    form.show();
    QApplication::setActiveWindow(&form);
    // Shortcuts reach the menu only in the active window, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    box->setFocus();
    box->setText("12");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(box->text(), "12");  // not cut
}

TEST(Form, OpensWithTheFocusOnTheFirstUsableTabStop)
{
    ButtonsForm form;
    form.Tabs().SetTabStop(form.buttons[0], false);
    form.buttons[1]->setEnabled(false);
    form.buttons[2]->hide();
    form.show();
    // The first button is no tab stop, the second is disabled and the third is hidden, so the
    // focus opens on the fourth.
    EXPECT_EQ(form.focusWidget(), form.buttons[3]);
}

TEST(Form, KeepsItsTitleAsItsNameWhenMinimised)
{
    Form form;
    form.setWindowTitle(QStringLiteral("加法"));
    form.show();
    form.showMinimized();
    ASSERT_TRUE(form.isMinimized());
    // A paused drill changes its title while it lies in the task bar.
    form.setWindowTitle(QStringLiteral("加法（暂停）"));
    EXPECT_EQ(suite::testing::SpokenName(&form), QStringLiteral("加法（暂停）"));
    form.showNormal();
    EXPECT_EQ(suite::testing::SpokenName(&form), QStringLiteral("加法（暂停）"));
}

TEST(PlaceRow, ACaptionNamesTheBoxAfterItUnlessTheBoxHasItsOwnName)
{
    Form form;
    TextBox* first = nullptr;
    TextBox* second = nullptr;
    TextBox* third = nullptr;
    // Each item gives a caption or a box name with a width, an optional pointer to receive the
    // box, and an optional name of the box's own.
    PlaceRow(form, 0, 0, 300,
             {{QStringLiteral("首项"), 600},
              {QStringLiteral("Text1"), 900, &first},
              {QStringLiteral("（"), 300},
              {QStringLiteral("Text2"), 900, &second, QStringLiteral("点P的x0")},
              {QStringLiteral("Text3"), 900, &third}});
    // The caption before the first box names it. The second box's own name wins over the caption
    // before it.
    EXPECT_EQ(suite::testing::SpokenName(first), QStringLiteral("首项"));
    EXPECT_EQ(suite::testing::SpokenName(second), QStringLiteral("点P的x0"));
    // Nothing stands before the third box but another box: it has no name, and the test kit
    // says so.
    EXPECT_EQ(suite::testing::UnnamedFocusableControls(&form), QStringList{QStringLiteral("Text3")});
    // Only the boxes enter the tab order, in row order.
    EXPECT_EQ(form.Tabs().Order(), (std::vector<QWidget*>{first, second, third}));
}

// Dark pixels along the row `y` of a button's face as the style paints it.
int DarkPixelsOnRow(bool focused, int y)
{
    // The button only supplies the size and the widget passed to the style. The face itself is
    // drawn from the option into a white image.
    QPushButton button(QStringLiteral("Saltreve"));
    button.resize(200, 33);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text.clear();  // the caption's own dark pixels are not the mark
    option.palette.setColor(QPalette::Button, QColor(0xC0, 0xFF, 0xC0));
    option.palette.setColor(QPalette::ButtonText, Qt::black);
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    // The focus state is the only difference between the two calls.
    if (focused) option.state |= QStyle::State_HasFocus;
    QImage image(button.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QApplication::style()->drawControl(QStyle::CE_PushButton, &option, &painter, &button);
    painter.end();
    // Counts the pixels along row y whose grey value is under 64.
    int dark = 0;
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 64) ++dark;
    return dark;
}

TEST(FocusMark, TheFocusedButtonIsFramedInItsTextColourOnAnyFace)
{
    // The learner finds the focus on a light-green face at a glance.
    EXPECT_EQ(DarkPixelsOnRow(false, 4), 0);
    // Row 4 lies near the top of the 33-pixel face. Unfocused, it has no dark pixels; focused, the
    // frame puts more than 40 there.
    EXPECT_GT(DarkPixelsOnRow(true, 4), 40);
}
