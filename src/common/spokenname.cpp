/*
 * Gives a control its screen-reader name and unties any caption in its window that is its buddy.
 */
#include "spokenname.h"

#include <QLabel>

namespace suite {

void SetSpokenName(QWidget* control, const QString& name)
{
    control->setAccessibleName(name);
    for (QLabel* label : control->window()->findChildren<QLabel*>())
        if (label->buddy() == control) label->setBuddy(nullptr);
}

}  // namespace suite
