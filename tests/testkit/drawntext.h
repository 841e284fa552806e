#pragma once
// What a widget draws as text, taken from its painting: where each run of text stands, so
// that a test measures the lines as the learner sees them.

#include <QFont>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <vector>

namespace suite::testing {

struct DrawnText {
    QPointF baseline;  // the start of the run on its baseline, in the widget's coordinates
    QString text;
    QFont font;
};

// The runs of text the widget and its children paint, in painting order.
std::vector<DrawnText> DrawnTexts(QWidget* widget);

// The distinct baselines of the runs, top to bottom.
std::vector<qreal> Baselines(const std::vector<DrawnText>& texts);

}  // namespace suite::testing
