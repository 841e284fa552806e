#pragma once
// Says a text to a screen reader at once, wherever the focus is: the window shows a
// notification in a status bar of its own, which screen readers speak as it appears, with
// no role word before it. Nothing of it is drawn.
//
// Texts asked for while a handler runs are said together, in the order asked, when the
// handler is done: after the focus moves and box rewrites it made, which a screen reader
// would otherwise speak over them. A later text from the same speaker replaces its earlier
// one, so a box rewritten twice in a handler is said as it ends. A window that is hidden by
// then says nothing: the learner does not see it either. Under a message box the text waits
// until the window is back, and until its title and focused control have been said as it
// comes back, so that neither the box nor the returning window is spoken over it.

#include <QString>

class QObject;
class QWidget;

namespace suite {

// `speaker` is the control (or window) the text comes from; its window says it.
void Announce(QObject* speaker, const QString& text);

// Says what a window that appears is about: as it next becomes the active window, after
// its title and before its focused control, so neither is spoken over the other.
void AnnounceWhenActive(QWidget* window, const QString& text);

// Readies the window's speaking before a message box comes over it, so that what it says
// after the box, in the same handler, waits for the window to be back.
void ListenFromNow(QWidget* window);

}  // namespace suite
