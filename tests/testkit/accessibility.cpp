/*
 * Lets tests hear a window the way a screen reader would, and catch the accessibility events Qt
 * sends. The free functions ask Qt for each widget's accessible interface: FocusableControls picks
 * the visible, click-focusable widgets without a focus proxy, which UnnamedFocusableControls and
 * SharedNames judge by SpokenName, while SpokenTree descends the accessible tree. NameChanges and
 * Announcements each point a file-scope pointer at themselves, switch Qt's platform accessibility
 * on and install a static update handler that appends to their lists. Their destructors undo this
 * in reverse order. Qt holds a single update handler, so only one of them should live at a time.
 */
#include "accessibility.h"

#include <QAccessible>
#include <QCoreApplication>
#include <utility>
#include <QWidget>

// Qt's own switch of its accessibility events, which the AT-SPI bridge throws when a screen
// reader arrives. It is exported but unpublished, so it is named here by its symbol.
class QPlatformAccessibility;
class QPlatformIntegration;
// The asm labels bind these declarations straight to Qt's exported symbols: the application's
// platform integration pointer, its accessibility getter, and that object's setter of its active
// flag.
extern QPlatformIntegration* qtPlatformIntegration asm("_ZN22QGuiApplicationPrivate20platform_integrationE");
QPlatformAccessibility* QtBaseAccessibility(const QPlatformIntegration*) asm(
    "_ZNK20QPlatformIntegration13accessibilityEv");
void QtSetAccessibilityActive(QPlatformAccessibility*, bool) asm("_ZN22QPlatformAccessibility9setActiveEb");

namespace suite::testing {

namespace {

// Set by a living NameChanges and cleared by its destructor; the static handler has no other way
// to reach its instance.
NameChanges* listener = nullptr;
Announcements* announcementListener = nullptr;

void SetQtAccessibilityActive(bool on)
{
    // The offscreen platform keeps Qt's own accessibility object, whose switch this is.
    if (qtPlatformIntegration) QtSetAccessibilityActive(QtBaseAccessibility(qtPlatformIntegration), on);
}

QList<QWidget*> FocusableControls(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // isVisibleTo judges visibility relative to the window, so this works before the window is
        // shown; a control focusable by Tab alone is left out.
        if (!(control->focusPolicy() & Qt::ClickFocus) || !control->isVisibleTo(window)) continue;
        // The internals of a composite control (a scroll bar's buttons) are its own business.
        if (control->focusProxy()) continue;
        controls << control;
    }
    return controls;
}

void Walk(QAccessibleInterface* node, QStringList& heard)
{
    // A null child or an invisible node ends that branch, so nothing beneath a hidden node is
    // heard.
    if (!node || node->state().invisible) return;
    const QString name = node->text(QAccessible::Name).trimmed();
    if (!name.isEmpty()) heard << name;
    // Pre-order: a node's name comes before its children's, which follow in child index order.
    for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), heard);
}

}  // namespace

void NameChanges::OnUpdate(QAccessibleEvent* event)
{
    // QPointer entries read null once their object is deleted instead of dangling.
    if (listener && event->type() == QAccessible::NameChanged) listener->announced_ << event->object();
}

QString SpokenName(QWidget* control)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    // A control with no accessible interface counts as nameless.
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

QStringList UnnamedFocusableControls(QWidget* window)
{
    QStringList unnamed;
    for (QWidget* control : FocusableControls(window)) {
        // Reported by object name, else by class name, so an unnamed entry still points at a
        // control a maintainer can find.
        if (SpokenName(control).isEmpty())
            unnamed << (control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                        : control->objectName());
    }
    return unnamed;
}

QStringList SharedNames(QWidget* window)
{
    QStringList names;
    QStringList shared;
    for (QWidget* control : FocusableControls(window)) {
        const QString name = SpokenName(control);
        // A name enters shared only on its second sighting, so three controls with the same name
        // give one entry; an empty name counts as well, so two nameless controls report "".
        if (names.contains(name) && !shared.contains(name)) shared << name;
        names << name;
    }
    return shared;
}

QStringList SpokenTree(QWidget* window)
{
    QStringList heard;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    // Only the window's children are walked, so the window's own name does not open the list.
    for (int i = 0; root && i < root->childCount(); ++i) Walk(root->child(i), heard);
    return heard;
}

NameChanges::NameChanges()
{
    // This refuses a second NameChanges, though not a living Announcements.
    Q_ASSERT(!listener);
    listener = this;
    SetQtAccessibilityActive(true);
    // Replaces whatever update handler was installed before.
    QAccessible::installUpdateHandler(OnUpdate);
}

NameChanges::~NameChanges()
{
    // Teardown runs in reverse: the handler goes first and the pointer is cleared last.
    QAccessible::installUpdateHandler(nullptr);
    SetQtAccessibilityActive(false);
    listener = nullptr;
}

bool NameChanges::Listening() const { return QAccessible::isActive(); }

Announcements::Announcements()
{
    // Announcements refuses to start while either listener lives.
    Q_ASSERT(!announcementListener && !listener);
    announcementListener = this;
    SetQtAccessibilityActive(true);
    QAccessible::installUpdateHandler(OnUpdate);
}

Announcements::~Announcements()
{
    QAccessible::installUpdateHandler(nullptr);
    SetQtAccessibilityActive(false);
    announcementListener = nullptr;
}

bool Announcements::Listening() const { return QAccessible::isActive(); }

QStringList Announcements::Heard()
{
    QCoreApplication::sendPostedEvents();
    return std::exchange(heard_, {});
}

void Announcements::OnUpdate(QAccessibleEvent* event)
{
    // Only shown objects whose role is Notification count; every other event Qt sends while active
    // is dropped.
    if (!announcementListener || event->type() != QAccessible::ObjectShow) return;
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!iface || iface->role() != QAccessible::Notification) return;
    // The prefix is the top-level window's object name, and a non-widget object gives an empty
    // prefix, so its entry starts ": ". The equation window announcing its linear root, for
    // example, gives "equation: 一元一次方程 X = 2.".
    const QObject* window = iface->object() && iface->object()->isWidgetType()
                                ? static_cast<QWidget*>(iface->object())->window()
                                : nullptr;
    announcementListener->heard_ << (window ? window->objectName() : QString()) + QStringLiteral(": ") +
                                        iface->text(QAccessible::Name);
}

}  // namespace suite::testing
