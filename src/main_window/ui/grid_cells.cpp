/*
 * Helpers shared by the main window's grids. Ensure_Item makes cells and sets their colours and
 * flags, and Paint_Cell and Paint_Current_Only move the current-cell colour. A marker in an item's
 * data keeps that item's background out of this painting.
 */
#include "main_window/ui/grid_cells.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QTableWidget>
#include <QToolTip>

namespace tarvelo {

QColor Info_Background() { return QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase); }

void Ensure_Item(QTableWidget* grid, int row, int col, bool fixed, Qt::Alignment align) {
    QTableWidgetItem* item = grid->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        // setItem hands the new item to the grid, which owns it from then on.
        grid->setItem(row, col, item);
    }
    item->setTextAlignment(align | Qt::AlignVCenter);
    if (fixed) {
        // With no flags the cell can be neither selected nor edited, and Paint_Cell skips it.
        item->setFlags(Qt::NoItemFlags);
        item->setBackground(grid->palette().color(QPalette::Button));
        item->setForeground(grid->palette().color(QPalette::Active, QPalette::ButtonText));
    } else {
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(Info_Background());
        item->setForeground(grid->palette().color(QPalette::Active, QPalette::Text));
    }
}

namespace {
// An item data role used only as a marker; Paint_Cell leaves marked items alone.
constexpr int Kept_Background_Role = Qt::UserRole + 1;
}

void Keep_Background(QTableWidget* grid, int row, int col, const QColor& color) {
    QTableWidgetItem* item = grid->item(row, col);
    if (!item) return;
    item->setBackground(color);
    item->setData(Kept_Background_Role, true);
}

int Cell_Width_For(const QTableWidget* grid, const QString& text) {
    // The item's text rectangle lies a margin inside the cell, and the text
    // is drawn a margin inside that again.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    // With a focus-frame margin of 2 the margin is 3, so 50 pixels of text need 50 + 12 + 1 = 63
    // when grid lines show.
    return grid->fontMetrics().horizontalAdvance(text) + 4 * margin + (grid->showGrid() ? 1 : 0);
}

void Show_Cell_Text(QTableWidget* grid, int row, int col, const std::string& text) {
    QTableWidgetItem* item = grid->item(row, col);
    if (!item) return;
    const QString t = QString::fromStdString(text);
    // Equal text leaves the item as it is.
    if (item->text() != t) item->setText(t);
}

void Paint_Cell(QTableWidget* grid, int row, int col, bool current) {
    QTableWidgetItem* item = grid->item(row, col);
    if (!item || item->flags() == Qt::NoItemFlags || item->data(Kept_Background_Role).toBool()) return;
    item->setBackground(current ? Current_Cell_Color() : Info_Background());
}

void Paint_Current_Only(QTableWidget* grid, int row, int col) {
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) Paint_Cell(grid, r, c, r == row && c == col);
}

QColor Cell_Color(const QTableWidget* grid, int row, int col) {
    const QTableWidgetItem* item = grid->item(row, col);
    return item ? item->background().color() : QColor();
}

}  // namespace tarvelo
