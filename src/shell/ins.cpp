/*
 * Builds the instructions window: a title, wrapped text fitted to its box, two credit lines, a
 * clickable grey hint line and a start button that is hidden at first. Form_Load starts Timer1 at
 * the end of the constructor, so the wait counts from construction, not from showing. A timeout or
 * a click on the hint runs Timer1_Timer, which reveals the button over the hint line. Pressing the
 * button hides the window and calls makeMainVisible_. ClickLabel turns a mouse release or a space
 * press into one clicked signal.
 */
#include "shell/ins.h"

#include "common/announcer.h"
#include "common/colour.h"
#include "common/fonts.h"
#include "common/twips.h"
#include "shell/fittext.h"
#include "shell/pictures.h"
#include "shell/shelltexts.h"
#include "shell/wrapbutton.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTimer>

namespace suite::shell {

namespace {
// SUITE_VERSION is joined to the literal at compile time, so it must expand to a string literal.
constexpr char kCreditVersion[] = "Brenvale 版本 " SUITE_VERSION;
constexpr char kCreditFeedback[] = "意见与建议：请提交到本项目的问题跟踪系统";

QString StartCaption()
{
    // The run of blanks pushes the last phrase onto the button's last line.
    return QString(4, QLatin1Char(' ')) + QString::fromUtf8(text::kInsStartSaying) +
           QString(43, QLatin1Char(' ')) + QString::fromUtf8(text::kInsStartGo);
}
}  // namespace

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // A QLabel takes no focus by default; StrongFocus puts it in the tab order and lets it receive
    // the space key.
    setFocusPolicy(Qt::StrongFocus);
}

void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    // Ignoring auto-repeat makes a held space bar emit once; every other key goes on to QLabel.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    // A label draws no focus mark of its own; the keyboard learner must see where they are.
    QStylePainter painter(this);
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    // Some styles draw the focus frame only after keyboard navigation, and this flag makes them
    // draw it.
    mark.state |= QStyle::State_KeyboardFocusChange;
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, mark);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A release outside the label emits nothing, so dragging off it cancels the click as on a
    // button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

InsForm::InsForm(std::function<void()> makeMainVisible)
    : makeMainVisible_(std::move(makeMainVisible))
{
    setObjectName(QStringLiteral("ins"));
    setWindowTitle(QString::fromUtf8(text::kInsCaption));
    setWindowIcon(BrenvaleIcon());
    SetNoControlBox();
    SetClientSizeTwips(4200, 4560);
    SetBackColor(Client(), SystemColor(SystemColour::WindowBackground));
    Client()->setAutoFillBackground(true);
    const QString songti = QString::fromUtf8(text::kFaceSongti);

    Label1 = new QLabel(QString::fromUtf8(text::kInsWelcome), Client());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(NamedFont(QString::fromUtf8(text::kFaceXinwei), 15, true));
    SetTextColor(Label1, BgrColor(0x0000FF));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(TwipsRect(240, 60, 3735, 360));

    Label2 = new QLabel(QString::fromUtf8(text::kInsText), Client());
    Label2->setObjectName(QStringLiteral("Label2"));
    SetTextColor(Label2, Qt::black);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setGeometry(TwipsRect(532, 480, 3135, 2535));
    // This has to come after setGeometry, because the fit reads the label's width and height.
    FitWrappedText(Label2, songti, 9, 7.5);

    auto* line = new QFrame(Client());
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(TwipsRect(240, 3030, 3735, 30));

    auto creditLabel = [&](const char* name, const char* caption, int top) {
        auto* label = new QLabel(QString::fromUtf8(caption), Client());
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(NamedFont(songti, 9));
        SetTextColor(label, Qt::black);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(TwipsRect(240, top, 3735, 240));
        return label;
    };
    Label3 = creditLabel("Label3", kCreditVersion, 3090);
    Label4 = creditLabel("Label4", kCreditFeedback, 3330);

    Label5 = new ClickLabel(QString::fromUtf8(text::kInsHint), Client());
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(NamedFont(songti, 9));
    SetTextColor(Label5, BgrColor(0x808080));
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setGeometry(TwipsRect(240, 3945, 3735, 240));

    // The button spans 3585 to 4560 twips down, over the hint line at 3945 to 4185, so once shown
    // it covers the hint.
    Command1 = new WrapButton(StartCaption(), Client());
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(NamedFont(songti, 9));
    Command1->setAutoDefault(false);
    Command1->setGeometry(TwipsRect(240, 3585, 3735, 975));
    Command1->setVisible(false);
    // Tab order is the hint line first, then the button.
    Tabs().Add(Label5);
    Tabs().Add(Command1);
    SetDefaultButton(Command1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // 30000 ms is 30 seconds; the timer starts in Form_Load.
    Timer1->setInterval(30000);

    connect(Timer1, &QTimer::timeout, this, &InsForm::Timer1_Timer);
    connect(Label5, &ClickLabel::clicked, this, &InsForm::Label5_Click);
    connect(Command1, &QPushButton::clicked, this, &InsForm::Command1_Click);

    CenterOnScreen();
    Form_Load();
}

void InsForm::Form_Load() { Timer1->start(); }

void InsForm::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // What the window is for, heard before the control that has the focus.
    AnnounceWhenActive(this, Label1->text() + QLatin1Char(' ') + Label2->text().trimmed());
}

void InsForm::Timer1_Timer()
{
    // QTimer repeats by default, so it is stopped here. A later hint click runs this again, which
    // only re-shows the button.
    Timer1->stop();
    Command1->setVisible(true);
    // The button now covers the hint line; a keyboard learner there is taken to it.
    if (!focusWidget() || focusWidget() == Label5) Command1->setFocus();
}

void InsForm::Label5_Click() { Timer1_Timer(); }

void InsForm::Command1_Click()
{
    // The window is hidden, not closed, and the callback then shows the main window.
    Command1->setVisible(false);
    hide();
    makeMainVisible_();
}

}  // namespace suite::shell
