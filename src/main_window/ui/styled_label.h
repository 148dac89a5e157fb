#pragma once
// A label in the program's proportional Gothic at a size, weight and colour.

#include <QColor>
#include <QString>

class QLabel;

namespace tarvelo {

QLabel* Styled_Label(const QString& text, double points, bool bold, QColor colour);

}  // namespace tarvelo
