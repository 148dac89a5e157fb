#pragma once
// The wind-facing area window "見付面積の算定": the fifty rows of one wind
// direction, edited cell by cell in the box under the list, with their areas,
// the storey totals in the status bar and an elevation of the rows against
// the floor levels. Its transfer button writes the totals into the main
// window's wind-facing area boxes. Opened modally from the main window; it
// shows the X direction first and keeps its place in the settings store.
// The rows themselves and everything done to them live in wind/mituke_list.h.

#include <QDialog>
#include <array>

#include "model/project.h"
#include "ports/settings_store.h"
#include "wind/mituke_list.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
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
    void Calc_Mituke();
    void Disp_Mituke();
    void Command1_Click();  // "挿入"
    void Command2_Click();  // "削除"
    void Command3_Click();  // "面積 転送"
    void Command4_Click();  // "貼付"
    void Command5_Click();  // "コピー"
    void Command6_Click();  // "図形入力"
    void Move_Click(int index);  // "▲" 0, "▼" 2

    // The current cell (rows and columns from 1) and its highlight.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void Set_Current(int r, int c);
    // Highlights the eight cells of row r (0: none) for the shape dialog.
    void Highlight_Row(int r);

    Mituke_List& List() { return list_; }
    // Puts the list's cells into the grid and recomputes.
    void Refresh_List();
    Project& Proj() { return p_; }
    Settings_Store& Settings() { return s_; }

    QTableWidget* Grid1() const { return grid1_; }
    QLineEdit* Text1() const { return text1_; }
    QLineEdit* Text2() const { return text2_; }
    QLineEdit* Text3() const { return text3_; }
    QPushButton* Command3() const { return command3_; }
    QRadioButton* Option1(int i) const { return option1_[static_cast<std::size_t>(i == 1)]; }
    QAction* Chenge_XY(int index) const;
    QWidget* Picture1() const { return picture1_; }
    // Status panels 1..3: the direction and the two totals.
    QString Panel(int panel) const;

protected:
    void done(int result) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Esc never closes the list: only its close box does.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Show_Cells();
    void Text1_Change();
    void Store_Place();

    Project& p_;
    Settings_Store& s_;
    Mituke_List list_;
    int row_ = 1, col_ = 1;
    // The current cell's text when the editing box took it: Esc goes back to it.
    QString typed_from_;
    int upper_rows_ = 0;
    bool filling_ = false;
    QTableWidget* grid1_;
    QLineEdit* text1_;
    QPushButton* command3_;
    QLineEdit* text2_;
    QLineEdit* text3_;
    QScrollBar* hscroll1_;
    QLabel* label3_;
    QWidget* picture1_;
    std::array<QRadioButton*, 2> option1_{};
    std::array<QAction*, 2> chenge_xy_{};
    std::array<QLabel*, 3> panels_{};
};

}  // namespace tarvelo
