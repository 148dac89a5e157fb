/*
 * Makes a parentless label in the program's Gothic face at a given point size, weight and text
 * colour.
 */
#include "main_window/ui/styled_label.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

#include "platform/painter_surface.h"

namespace tarvelo {

QLabel* Styled_Label(const QString& text, double points, bool bold, QColor colour) {
    auto* label = new QLabel(text);
    QFont font(Substitute_Font("ＭＳ Ｐゴシック"));
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    QPalette pal = label->palette();
    // The colour goes through the palette's WindowText role, so only the text is tinted, not the
    // background.
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

}  // namespace tarvelo
