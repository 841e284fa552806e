/*
 * Paints a push button whose caption wraps over lines inside the button face.
 */
#include "shell/wrapbutton.h"

#include "common/textlines.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace suite::shell {

void WrapButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the frame only; the caption is then drawn wrapped, inset 6 by 4 pixels, in
    // the enabled or disabled button-text colour.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                             QPalette::ButtonText));
    DrawWrappedText(&p, rect().adjusted(6, 4, -6, -4), Qt::AlignCenter, caption);
}

}  // namespace suite::shell
