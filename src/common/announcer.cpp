#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWindow>
#include <QEvent>
#include <QPointer>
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

// Its status bar: a notification inside one is spoken without the word "notification".
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window) : QWidget(window), notice_(new Notice(this))
    {
        setObjectName(QStringLiteral("announcer"));
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        notice_->hide();
        show();
        window->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
            if (focus && focus == this->window()->windowHandle() && !QApplication::activeModalWidget()) SayHeld();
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
        // The window is made active before its focus is set: said here, the text comes
        // between the window's title and its focused control.
        if (watched == window() && event->type() == QEvent::WindowActivate) SayHeld();
        return false;
    }
    void hideEvent(QHideEvent*) override
    {
        // Shown again with its window, the old notification would be said again.
        notice_->hide();
    }

private:
    void Say()
    {
        QStringList texts;
        for (const auto& [speaker, text] : std::exchange(pending_, {}))
            // Blanks that lay a text out on screen are no pauses to a listener.
            if (!text.simplified().isEmpty()) texts << text.simplified();
        if (texts.isEmpty() || !window()->isVisible()) return;
        // While a message box is over the window, or just after one closed (the window is
        // active again but the desktop has not yet given it back the focus), a screen reader
        // would speak the window's title over the text: the text waits until the window has
        // the focus again and comes after its title. A minimised window is left on purpose
        // and says it at once.
        const QWidget* modal = QApplication::activeModalWidget();
        const QWindow* focus = QGuiApplication::focusWindow();
        const bool elsewhere = (modal && modal->window() != window()) || (focus && focus != window()->windowHandle());
        if (elsewhere && !window()->isMinimized()) {
            texts.prepend(whenActive_);
            whenActive_ = texts.join(QLatin1Char(' ')).trimmed();
            return;
        }
        Show(texts.join(QLatin1Char(' ')));
    }

    void SayHeld()
    {
        if (!whenActive_.isEmpty()) Show(std::exchange(whenActive_, QString()));
    }

    void Show(const QString& text)
    {
        notice_->hide();
        notice_->text = text;
        notice_->show();
    }

    Notice* notice_;
    std::vector<std::pair<QPointer<QObject>, QString>> pending_;
    QString whenActive_;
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

}  // namespace suite

#include "announcer.moc"
