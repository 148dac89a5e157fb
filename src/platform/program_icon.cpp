/*
 * Draws one SVG resource into a square pixmap at each of seven sizes and gathers them in one icon;
 * a picture that fails to load gives an empty icon.
 */
#include "platform/program_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace tarvelo {

QIcon Program_Icon() {
    QSvgRenderer picture(QStringLiteral(":/tarvelo.svg"));
    QIcon icon;
    if (!picture.isValid()) return icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        // A new pixmap's contents are undefined, so it is cleared to transparent before the
        // picture is drawn.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        picture.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace tarvelo
