#pragma once
// The name a screen reader says for a control. A screen reader says the text of a caption
// tied to a control (its buddy) in place of the control's own name, so naming a control
// unties any caption from it.

#include <QString>

class QWidget;

namespace suite {

void SetSpokenName(QWidget* control, const QString& name);

}  // namespace suite
