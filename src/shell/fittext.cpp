/*
 * Starts at `points` and shrinks the label's font in 0.75-point steps while its wrapped text is
 * taller than the label. It stops at the first size that fits or at the last step not below
 * `smallest`; for 9 and 7.5 that is 9, 8.25, 7.5.
 */
#include "shell/fittext.h"

#include "common/fonts.h"
#include "common/textlines.h"

#include <QLabel>

namespace suite::shell {

void FitWrappedText(QLabel* label, const QString& face, double points, double smallest)
{
    label->setFont(NamedFont(face, points));
    while (points - 0.75 >= smallest &&
           WrappedTextHeight(label->font(), label->width(), label->text()) > label->height()) {
        points -= 0.75;
        label->setFont(NamedFont(face, points));
    }
}

}  // namespace suite::shell
