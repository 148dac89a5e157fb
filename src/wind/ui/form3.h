#pragma once
// The wind-facing area window: the rows of one wind direction, their areas
// and the totals of each storey, which its transfer button writes into the
// main window's wind-facing area boxes. Opened modally from the main window;
// it shows the X direction first and keeps its place in the settings store.
// The rows are shown as stored; they are edited in the list later.

#include <QDialog>
#include <array>

#include "model/project.h"
#include "ports/settings_store.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {

class Form3 : public QDialog {
public:
    // Loads the window: the rows of the X direction, the floor levels, the
    // stored place.
    Form3(Project& p, Settings_Store& s);

    // Shows the window modally; returns when it is closed.
    void Show_Modal();

    // "X方向(風向き→)" (0) and "Y方向(風向き↑)" (1).
    void Chenge_XY_Click(int index);
    // "面積 転送".
    void Command3_Click();

    QTableWidget* Grid1() const { return grid1_; }
    QPushButton* Command3() const { return command3_; }
    QAction* Chenge_XY(int index) const;
    // Status panels 1..3: the direction and the two totals.
    QString Panel(int panel) const;

protected:
    void done(int result) override;

private:
    void Set_Mituke_Grid();
    void Calc_Mituke();
    void Store_Place();

    Project& p_;
    Settings_Store& s_;
    QTableWidget* grid1_;
    QPushButton* command3_;
    QLineEdit* text2_;
    QLineEdit* text3_;
    std::array<QAction*, 2> chenge_xy_{};
    std::array<QLabel*, 3> panels_{};
};

}  // namespace tarvelo
