/*
 * The number-guessing game: the learner types a range and picks a level, Start draws a secret
 * whole number in that range and starts a one-second countdown, and each Continue press narrows
 * the shown bounds until a win or time runs out. Game state lives in the NumberguessVars held by
 * reference as v_, not in the controls. The usual order is range boxes, then level option, then
 * Start, then guesses, then Win or TimeUp. Win and TimeUp stop the timer and turn the menu back
 * on, and New returns the form to its design state. Message boxes are counted so that a close
 * asked for while one is open waits until it is dismissed.
 */
#include "tools/numberguess.h"

#include "common/announcer.h"
#include "common/colour.h"
#include "common/optionbutton.h"
#include "common/fonts.h"
#include "common/numbers.h"
#include "common/placement.h"
#include "common/random.h"
#include "common/rounding.h"
#include "common/textlines.h"
#include "common/spokenname.h"
#include "common/twips.h"
#include "tools/guessrules.h"
#include "tools/numberguesstexts.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace suite::tools {

using namespace guesstexts;

namespace {

const QString kFace = QStringLiteral("宋体");
constexpr int kRowHeight = 360;

// The text colour is a raw BGR value, while the background is an already built QColor.
void Paint(QWidget* w, std::uint32_t text, const QColor& back) { SetColors(w, BgrColor(text), back); }

QColor ButtonFace() { return SystemColor(SystemColour::ButtonFace); }

// Setting the text fires textChanged, so writing to Text8 or Text9 runs their change handlers
// again.
void Write(TextBox* box, double value) { box->setText(NumberText(value)); }

// The countdown is held as a 16-bit count, so a number typed into its box past that range
// reads as the nearest end of it at a win as at a tick, never as an infinity.
double SecondsLeft(const QString& text)
{
    using Held = std::numeric_limits<std::int16_t>;
    // For example, a box showing 99999 reads as 32767, and -99999 reads as -32768.
    return std::clamp(ReadNumber(text), double(Held::min()), double(Held::max()));
}

}  // namespace

// vars is bound by reference, so every change the game makes goes to the caller's NumberguessVars
// object.
NumberguessForm::NumberguessForm(Platform& platform, NumberguessVars& vars,
                                 std::function<void()> showTools, QWidget* parent)
    : Form(parent), platform_(platform), v_(vars), showTools_(std::move(showTools))
{
    setObjectName(QStringLiteral("numberguess"));
    setWindowTitle(kCaption);
    BuildControls();
    BuildMenu();
    AddDateTimeStatusBar();
    SetClientSizeTwips(7200, 5280);
    CenterOnScreen();
}

void NumberguessForm::BuildControls()
{
    QWidget* c = Client();
    // Every caption is one kRowHeight row in 10.5-point kFace, left aligned unless an alignment is
    // given.
    auto label = [c](const QString& text, int left, int top, int width,
                     Qt::Alignment align = Qt::AlignVCenter | Qt::AlignLeft) {
        QLabel* l = PlaceLabel(c, text, left, top, width, kRowHeight);
        l->setFont(NamedFont(kFace, 10.5));
        l->setAlignment(align);
        return l;
    };
    // The caption passed in becomes the box's buddy, which ties the label to the box it names.
    auto box = [c](const QString& name, QLabel* caption, int left, int top, int width) {
        auto* t = new TextBox(c);
        t->setObjectName(name);
        t->setGeometry(TwipsRect(left, top, width, kRowHeight));
        t->setFont(NamedFont(kFace, 12));
        t->setAlignment(Qt::AlignCenter);
        caption->setBuddy(t);
        return t;
    };
    const Qt::Alignment centred = Qt::AlignCenter;

    // Only these two range boxes stay enabled at design; every other box waits for Start.
    Text8 = box(QStringLiteral("Text8"), label(kRangeCaption, 360, 240, 2040), 2400, 240, 1560);
    Text9 = box(QStringLiteral("Text9"), label(kRangeTo, 3960, 240, 420, centred), 4380, 240, 1560);
    for (TextBox* t : {Text8, Text9}) Paint(t, kBlack, BgrColor(kWhite));

    label(kChooseLevel, 360, 780, 1440);
    auto option = [c](const QString& name, const QString& caption, int left) {
        auto* o = new QRadioButton(caption, c);
        o->setObjectName(name);
        o->setGeometry(TwipsRect(left, 780, 1620, kRowHeight));
        o->setFont(NamedFont(kFace, 10.5));
        return o;
    };
    Option1 = option(QStringLiteral("Option1"), kLevel1, 1800);
    Option2 = option(QStringLiteral("Option2"), kLevel2, 3480);
    Option3 = option(QStringLiteral("Option3"), kLevel3, 5160);

    // Text2 shows the time limit. Text1 holds the remaining seconds, which Timer1 reads back and
    // rewrites on each tick.
    Text2 = box(QStringLiteral("Text2"), label(kLimit, 360, 1320, 600), 960, 1320, 900);
    label(kSeconds, 1860, 1320, 360, centred);
    Label1_0 = label(kRemaining, 3600, 1320, 600);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    Text1 = box(QStringLiteral("Text1"), Label1_0, 4200, 1320, 900);
    Label1_1 = label(kSeconds, 5100, 1320, 360, centred);
    Label1_1->setObjectName(QStringLiteral("Label1_1"));

    // Text3 and Text4 show the current bounds, which each guess narrows.
    Text3 = box(QStringLiteral("Text3"), label(kBetween, 360, 1860, 360, centred), 720, 1860, 1560);
    Text4 = box(QStringLiteral("Text4"), label(kAnd, 2280, 1860, 420, centred), 2700, 1860, 1560);
    label(kBetweenEnd, 4260, 1860, 1200);

    // Text6 counts guesses. Text5 is the guess box, and Label2_2 above it changes its wording with
    // the phase of the game.
    Text6 = box(QStringLiteral("Text6"), label(kGuessNo, 360, 2400, 900), 1260, 2400, 600);
    label(kGuessNoEnd, 1860, 2400, 900);
    Label2_2 = label(QString(), 3600, 2400, 900);
    Label2_2->setObjectName(QStringLiteral("Label2_2"));
    Text5 = box(QStringLiteral("Text5"), Label2_2, 4500, 2400, 1560);
    SetGuessCaption(kEnterGuess, kGuessName);
    SetCountdownCaption(kRemaining);
    // Text5 and Text1 are left out here because their spoken names change with their captions,
    // through SetGuessCaption and SetCountdownCaption.
    const std::pair<TextBox*, QString> spoken[] = {{Text8, kRangeLowName},  {Text9, kRangeHighName},
                                                   {Text3, kLowBoundName},  {Text4, kHighBoundName},
                                                   {Text2, kLimitName},     {Text6, kGuessCountName}};
    for (const auto& [control, name] : spoken) SetSpokenName(control, name);

    for (TextBox* t : {Text8, Text9, Text5}) t->SetTypedLimit(9);
    for (TextBox* t : {Text2, Text1, Text6}) SetBackColor(t, SystemColor(SystemColour::MenuBar));
    for (TextBox* t : {Text3, Text4}) SetTextColor(t, BgrColor(kBlue));
    SetBackColor(Text5, ButtonFace());
    for (TextBox* t : {Text2, Text1, Text3, Text4, Text6, Text5}) t->setEnabled(false);

    auto button = [this](const QString& name, const QString& caption, int left) {
        QPushButton* b = PlaceButton(*this, name, caption, left, 2940, 1500, 495);
        b->setFont(NamedFont(kFace, 12, true));
        b->setEnabled(false);
        return b;
    };
    Command1 = button(QStringLiteral("Command1"), kStart, 1440);
    Command2 = button(QStringLiteral("Command2"), kContinue, 4200);
    SetDefaultButton(Command2);

    Text7 = new QPlainTextEdit(c);
    KeepLinesApart(Text7);
    Text7->setObjectName(QStringLiteral("Text7"));
    Text7->setGeometry(TwipsRect(360, 3600, 6480, 1440));
    Text7->setFont(NamedFont(kFace, 10.5));
    // A message area: the learner reads and selects it, and Tab leaves it.
    Text7->setReadOnly(true);
    Text7->setTabChangesFocus(true);
    Text7->setAccessibleName(kMessageName);
    Paint(Text7, kYellow, BgrColor(kBlack));
    SetMessage(kDesignMessage);

    // Design tab order; the game's own stops (the guess box and Continue) come in at Start.
    const std::initializer_list<QWidget*> order{Text8, Text9, Option1, Option2, Option3, Command1, Text5,
                                                Command2, Text2, Text1, Text3, Text4, Text6, Text7};
    // Tab indices follow the order of this list, starting at 0.
    int index = 0;
    for (QWidget* w : order) {
        Tabs().Add(w);
        Tabs().SetTabIndex(w, index++);
    }
    // Command1_Click turns these stops back on, and mnuFileNew_Click turns them off again.
    Tabs().SetTabStop(Text5, false);
    Tabs().SetTabStop(Command2, false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    OnOptionChosen(Option1, this, [this] { Option1_Click(); });
    OnOptionChosen(Option2, this, [this] { Option2_Click(); });
    OnOptionChosen(Option3, this, [this] { Option3_Click(); });
    connect(Text8, &QLineEdit::textChanged, this, &NumberguessForm::Text8_Change);
    connect(Text9, &QLineEdit::textChanged, this, &NumberguessForm::Text9_Change);
    connect(Command1, &QPushButton::clicked, this, &NumberguessForm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &NumberguessForm::Command2_Click);
    connect(Timer1, &QTimer::timeout, this, &NumberguessForm::Timer1_Timer);
}

void NumberguessForm::BuildMenu()
{
    QMenu* menu = menuBar()->addMenu(kMenuControl);
    menu->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    mnuFileNew = AddMenuItem(menu, QStringLiteral("mnuFileNew"), kMenuNew, QKeySequence(Qt::CTRL | Qt::Key_N));
    menu->addSeparator()->setObjectName(QStringLiteral("mnuFileBar1"));
    mnuFileExit = AddMenuItem(menu, QStringLiteral("mnuFileExit"), kMenuExit, QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(mnuFileNew, &QAction::triggered, this, &NumberguessForm::mnuFileNew_Click);
    connect(mnuFileExit, &QAction::triggered, this, &NumberguessForm::mnuFileExit_Click);
}

// Each level gives the message area its own colour and greeting.
void NumberguessForm::Option1_Click() { ChooseLevel(1, kYellow, kGreeting1); }
void NumberguessForm::Option2_Click() { ChooseLevel(2, kGreen, kGreeting2); }
void NumberguessForm::Option3_Click() { ChooseLevel(3, kRed, kGreeting3); }

void NumberguessForm::ChooseLevel(int level, std::uint32_t colour, const QString& greeting)
{
    // Only an option click sets difficultyLevel; Start reads it to pick the time rule.
    v_.difficultyLevel = level;
    SetTextColor(Text7, BgrColor(colour));
    SetMessage(greeting);
}

void NumberguessForm::Text8_Change()
{
    // A negative low bound turns Start off here, but only Text9_Change ever turns it back on.
    v_.lowBound = ReadNumber(Text8->text());
    if (v_.lowBound < 0) {
        SetMessage(kNegativeLow);
        Command1->setEnabled(false);
    }
    // A number past double range is no fraction to cut: the box keeps what was typed and
    // Start refuses the range, rather than the box showing an infinity.
    if (std::isfinite(v_.lowBound) && !IsWhole(v_.lowBound)) {
        // For example, 12.7 becomes 12, and the rerun finds 12 whole and stops.
        v_.lowBound = IntPart(v_.lowBound);
        Write(Text8, v_.lowBound);  // runs this handler again, now with a whole number
    }
}

void NumberguessForm::Text9_Change()
{
    v_.highBound = ReadNumber(Text9->text());
    if (v_.highBound < 0) {
        SetMessage(kNegativeHigh);
        Command1->setEnabled(false);
    }
    // Start is enabled once the high bound exceeds the low bound by more than 1; Start then
    // applies the stricter checks in RefusedRange. Fractions typed here are cut only when Start is
    // pressed.
    if (v_.lowBound < v_.highBound && v_.highBound - v_.lowBound > 1) {
        SetMessage(kGoodLuck);
        Command1->setEnabled(true);
    }
}

void NumberguessForm::Command1_Click()
{
    // These stay even when the range is refused below: the learner corrects it and starts.
    Tabs().SetTabStop(Text5, true);
    SetTextColor(Text7, BgrColor(kYellow));
    SetLevelButtonsEnabled(false);
    mnuFileNew->setEnabled(false);
    mnuFileExit->setEnabled(false);
    SetTextColor(Label2_2, BgrColor(kBlue));
    SetGuessCaption(kEnterGuess, kGuessName);
    Text2->setEnabled(true);
    Paint(Text1, kWhite, BgrColor(kBlack));

    // Both bounds are read again from the boxes, because the guesses of the previous game moved
    // v_.lowBound and v_.highBound.
    v_.lowBound = ReadNumber(Text8->text());
    v_.highBound = ReadNumber(Text9->text());
    if (RefusedRange()) return;
    if (!IsWhole(v_.highBound)) {
        v_.highBound = IntPart(v_.highBound);
        Write(Text9, v_.highBound);
    }
    SetMessage(kGoodStart);
    // For example, a range of 1 to 100 gives a width of 99.
    v_.rangeWidth = v_.highBound - v_.lowBound;
    // The bonus passed in comes from the previous game and is replaced by the rule's own, so it
    // carries over from game to game.
    const TimeRule rule = TimeRuleFor(v_.difficultyLevel, SizeClass(v_.rangeWidth), v_.timeBonus);
    v_.timeFactor = rule.factor;
    v_.timeBonus = rule.bonus;
    v_.timeLimit = TimeLimit(rule, v_.rangeWidth);
    Write(Text2, v_.timeLimit);

    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text3, Text4, Text5, Text6, Text7})
        w->setEnabled(true);
    Text2->setEnabled(false);
    for (TextBox* t : {Text8, Text9}) {
        SetBackColor(t, ButtonFace());
        t->setEnabled(false);
    }
    SetBackColor(Text5, BgrColor(kWhite));
    Paint(Text6, kWhite, BgrColor(kBlack));
    Command1->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Text8, Text9, Command1}) Tabs().SetTabStop(w, false);
    for (QWidget* w : std::initializer_list<QWidget*>{Text5, Command2}) Tabs().SetTabStop(w, true);

    Write(Text1, v_.timeLimit);
    v_.guessCount = 0;
    Write(Text6, v_.guessCount);
    platform_.random.ReseedFromClock();
    const double r = platform_.random.NextSingle();
    // For r in [0, 1), the sum lies in [low, high + 1), so its whole part runs from low to high.
    // For example, with 1 to 100 and r = 0.5, the sum is 1 + 100 × 0.5 = 51.
    v_.secretNumber = IntPart(v_.lowBound + (v_.rangeWidth + 1) * r);
    Write(Text3, v_.lowBound);
    Write(Text4, v_.highBound);
    Text5->clear();
    // QTimer::start on a timer that is already running restarts it; this guard leaves a running
    // timer alone.
    if (!Timer1->isActive()) Timer1->start();
    Command2->setEnabled(true);
    // Start has just gone grey; the learner types the first guess next.
    Text5->setFocus();
}

bool NumberguessForm::RefusedRange()
{
    if (v_.lowBound > v_.highBound) {
        SetMessage(kReversed);
        // These texts fire Text8_Change and Text9_Change, which read them as numbers.
        Text8->setText(kSmall);
        Text9->setText(kLarge);
        return true;
    }
    // Ranges that are too narrow are refused; for example, 5 to 7 has a width of 2.
    if (v_.highBound - v_.lowBound <= 2) {
        SetMessage(kTooNarrow);
        return true;
    }
    // Past these no size class fits the range, and its time limit would be left to chance.
    if (v_.lowBound < 0) {
        SetMessage(kNegativeLow);
        return true;
    }
    // Because the low bound has already been checked to be at least 0, capping the high bound also
    // caps the width at kWidestRange.
    if (v_.highBound > kWidestRange) {
        SetMessage(kTooWide);
        return true;
    }
    return false;
}

void NumberguessForm::Command2_Click()
{
    const double g = ReadNumber(Text5->text());
    v_.lastGuess = g;
    Paint(Text5, kBlack, BgrColor(kWhite));
    // Bounds are inclusive, so a guess equal to a bound counts as in range. An out-of-range guess
    // still counts but leaves the bounds as they were.
    if (g < v_.lowBound || g > v_.highBound) {
        SetTextColor(Text3, BgrColor(kRed));
        SetTextColor(Text4, BgrColor(kRed));
        Write(Text3, v_.lowBound);
        Write(Text4, v_.highBound);
        CountGuess();
        Text5->clear();
        SetMessage(kOutOfRange);
    } else if (g < v_.secretNumber) {
        // The guess becomes the new low bound. Later guesses are checked against it, so the
        // accepted range shrinks with each miss.
        v_.lowBound = g;
        SetTextColor(Text3, BgrColor(kBlue));
        SetTextColor(Text4, BgrColor(kBlack));
        Write(Text3, g);
        Write(Text4, v_.highBound);
        CountGuess();
        Text5->clear();
    } else if (g > v_.secretNumber) {
        v_.highBound = g;
        SetTextColor(Text4, BgrColor(kBlue));
        SetTextColor(Text3, BgrColor(kBlack));
        Write(Text3, v_.lowBound);
        Write(Text4, g);
        CountGuess();
        Text5->clear();
    } else {
        Win();
    }
    // This runs after a win too, when the distance is 0.
    v_.missDistance = IntPart(std::abs(v_.secretNumber - g));
    const QString hint = ClosenessHint(v_.missDistance, v_.rangeWidth);
    if (!hint.isEmpty()) SetMessage(hint);
    // After the hint, the bounds the guess left.
    if (Command2->isEnabled())
        Announce(Text3, kLowBoundName + QLatin1Char(' ') + Text3->text() + QStringLiteral("，") + kHighBoundName +
                            QLatin1Char(' ') + Text4->text());
}

void NumberguessForm::CountGuess()
{
    v_.guessCount += 1;
    Write(Text6, v_.guessCount);
}

// The winning guess is counted here directly rather than through CountGuess, and Text6 is
// repainted before it is written.
void NumberguessForm::Win()
{
    Timer1->stop();
    v_.guessCount += 1;
    v_.idealGuesses = Halvings(v_.rangeWidth);
    SetTextColor(Text7, BgrColor(kGreen));
    SetMessage(WinVerdict(v_.guessCount, v_.idealGuesses));
    Paint(Text6, kGreen, BgrColor(kBlack));
    Write(Text6, v_.guessCount);
    Paint(Text5, kRed, BgrColor(kBlack));
    Message(kWinMessage);
    SetTextColor(Label2_2, BgrColor(kRed));
    SetGuessCaption(QString(), kResultName);
    Command2->setEnabled(false);
    Command1->setEnabled(false);
    Paint(Text1, kGreen, BgrColor(kBlack));
    // The time used is the limit minus what is left. For example, a limit of 120 with 85 remaining
    // shows 35.
    Write(Text1, std::abs(SecondsLeft(Text1->text()) - v_.timeLimit));
    SetTextColor(Label1_0, BgrColor(kRed));
    SetTextColor(Label1_1, BgrColor(kRed));
    SetCountdownCaption(kUsed);
    Text5->setText(kWon);
    Text2->setEnabled(true);
    Paint(Text2, kGreen, BgrColor(kBlack));
    mnuFileNew->setEnabled(true);
    mnuFileExit->setEnabled(true);
    Tabs().SetTabStop(Text5, false);
}

void NumberguessForm::Timer1_Timer()
{
    // Text1's text is the only store for the countdown; each tick takes one from what it shows.
    // For example, "5" becomes 4.
    const int t = RoundToInt16(ReadNumber(Text1->text()) - 1);
    if (t <= 0) {
        TimeUp();
        return;
    }
    // The colour bands are above 60, 31 to 60, 11 to 30, and 10 or less; in the 11 to 30 band the
    // message colour is left as it was.
    if (t > 60) {
        SetTextColor(Text1, BgrColor(kWhite));
        SetTextColor(Text7, BgrColor(kWhite));
    } else if (t > 30) {
        SetTextColor(Text1, BgrColor(kWhite));
        SetTextColor(Text7, BgrColor(kYellow));
    } else if (t > 10) {
        SetTextColor(Text1, BgrColor(kGreen));
    } else {
        Paint(Text1, kRed, BgrColor(kGreen));
        SetTextColor(Text7, BgrColor(kRed));
        // Said once as it comes, not at every second.
        if (t <= 5 && Text7->toPlainText() != kHurry) SetMessage(kHurry);
    }
    Write(Text1, t);
}

void NumberguessForm::TimeUp()
{
    // Stopped before the message, so no tick runs behind it and no second box stacks up.
    Timer1->stop();
    Text1->setText(kEnd);
    Message(kTimeUpMessage);
    SetTextColor(Label2_2, BgrColor(kRed));
    SetGuessCaption(kAnswerCaption, kAnswerName);
    SetTextColor(Text7, BgrColor(kWhite));
    SetMessage(kGameOver);
    Command2->setEnabled(false);
    Paint(Text6, kBlack, ButtonFace());
    Write(Text6, v_.guessCount);
    Paint(Text5, kGreen, BgrColor(kBlack));
    // When time runs out, the guess box shows the secret number.
    Write(Text5, v_.secretNumber);
    Text1->setEnabled(false);
    Paint(Text1, kBlack, ButtonFace());
    mnuFileNew->setEnabled(true);
    mnuFileExit->setEnabled(true);
    Tabs().SetTabStop(Text5, false);
}

// Clearing Text8 and Text9 fires their change handlers with empty text. difficultyLevel and
// timeBonus in v_ are kept for the next game.
void NumberguessForm::mnuFileNew_Click()
{
    Text8->clear();
    Text9->clear();
    SetMessage(kGoodLuck);
    for (TextBox* t : {Text2, Text1, Text3, Text4, Text5, Text6}) t->clear();
    for (TextBox* t : {Text1, Text2, Text3, Text4, Text5, Text6}) t->setEnabled(false);
    Text7->setEnabled(true);
    Command2->setEnabled(false);
    Command1->setEnabled(false);
    for (TextBox* t : {Text8, Text9}) {
        SetBackColor(t, BgrColor(kWhite));
        t->setEnabled(true);
    }
    Paint(Text5, kBlack, ButtonFace());
    for (TextBox* t : {Text6, Text1, Text2}) SetBackColor(t, ButtonFace());
    SetTextColor(Text1, BgrColor(kBlack));
    SetTextColor(Label1_0, BgrColor(kBlack));
    SetTextColor(Label1_1, BgrColor(kBlack));
    SetCountdownCaption(kRemaining);
    Label1_1->setText(kSeconds);
    // This restores the design tab stops that Start changed.
    for (QWidget* w : std::initializer_list<QWidget*>{Text8, Text9, Command1}) Tabs().SetTabStop(w, true);
    for (QWidget* w : std::initializer_list<QWidget*>{Text5, Command2}) Tabs().SetTabStop(w, false);
    Timer1->stop();
    SetLevelButtonsEnabled(true);
    Text8->setFocus();
}

// showTools_ runs right after close(), even if closeEvent held the close back.
void NumberguessForm::mnuFileExit_Click()
{
    close();
    showTools_();
}

// The close is ignored while any message box is open. Message then closes the window once the last
// box returns.
void NumberguessForm::closeEvent(QCloseEvent* event)
{
    // Going now would pull the window from under the handler that opened the box.
    if (openMessages_ > 0) {
        closeWaiting_ = true;
        event->ignore();
        return;
    }
    Form::closeEvent(event);
}

// The count stays raised while MessageBox runs, so a close asked for during that time is only
// marked, and it is carried out once the count returns to 0.
void NumberguessForm::Message(const QString& text)
{
    ++openMessages_;
    platform_.dialogs.MessageBox(this, text, MsgButtons::Ok, MsgIcon::None);
    --openMessages_;
    if (openMessages_ == 0 && closeWaiting_) {
        closeWaiting_ = false;
        close();
    }
}

// The visible caption and the spoken name of the guess box change together, so sight and screen
// reader stay in step.
void NumberguessForm::SetGuessCaption(const QString& caption, const QString& spoken)
{
    Label2_2->setText(caption);
    SetSpokenName(Text5, spoken);
}

// The spoken name joins the caption with the seconds wording, such as remaining or used.
void NumberguessForm::SetCountdownCaption(const QString& caption)
{
    Label1_0->setText(caption);
    SetSpokenName(Text1, caption + kSecondsName);
}

// During a game the level options are both greyed and left out of the tab order, so the level
// cannot change mid-game.
void NumberguessForm::SetLevelButtonsEnabled(bool on)
{
    for (QRadioButton* o : {Option1, Option2, Option3}) {
        o->setEnabled(on);
        Tabs().SetTabStop(o, on);
    }
}

// Each message is shown in Text7 and also announced to assistive tools.
void NumberguessForm::SetMessage(const QString& text)
{
    Text7->setPlainText(text);
    Announce(Text7, text);
}

}  // namespace suite::tools
