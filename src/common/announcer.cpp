#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWindow>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>
#include <vector>

namespace suite {

namespace {

// The notification itself: its text is its name. It takes no room and no focus.
class Notice : public QWidget {
    Q_OBJECT
public:
    explicit Notice(QWidget* parent) : QWidget(parent)
    {
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QString text;
};

// How long a text waits after the window is back before it is said: the window's title and
// its focused control, which a screen reader speaks as the window returns, go first.
constexpr int kSettleMs = 150;
// How long it waits for the desktop to give the window back the focus it lost (a message box
// closed); a program the learner left for another says it after that.
constexpr int kFocusBackMs = 500;

// Its status bar: a notification inside one is spoken without the word "notification".
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window) : QWidget(window), notice_(new Notice(this)), settle_(new QTimer(this))
    {
        setObjectName(QStringLiteral("announcer"));
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        notice_->hide();
        show();
        settle_->setObjectName(QStringLiteral("settle"));
        settle_->setSingleShot(true);
        connect(settle_, &QTimer::timeout, this, &Announcer::SayWaiting);
        window->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
            if (focus && focus == this->window()->windowHandle() && !QApplication::activeModalWidget()) Back();
        });
    }

    void SayWhenActive(const QString& text) { whenActive_ = text; }

    void Add(QObject* speaker, const QString& text)
    {
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (it->first == speaker) {
                pending_.erase(it);
                break;
            }
        }
        pending_.emplace_back(speaker, text);
        if (pending_.size() == 1) QMetaObject::invokeMethod(this, &Announcer::Say, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window()) return false;
        // A message box coming over the window takes its activation; closed, the window is
        // without it until the desktop gives it back.
        if (event->type() == QEvent::WindowDeactivate) away_ = true;
        if (event->type() == QEvent::WindowActivate) {
            away_ = false;
            Back();
        }
        return false;
    }
    void hideEvent(QHideEvent* event) override
    {
        // Shown again with its window, the old notification would be said again.
        notice_->hide();
        // Nor is what waited said to a window the learner closed.
        if (!event->spontaneous()) {
            waiting_.clear();
            settle_->stop();
        }
    }

private:
    void Say()
    {
        QStringList texts;
        for (const auto& [speaker, text] : std::exchange(pending_, {}))
            // Blanks that lay a text out on screen are no pauses to a listener.
            if (!text.simplified().isEmpty()) texts << text.simplified();
        if (texts.isEmpty() || !window()->isVisible()) return;
        // While a message box is over the window, or just after one closed (the desktop has
        // not yet given the window back the focus), a screen reader would speak the window's
        // title and focused control over the text as the window comes back: the text waits
        // until they are said. A minimised window is left on purpose and says it at once.
        const QWidget* modal = QApplication::activeModalWidget();
        const QWindow* focus = QGuiApplication::focusWindow();
        const bool boxOver = modal && modal->window() != window();
        const bool elsewhere = boxOver || (focus && focus != window()->windowHandle());
        if (window()->isMinimized() || !(elsewhere || away_ || !waiting_.isEmpty())) {
            Show(texts.join(QLatin1Char(' ')));
            return;
        }
        waiting_ << texts;
        if (!elsewhere && !settle_->isActive()) settle_->start(kFocusBackMs);
    }

    // The window is active again: what it is about goes between its title and its focused
    // control; what waited, after both.
    void Back()
    {
        if (!whenActive_.isEmpty()) Show(std::exchange(whenActive_, QString()));
        if (!waiting_.isEmpty()) settle_->start(kSettleMs);
    }

    void SayWaiting()
    {
        if (waiting_.isEmpty() || !window()->isVisible()) return;
        // Another box came meanwhile: the text waits until the window is back from it.
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->window() != window()) return;
        Show(std::exchange(waiting_, {}).join(QLatin1Char(' ')));
    }

    void Show(const QString& text)
    {
        notice_->hide();
        notice_->text = text;
        notice_->show();
    }

    Notice* notice_;
    QTimer* settle_;
    std::vector<std::pair<QPointer<QObject>, QString>> pending_;
    QString whenActive_;
    QStringList waiting_;
    bool away_ = false;
};

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(Notice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<Notice*>(widget())->text : QString();
    }
};

QAccessibleInterface* MakeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(Notice::staticMetaObject.className()))
        return new NoticeAccessible(static_cast<Notice*>(object));
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<Announcer*>(object), QAccessible::StatusBar);
    return nullptr;
}

Announcer* AnnouncerOf(QWidget* window)
{
    static const bool installed = (QAccessible::installFactory(MakeInterface), true);
    Q_UNUSED(installed);
    if (auto* a = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly)) return a;
    return new Announcer(window);
}

}  // namespace

void Announce(QObject* speaker, const QString& text)
{
    QObject* o = speaker;
    while (o && !o->isWidgetType()) o = o->parent();
    if (!o) return;
    AnnouncerOf(static_cast<QWidget*>(o)->window())->Add(speaker, text);
}

void AnnounceWhenActive(QWidget* window, const QString& text) { AnnouncerOf(window->window())->SayWhenActive(text); }

void ListenFromNow(QWidget* window)
{
    if (window) AnnouncerOf(window->window());
}

}  // namespace suite

#include "announcer.moc"
