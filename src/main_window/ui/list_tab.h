#pragma once
// The tab "壁設定" (wall list Grid_J with its edit box Text2 and the
// framing-kind picker Combo2) or the tab "床設定" (floor list Grid_F with its
// edit box Text3): the grid shows the project's cell texts; typing, picking,
// the keys, the row buttons, "入力更新", the list-file buttons and the colour
// swatches go through the core's list rules.

#include <QGroupBox>
#include <QWidget>
#include <array>

#include "model/lists.h"
#include "model/project.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {

// The frame around a list: it paints the nine colour swatches beside rows
// 1..9 and tests the pointer against them.
class Swatch_Frame : public QGroupBox {
public:
    Swatch_Frame(Project& p, List_Kind list, const QString& title);
    void set_grid(QTableWidget* grid) { grid_ = grid; }
    // Swatch i (0..8) in frame coordinates.
    QRect Swatch_Rect(int i) const;
    // The swatch under a point of the frame: 0..8, or -1.
    int Swatch_At(const QPoint& pt) const;
    // Whether a point lies in the swatch column (any height).
    bool In_Swatch_Column(const QPoint& pt) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    Project& p_;
    List_Kind list_;
    QTableWidget* grid_ = nullptr;
};

class List_Tab : public QWidget {
public:
    enum Button { Del, Ins, Up, Down, Update, Save, Load, Button_Count };

    List_Tab(Project& p, List_Kind list, QWidget* parent = nullptr);

    QTableWidget* Grid() const { return grid_; }
    QLineEdit* Edit() const { return edit_; }        // Text2 or Text3
    QComboBox* Picker() const { return picker_; }    // Combo2; null on the floor tab
    QPushButton* Command(Button b) const { return buttons_[static_cast<std::size_t>(b)]; }
    Swatch_Frame* Frame() const { return frame_; }

    // The cells and swatches follow the project again; the edit box keeps
    // what is being typed.
    void Show_All();
    // The edit box under the wall list: the picker for column 2 (set to the
    // current row's kind), the text box otherwise.
    void Change_Jtype_Inp();
    // Makes (row, col) the current cell, as a click on it does.
    void Go_To(int row, int col);
    int Row() const;
    int Col() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void On_Current(int row, int col);
    void Load_Edit_Box();
    void Key_Move(Nav_Key key);
    void On_Typed(const QString& text);
    void On_Row_Button(Button b);
    bool Reachable(int row, int col) const;

    Project& p_;
    List_Kind list_;
    Swatch_Frame* frame_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QComboBox* picker_ = nullptr;
    std::array<QPushButton*, Button_Count> buttons_{};
};

}  // namespace tarvelo
