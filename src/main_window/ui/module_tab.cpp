/*
 * Builds the module tab and keeps its grid, edit box and project in step. The Qt grid counts rows
 * and columns from 0, while the project and Grid_Cell count from 1, so every crossing adds or
 * subtracts 1. A change of the current cell runs On_Current, which records the highlight in the
 * project's Window_State and loads that cell's text into Text1. Typing in Text1, a preset click,
 * bulk set and replace all change the project first and then run Show_All to redraw the cells.
 * Enter, Up and Down in Text1 are caught by the event filter and move the current cell.
 */
#include "main_window/ui/module_tab.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "main_window/ui/grid_cells.h"
#include "model/module_grid.h"

namespace tarvelo {

namespace {

// The 15 rows of 17 pixels give the 255-pixel cell area that the fixed grid height is built on.
constexpr int Row_Height = 17;
constexpr int Visible_Rows = 15;

}  // namespace

// Show_All fills the headers and cells before the first cell is made current. The blocker keeps
// currentCellChanged from running On_Current while the tab is still being built, so the highlight
// is painted by hand.
Module_Tab::Module_Tab(Project& p, QWidget* parent) : QWidget(parent), p_(p) {
    Build();
    Show_All();
    QSignalBlocker block(grid_);
    grid_->setCurrentCell(0, 0);
    Paint_Current_Only(grid_, 0, 0);
}

void Module_Tab::Build() {
    setObjectName(QStringLiteral("module_tab"));
    auto* v = new QVBoxLayout(this);
    v->setSpacing(4);

    text1_ = new QLineEdit;
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setAlignment(Qt::AlignRight);
    text1_->installEventFilter(this);
    connect(text1_, &QLineEdit::textEdited, this, [this](const QString& t) { Type(t); });

    grid_ = new QTableWidget(50, 2);
    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->setAutoScroll(false);  // the keys keep the current row in view by their own rule
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(Row_Height);
    grid_->verticalHeader()->setFixedWidth(30);  // 450 twips
    grid_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < 2; ++c) grid_->setColumnWidth(c, 67);  // 1000 twips
    for (int r = 0; r < 50; ++r)
        for (int c = 0; c < 2; ++c) Ensure_Item(grid_, r, c, false, Qt::AlignRight);
    // The fixed size holds exactly the 30-pixel row header, two 67-pixel columns, the scroll bar
    // and the frame. In height it holds the header and 15 rows, so at most 15 of the 50 rows show
    // at once.
    const int frame = 2 * grid_->frameWidth();
    grid_->setFixedSize(30 + 2 * 67 + grid_->verticalScrollBar()->sizeHint().width() + frame,
                        grid_->horizontalHeader()->sizeHint().height() + Visible_Rows * Row_Height + frame);
    // Turns Qt's 0-based indices into the 1-based grid terms that On_Current expects.
    connect(grid_, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { On_Current(row + 1, col + 1); });
    // A click on the cell that is already current emits no currentCellChanged, so this reloads
    // Text1 and moves the focus back to it. A click on any other cell is left to
    // currentCellChanged, so On_Current does not run twice.
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (row + 1 == Current().row && col + 1 == Current().col) On_Current(row + 1, col + 1);
    });
    grid_->installEventFilter(this);

    list1_ = new QListWidget;
    list1_->setObjectName(QStringLiteral("List1"));
    for (const char* w : Module_Presets) list1_->addItem(QString::fromLatin1(w));
    // Wide enough for seven digits, plus 24 pixels for the frame and scroll bar.
    list1_->setFixedWidth(list1_->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 24);
    connect(list1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        {
            QSignalBlocker block(text1_);
            text1_->setText(item->text());
        }
        // A preset goes into the current cell by the same path as typing, so the same refusal rule
        // applies to it.
        Type(item->text());
        text1_->setFocus();
    });

    command2_ = new QPushButton(QStringLiteral("一括設定"));
    command2_->setObjectName(QStringLiteral("Command2"));
    connect(command2_, &QPushButton::clicked, this, [this] {
        // The bulk set changes only the project; Show_All then brings the grid back in line with
        // it.
        Bulk_Set_Module(p_);
        Show_All();
    });

    auto* left = new QVBoxLayout;
    left->addWidget(text1_);
    left->addWidget(grid_);
    auto* right = new QVBoxLayout;
    right->addWidget(list1_, 1);
    right->addWidget(command2_);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    v->addLayout(top);

    // The replacement beside the grid: searched width, new width, the two
    // directions and GO, on three lines.
    auto* oki = new QGroupBox(QStringLiteral("モジュール置換"));
    // Row 0 holds the searched width and the arrow, row 1 the new width and GO, and row 2 the X
    // and Y ticks.
    auto* h = new QGridLayout(oki);
    for (int i = 0; i < 2; ++i) {
        auto* box = new QLineEdit;
        box->setObjectName(QStringLiteral("Text_OKI_%1").arg(i));
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
        text_oki_[static_cast<std::size_t>(i)] = box;
    }
    h->addWidget(text_oki_[0], 0, 0);
    h->addWidget(new QLabel(QStringLiteral("→")), 0, 1);
    h->addWidget(text_oki_[1], 1, 0);
    for (int i = 0; i < 2; ++i) {
        auto* chk = new QCheckBox(i == 0 ? QStringLiteral("X") : QStringLiteral("Y"));
        chk->setObjectName(QStringLiteral("Chk_OKI_%1").arg(i));
        chk->setChecked(true);
        chk_oki_[static_cast<std::size_t>(i)] = chk;
        h->addWidget(chk, 2, i);
    }
    command8_ = new QPushButton(QStringLiteral("GO"));
    command8_->setObjectName(QStringLiteral("Command8"));
    connect(command8_, &QPushButton::clicked, this, [this] {
        // The two texts are passed raw, and the ticks choose which directions are searched.
        Replace_Module(p_, text_oki_[0]->text().toStdString(), text_oki_[1]->text().toStdString(),
                       chk_oki_[0]->isChecked(), chk_oki_[1]->isChecked());
        Show_All();
    });
    h->addWidget(command8_, 1, 1);
    right->addWidget(oki);
    v->addStretch(1);
}

// Row 0 of Grid1 supplies the column heads and column 0 the row numbers. A header item is only
// replaced when its text differs, so a redraw does not make new items for unchanged heads.
void Module_Tab::Show_All() {
    const auto& g = p_.Lists.Grid1;
    QStringList heads{QString::fromStdString(g(0, 1)), QString::fromStdString(g(0, 2))};
    for (int c = 0; c < 2; ++c) {
        QTableWidgetItem* head = grid_->horizontalHeaderItem(c);
        if (!head || head->text() != heads[c]) grid_->setHorizontalHeaderItem(c, new QTableWidgetItem(heads[c]));
    }
    for (int r = 1; r <= 50; ++r) {
        const QString num = QString::fromStdString(g(r, 0));
        QTableWidgetItem* head = grid_->verticalHeaderItem(r - 1);
        if (!head || head->text() != num) grid_->setVerticalHeaderItem(r - 1, new QTableWidgetItem(num));
        for (int c = 1; c <= 2; ++c) Show_Cell_Text(grid_, r - 1, c - 1, g(r, c));
    }
}

// With no current cell, Qt gives -1, which becomes 0 here; callers reject values below 1.
Grid_Cell Module_Tab::Current() const { return {grid_->currentRow() + 1, grid_->currentColumn() + 1}; }

// Because the grid scrolls per item, the bar's value is the index of the first row shown. For
// example, a value of 0 means row 1 is at the top.
int Module_Tab::Top_Row() const { return grid_->verticalScrollBar()->value() + 1; }

// Positions outside 50 by 2 are ignored. For the cell that is already current, setCurrentCell
// would emit nothing, so On_Current is called directly.
void Module_Tab::Go_To(int row, int col) {
    if (row < 1 || row > 50 || col < 1 || col > 2) return;
    if (Current() == Grid_Cell{row, col}) On_Current(row, col);
    else grid_->setCurrentCell(row - 1, col - 1);
}

void Module_Tab::On_Current(int row, int col) {
    Window_State& l = p_.Win;
    // The highlight column, the highlight row and the focus row are stored in the project's window
    // state as well as painted.
    Paint_Current_Only(grid_, row - 1, col - 1);
    l.Grid1_Hl_Col = static_cast<Integer>(col);
    l.Grid1_Hl_Row = static_cast<Integer>(row);
    l.Grid1_Focus_Row = static_cast<Integer>(row);
    Load_Text1();
    text1_->setFocus();
}

void Module_Tab::Load_Text1() {
    // Showing the cell in the box is no change of the cell.
    QSignalBlocker block(text1_);
    const Grid_Cell at = Current();
    // The range check covers the case where there is no current cell, so the project's grid is
    // never read at row or column 0.
    if (at.row >= 1 && at.row <= 50 && at.col >= 1 && at.col <= 2)
        text1_->setText(QString::fromStdString(p_.Lists.Grid1(at.row, at.col)));
    // Selecting the whole text lets the next key replace it.
    text1_->selectAll();
    Show_Refused(false);
}

void Module_Tab::Show_Refused(bool refused) {
    refused_ = refused;
    QPalette pal = text1_->palette();
    // A refused text is shown in dark red; otherwise the box takes the tab's own text colour
    // again.
    pal.setColor(QPalette::Text, refused ? QColor(200, 0, 0) : palette().color(QPalette::Text));
    text1_->setPalette(pal);
    text1_->setToolTip(refused ? QStringLiteral("0より大きく99000以下の数値を入力してください") : QString());
}

// Text1 is not reloaded after the write, so what is being typed stays while the cells show the
// project's result.
void Module_Tab::Type(const QString& text) {
    const Grid_Cell at = Current();
    if (at.row < 1 || at.col < 1) return;
    Show_Refused(Write_Module_Cell(p_, at.row, at.col, text.toStdString()) == Cell_Write::Refused);
    Show_All();
}

void Module_Tab::Key_Move(Nav_Key key) {
    const Grid_Cell at = Current();
    // Module_Key_Move picks the target cell. If the cell does not move, On_Current still reloads
    // and selects Text1.
    const Grid_Cell to = Module_Key_Move(at, key);
    if (to == at) On_Current(at.row, at.col);
    else grid_->setCurrentCell(to.row - 1, to.col - 1);
    // Module_Scroll_Top works in 1-based rows from the current top row and the target row, so 1 is
    // subtracted for the bar's value. Auto-scroll is off, so only this line scrolls the grid when
    // a key is pressed.
    grid_->verticalScrollBar()->setValue(Module_Scroll_Top(Top_Row(), to.row) - 1);
}

bool Module_Tab::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets the grid still take the focus event, but On_Current then passes the
    // focus on to Text1.
    if (watched == grid_ && event->type() == QEvent::FocusIn) {
        // The grid hands the focus to Text1 with the current cell's text.
        const Grid_Cell at = Current();
        if (at.row >= 1 && at.col >= 1) On_Current(at.row, at.col);
        return false;
    }
    if (watched == text1_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        // Enter, Up and Down are consumed so the line edit never handles them; every other key
        // passes on to it.
        case Qt::Key_Enter: Key_Move(Nav_Key::Enter); return true;
        case Qt::Key_Up: Key_Move(Nav_Key::Up); return true;
        case Qt::Key_Down: Key_Move(Nav_Key::Down); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tarvelo
