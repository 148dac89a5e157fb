#pragma once
// The tab "ﾓｼﾞｭｰﾙ設定": the module grid Grid1 with its edit box Text1, the
// list of preset widths List1, "一括設定" and the frame "モジュール置換".
// The grid shows the project's cell texts; every change goes through the
// core's module-grid rules.

#include <QWidget>
#include <array>

#include "model/lists.h"
#include "model/project.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tarvelo {

class Module_Tab : public QWidget {
public:
    explicit Module_Tab(Project& p, QWidget* parent = nullptr);

    QTableWidget* Grid1() const { return grid_; }
    QLineEdit* Text1() const { return text1_; }
    QListWidget* List1() const { return list1_; }
    QPushButton* Command2() const { return command2_; }
    QLineEdit* Text_OKI(int i) const { return text_oki_.at(static_cast<std::size_t>(i)); }
    QCheckBox* Chk_OKI(int i) const { return chk_oki_.at(static_cast<std::size_t>(i)); }
    QPushButton* Command8() const { return command8_; }

    // The cells follow the project again; Text1 keeps what is being typed.
    void Show_All();
    // Makes span row (1..50), column col (1 X, 2 Y) current, as a click does.
    void Go_To(int row, int col);
    // The current cell in grid terms (row 1..50, column 1..2).
    Grid_Cell Current() const;
    // The first span row shown.
    int Top_Row() const;
    // Whether Text1's last text was refused.
    bool Text1_Refused() const { return refused_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void On_Current(int row, int col);
    void Load_Text1();
    void Key_Move(Nav_Key key);
    void Type(const QString& text);
    void Show_Refused(bool refused);

    Project& p_;
    QTableWidget* grid_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QListWidget* list1_ = nullptr;
    QPushButton* command2_ = nullptr;
    std::array<QLineEdit*, 2> text_oki_{};
    std::array<QCheckBox*, 2> chk_oki_{};
    QPushButton* command8_ = nullptr;
    bool refused_ = false;
};

}  // namespace tarvelo
