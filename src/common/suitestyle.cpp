/*
 * Builds the suite's style on top of Fusion. Once Fusion has painted a focused push button, a
 * focused tool button or a focus frame, a dotted frame in the button-text colour is drawn over it.
 * Word-wrapped text without a mnemonic is drawn by DrawWrappedText instead of by Fusion, and the
 * menu bar's overflow arrow is made from a pixmap.
 */
#include "suitestyle.h"

#include "textlines.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace suite {

// The proxy takes ownership of the Fusion style it wraps.
SuiteStyle::SuiteStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon SuiteStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // Only this icon is built from the pixmap; every other icon is Fusion's.
    if (icon == SP_ToolBarHorizontalExtensionButton) return QIcon(standardPixmap(icon, option, widget));
    return QProxyStyle::standardIcon(icon, option, widget);
}

namespace {

// A dotted frame in the control's text colour, just inside `rect`.
void DrawFocusMark(QPainter* painter, const QStyleOption& option, const QRect& rect)
{
    // Saving and restoring keeps the pen and brush the caller had set on the shared painter.
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::ButtonText), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // With a 1-pixel pen, drawRect covers one pixel more on the right and bottom, so the -1 keeps
    // the frame inside rect.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

}  // namespace

void SuiteStyle::drawControl(ControlElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // The mark is drawn after Fusion so the button face cannot cover it; the 4-pixel inset keeps
    // it clear of the border.
    if (element == CE_PushButton && (option->state & State_HasFocus))
        DrawFocusMark(painter, *option, option->rect.adjusted(4, 4, -4, -4));
}

void SuiteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ToolButton && (option->state & State_HasFocus))
        DrawFocusMark(painter, *option, option->rect.adjusted(4, 4, -4, -4));
}

void SuiteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Option buttons and other controls that ask for a focus frame get the same mark.
    if (element == PE_FrameFocusRect) DrawFocusMark(painter, *option, option->rect);
}

void SuiteStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                              bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    // A text with a mnemonic underline is a one-line caption.
    if (!(flags & Qt::TextWordWrap) || (flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic))) {
        // Plain captions and text with mnemonics keep Fusion's drawing, including the underline.
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    painter->save();
    // With NoRole the pen stays the one the caller set.
    if (textRole != QPalette::NoRole) painter->setPen(palette.color(textRole));
    DrawWrappedText(painter, rect, flags, text);
    painter->restore();
}

}  // namespace suite
