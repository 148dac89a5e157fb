#pragma once
// What the main window's three grids share: the colours of the current cell
// and of the cells left, and the cell items that show the project's texts.

#include <QColor>
#include <QString>
#include <string>

class QTableWidget;

namespace tarvelo {

// The current cell is painted this colour.
inline QColor Current_Cell_Color() { return QColor(80, 200, 127); }
// A cell that is no longer current gets the system's information background.
QColor Info_Background();

// The item at (row, col), made when missing. Header cells (fixed) are grey
// and can never become current; the others start on the information colour.
void Ensure_Item(QTableWidget* grid, int row, int col, bool fixed, Qt::Alignment align);
// Gives a cell a background of its own that painting never changes (the
// wall list's end row is white).
void Keep_Background(QTableWidget* grid, int row, int col, const QColor& color);
// The column width a cell needs to show text whole: the text, the margins
// on both sides and the grid line.
int Cell_Width_For(const QTableWidget* grid, const QString& text);
// Shows text in the cell when it differs.
void Show_Cell_Text(QTableWidget* grid, int row, int col, const std::string& text);
// Paints the cell as current or gives it back the information colour.
void Paint_Cell(QTableWidget* grid, int row, int col, bool current);
// Paints (row, col) as current and every other cell of the grid back to the
// information colour, so that no cell painted earlier stays painted (a new
// project or a loaded one resets the remembered cells under the grid).
void Paint_Current_Only(QTableWidget* grid, int row, int col);
// The colour a cell shows (for the tests).
QColor Cell_Color(const QTableWidget* grid, int row, int col);

}  // namespace tarvelo
