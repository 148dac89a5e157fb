/*
 * Builds one list tab (an 11-by-4 table, a frame that paints nine colour swatches to the table's
 * left, an edit line, a kind picker on the wall list only, and seven command buttons) and passes
 * every user action to project functions. The table never edits itself. On_Current copies the
 * current cell into the edit box, On_Typed writes each typed change to the project, and Show_All
 * redraws every cell from the project. A cell change, focus entering the grid, a click on the
 * current cell, Go_To and Key_Move all end in On_Current. Reachable keeps the current cell inside
 * the editable area.
 */
#include "main_window/ui/list_tab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "main_window/ui/grid_cells.h"
#include "files/list_files.h"
#include "model/init_data.h"
#include "model/list_rows.h"
#include "platform/window_geometry.h"

namespace tarvelo {

namespace {

// Each of the eleven rows gets this height, so Build fixes the grid at 11 × 17 = 187 pixels plus
// the frame on both sides.
constexpr int Row_Height = 17;
constexpr int Swatch_Left = 7;     // 100 twips
constexpr int Swatch_Size = 10;    // 150 twips
// The frame layout's left margin: it exceeds Swatch_Left + Swatch_Size (17), and Lay_Out_Closely
// in main_window.cpp keeps any left margin above 12, so the room survives the close layout.
constexpr int Swatch_Margin = 22;  // room for the swatches left of the grid

// Jiku selects the wall table and every other kind selects the floor table; callers index the
// result as (row, col) over rows 0..10 and columns 0..3.
Table<std::string, Upto<10>, Upto<3>>& Grid_Of(Project& p, List_Kind list) {
    return list == List_Kind::Jiku ? p.Lists.Grid_J : p.Lists.Grid_F;
}

// Splits a packed colour into its three channels; the alpha of the resulting QColor stays opaque.
QColor To_QColor(Long c) { return QColor(Rgb_R(c), Rgb_G(c), Rgb_B(c)); }

}  // namespace

// --- swatches -------------------------------------------------------------------------

Swatch_Frame::Swatch_Frame(Project& p, List_Kind list, const QString& title)
    : QGroupBox(title), p_(p), list_(list) {
    // Without mouse tracking, mouseMoveEvent arrives only while a button is held, so the cursor
    // could not change when the pointer merely hovers a swatch.
    setMouseTracking(true);
}

// Swatch i sits beside grid row i + 1 because row 0 is the header row. The row's viewport y is
// mapped into frame coordinates and the square is centred in the row: a 17-pixel row at frame y 30
// gives y = 30 + (17 - 10) / 2 = 33. Before set_grid the result is an empty rect.
QRect Swatch_Frame::Swatch_Rect(int i) const {
    if (!grid_) return {};
    const int row = i + 1;
    const QPoint top = grid_->viewport()->mapTo(this, QPoint(0, grid_->rowViewportPosition(row)));
    const int y = top.y() + (grid_->rowHeight(row) - Swatch_Size) / 2;
    return QRect(Swatch_Left, y, Swatch_Size, Swatch_Size);
}

bool Swatch_Frame::In_Swatch_Column(const QPoint& pt) const {
    // The first swatch's left and width serve for all nine.
    const QRect first = Swatch_Rect(0);
    // Half-open on the right: with left 7 and width 10, x 7..16 count and x 17 does not.
    return pt.x() >= first.left() && pt.x() < first.left() + first.width();
}

// Returns -1 outside the column or between squares. Rows are tested top to bottom, and the
// vertical test runs from top to top + height inclusive, e.g. 33..43 for a swatch at y 33.
int Swatch_Frame::Swatch_At(const QPoint& pt) const {
    if (!In_Swatch_Column(pt)) return -1;
    for (int i = 0; i <= 8; ++i) {
        const QRect r = Swatch_Rect(i);
        if (r.top() <= pt.y() && pt.y() <= r.top() + r.height()) return i;
    }
    return -1;
}

// The group box is drawn first and the swatches over it. Colours are read from the project on
// every paint, so the frame_->update() in Show_All is what makes a changed colour appear.
void Swatch_Frame::paintEvent(QPaintEvent* e) {
    QGroupBox::paintEvent(e);
    QPainter painter(this);
    for (int i = 0; i <= 8; ++i) {
        const Long c = list_ == List_Kind::Jiku ? p_.Jiku_Color(i + 1) : p_.Yuka_Type_Color(i + 1);
        const QRect r = Swatch_Rect(i);
        painter.fillRect(r, To_QColor(c));
        painter.setPen(Qt::black);
        // With a one-pixel pen, drawRect covers one pixel more on the right and bottom; shrinking
        // the rect keeps the outline on the filled square.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void Swatch_Frame::mousePressEvent(QMouseEvent* e) {
    const QPoint pt = e->position().toPoint();
    // Any click in the column puts the storey-transfer settings away, also one
    // between two swatches.
    if (In_Swatch_Column(pt)) p_.Order->show_copy_data(false);
    const int i = Swatch_At(pt);
    // Only a press on a square chooses a swatch. The event then still goes on to QGroupBox.
    if (i >= 0) Choose_List_Swatch(p_, list_, i);
    QGroupBox::mousePressEvent(e);
}

void Swatch_Frame::mouseMoveEvent(QMouseEvent* e) {
    // The up-arrow cursor marks a clickable square; anywhere else the inherited cursor returns.
    if (Swatch_At(e->position().toPoint()) >= 0) setCursor(Qt::UpArrowCursor);
    else unsetCursor();
    QGroupBox::mouseMoveEvent(e);
}

// --- the tab --------------------------------------------------------------------------

List_Tab::List_Tab(Project& p, List_Kind list, QWidget* parent) : QWidget(parent), p_(p), list_(list) {
    // Show_All needs the items that Build creates. The blocker keeps the first setCurrentCell away
    // from the currentCellChanged handler, so construction neither runs On_Current nor shows an
    // edit box, and (1, 1) is painted as current directly.
    Build();
    Show_All();
    QSignalBlocker block(grid_);
    grid_->setCurrentCell(1, 1);
    Paint_Current_Only(grid_, 1, 1);
}

void List_Tab::Build() {
    const bool wall = list_ == List_Kind::Jiku;
    setObjectName(wall ? QStringLiteral("wall_tab") : QStringLiteral("floor_tab"));
    auto* v = new QVBoxLayout(this);
    v->setSpacing(4);

    frame_ = new Swatch_Frame(p_, list_, wall ? QStringLiteral("壁(軸組)リスト") : QStringLiteral("床リスト"));
    frame_->setObjectName(wall ? QStringLiteral("Frame3") : QStringLiteral("Frame12"));
    auto* f = new QHBoxLayout(frame_);
    // The left margin of Swatch_Margin keeps the grid clear of the swatches painted at x 7..17.
    f->setContentsMargins(Swatch_Margin, 6, 6, 6);

    // Row 0 and column 0 are made fixed below. Selection, in-place editing and scrolling are all
    // off, so typing goes through the edit box and all 11 rows always show.
    grid_ = new QTableWidget(11, 4);
    grid_->setObjectName(wall ? QStringLiteral("Grid_J") : QStringLiteral("Grid_F"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setAutoScroll(false);
    // Column widths of 450, 1720, 750, 750 twips (wall list) and 450, 1470,
    // 750, 1000 twips (floor list), each widened as far as a text of a new
    // project needs in the program's font.
    int widths[4] = {To_Pixels(450), To_Pixels(wall ? 1720 : 1470), To_Pixels(750), To_Pixels(wall ? 750 : 1000)};
    // A throwaway project, initialised with empty settings, supplies the texts a new project
    // starts with. Each column becomes at least as wide as those texts, but widths are measured
    // only here.
    const auto fresh = Make_Project();
    Memory_Settings no_settings;
    Init_Data(*fresh, no_settings);
    int total_w = 0;
    for (int c = 0; c <= 3; ++c) {
        for (int r = 0; r <= 10; ++r)
            widths[c] = std::max(widths[c], Cell_Width_For(grid_, QString::fromStdString(Grid_Of(*fresh, list_)(r, c))));
        grid_->setColumnWidth(c, widths[c]);
        total_w += widths[c];
    }
    for (int r = 0; r <= 10; ++r) {
        grid_->setRowHeight(r, Row_Height);
        for (int c = 0; c <= 3; ++c) {
            const bool fixed = r == 0 || c == 0;
            // Column 1 is left-aligned below the header; every other cell is centred.
            const Qt::Alignment align = (c == 1 && r > 0) ? Qt::AlignLeft : Qt::AlignHCenter;
            Ensure_Item(grid_, r, c, fixed, align);
        }
    }
    // The wall list's end row takes no input; its cells are white.
    if (wall)
        for (int c = 1; c <= 3; ++c) Keep_Background(grid_, 10, c, Qt::white);
    // The fixed size is the sum of the column widths by 11 rows plus the frame on both sides,
    // which matches the scroll bars being switched off.
    grid_->setFixedSize(total_w + 2 * grid_->frameWidth(), 11 * Row_Height + 2 * grid_->frameWidth());
    // Swatch_Rect needs the grid to place the swatches; until this call they are empty rects and
    // nothing is filled.
    frame_->set_grid(grid_);
    f->addWidget(grid_);
    f->addStretch(1);
    v->addWidget(frame_);

    edit_ = new QLineEdit;
    edit_->setObjectName(wall ? QStringLiteral("Text2") : QStringLiteral("Text3"));
    edit_->installEventFilter(this);
    auto* edit_row = new QHBoxLayout;
    edit_row->addWidget(edit_, 1);
    if (wall) {
        picker_ = new QComboBox;
        picker_->setObjectName(QStringLiteral("Combo2"));
        for (int e = 0; e < Jiku_Type_Entry_Count; ++e) picker_->addItem(QString::fromUtf8(Jiku_Type_Entry_Text(e)));
        // Index -1 leaves the picker blank until Change_Jtype_Inp sets an entry.
        picker_->setCurrentIndex(-1);
        picker_->installEventFilter(this);
        edit_row->addWidget(picker_, 1);
        // activated fires only on a user choice, not on setCurrentIndex. A choice counts only
        // while column 2 is current, and Show_All then redraws the cells.
        connect(picker_, &QComboBox::activated, this, [this](int entry) {
            if (Col() != 2) return;
            Choose_Jiku_Type(p_, Row(), entry);
            Show_All();
        });
    }
    // Both edit boxes start hidden; the first cell shows one.
    edit_->hide();
    if (picker_) picker_->hide();
    v->addLayout(edit_row);

    // A move onto a header cell, or past List_Last_Row, is undone by going back to the previous
    // cell with signals blocked, so this handler is not re-entered. If the previous cell was
    // unreachable too, the current cell stays where Qt put it.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int col, int prev_row, int prev_col) {
        if (!Reachable(row, col)) {
            QSignalBlocker block(grid_);
            if (Reachable(prev_row, prev_col)) grid_->setCurrentCell(prev_row, prev_col);
            return;
        }
        On_Current(row, col);
    });
    // Clicking the cell that is already current raises no currentCellChanged, so this call brings
    // the edit box back.
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (Reachable(row, col) && row == Row() && col == Col()) On_Current(row, col);
    });
    // The grid taking the focus hands it to the edit box of its current cell.
    grid_->installEventFilter(this);
    // textEdited reports user typing only. Every keystroke is written to the project at once, not
    // when the box is left.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& t) { On_Typed(t); });

    // All three arrays follow the order of the Button enum and are sized by Button_Count, so a new
    // button needs an entry in each.
    static const char* const captions[Button_Count] = {"削除", "挿入", "△", "▽", "入力更新", "記  録", "読込み"};
    static const char* const wall_names[Button_Count] = {"J_Edit_Del", "J_Edit_Ins", "J_Edit_UpDn_0", "J_Edit_UpDn_1",
                                                         "Command5",   "Command3",   "Command4"};
    static const char* const floor_names[Button_Count] = {"F_Edit_Del", "F_Edit_Ins", "F_Edit_UpDn_0", "F_Edit_UpDn_1",
                                                          "Command13",  "Command14",  "Command15"};
    for (int b = 0; b < Button_Count; ++b) {
        auto* button = new QPushButton(QString::fromUtf8(captions[b]));
        button->setObjectName(QString::fromLatin1(wall ? wall_names[b] : floor_names[b]));
        buttons_[static_cast<std::size_t>(b)] = button;
        connect(button, &QPushButton::clicked, this, [this, b] { On_Row_Button(static_cast<Button>(b)); });
    }
    auto* rows = new QHBoxLayout;
    for (Button b : {Del, Ins, Up, Down}) rows->addWidget(Command(b));
    rows->addStretch(1);
    rows->addWidget(Command(Update));
    v->addLayout(rows);
    auto* files = new QHBoxLayout;
    files->addWidget(Command(Save));
    files->addWidget(Command(Load));
    files->addStretch(1);
    v->addLayout(files);
    v->addStretch(1);
}

// Editable cells are rows 1..List_Last_Row(list_) and columns 1..3; a current row or column of -1
// (no current cell) fails the first test.
bool List_Tab::Reachable(int row, int col) const {
    if (row < 1 || col < 1 || col > 3) return false;
    // The wall list's end row takes no input.
    return row <= List_Last_Row(list_);
}

int List_Tab::Row() const { return grid_->currentRow(); }
int List_Tab::Col() const { return grid_->currentColumn(); }

// Rewrites all 44 cells (11 rows × 4 columns) from the project, headers included, and schedules a
// repaint of the swatches.
void List_Tab::Show_All() {
    const auto& g = Grid_Of(p_, list_);
    for (int r = 0; r <= 10; ++r)
        for (int c = 0; c <= 3; ++c) Show_Cell_Text(grid_, r, c, g(r, c));
    frame_->update();
}

// Unreachable targets are ignored. Setting the current cell to itself raises no signal, so that
// case calls On_Current directly.
void List_Tab::Go_To(int row, int col) {
    if (!Reachable(row, col)) return;
    if (row == Row() && col == Col()) On_Current(row, col);
    else grid_->setCurrentCell(row, col);
}

// Marks the cell as current and fills the edit box from it. On the wall tab Change_Jtype_Inp then
// chooses between the picker and the text box; the floor tab always shows the text box and focuses
// it.
void List_Tab::On_Current(int row, int col) {
    List_Highlight h = Highlight_Of(p_, list_);
    Paint_Current_Only(grid_, row, col);
    h.hl_col = static_cast<Integer>(col);
    h.hl_row = static_cast<Integer>(row);
    h.focus_row = static_cast<Integer>(row);
    Load_Edit_Box();
    if (picker_) {
        Change_Jtype_Inp();
    } else {
        edit_->show();
        edit_->setFocus();
    }
}

void List_Tab::Load_Edit_Box() {
    // Showing the cell in the box is no change of the cell.
    QSignalBlocker block(edit_);
    edit_->setText(QString::fromStdString(Grid_Of(p_, list_)(Row(), Col())));
    // The whole text is selected, so the first key typed replaces the cell's text.
    edit_->selectAll();
}

void List_Tab::Change_Jtype_Inp() {
    if (!picker_) return;
    // Jiku_Uses_Picker decides for the whole project; only with it and an editable cell does the
    // picker replace the text box.
    if (Jiku_Uses_Picker(p_) && Reachable(Row(), Col())) {
        edit_->hide();
        picker_->show();
        picker_->setFocus();
        // Picker_Follows_Row receives the row and the picker's present index and returns the entry
        // to show; the entry is set with signals blocked.
        const int entry = Picker_Follows_Row(p_, Row(), picker_->currentIndex());
        QSignalBlocker block(picker_);
        picker_->setCurrentIndex(entry);
        Show_All();
    } else {
        picker_->hide();
        edit_->show();
        edit_->setFocus();
    }
}

void List_Tab::On_Typed(const QString& text) {
    // Nothing is written while the current cell is not editable.
    if (!Reachable(Row(), Col())) return;
    // A refused text stays in the box; the cell keeps what it held.
    Write_List_Cell(p_, list_, Row(), Col(), text.toStdString());
    Show_All();
}

void List_Tab::Key_Move(Nav_Key key) {
    const Grid_Cell at{Row(), Col()};
    if (!Reachable(at.row, at.col)) return;
    // List_Key_Move picks the target from the list kind, the current cell and the key. When it
    // returns the same cell no signal would come, so On_Current is called to refresh the edit box.
    const Grid_Cell to = List_Key_Move(list_, at, key);
    if (to == at) On_Current(at.row, at.col);
    else grid_->setCurrentCell(to.row, to.col);
}

// Focus entering the grid is passed to the edit box through On_Current, and the event still goes
// on. Return, Enter, Up and Down in either edit control move the current cell and are consumed.
// PageUp and PageDown are consumed in the picker so they cannot change its entry. All other keys
// reach the controls.
bool List_Tab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::FocusIn) {
        if (Reachable(Row(), Col())) On_Current(Row(), Col());
        return false;
    }
    if ((watched == edit_ || watched == picker_) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == picker_ && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) return true;
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: Key_Move(Nav_Key::Enter); return true;
        case Qt::Key_Up: Key_Move(Nav_Key::Up); return true;
        case Qt::Key_Down: Key_Move(Nav_Key::Down); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Row and column are read before the action. For Up and Down, Move_List_Row gets 0 for up and 1
// for down and returns the new row. The grid is redrawn before the current cell follows, so
// On_Current loads the moved text, and the column is kept. Every button ends with Show_All.
void List_Tab::On_Row_Button(Button b) {
    const int r = Row();
    const int c = Col();
    switch (b) {
    case Del: Delete_List_Row(p_, list_, r); break;
    case Ins: Insert_List_Row(p_, list_, r); break;
    case Up:
    case Down: {
        const int t = Move_List_Row(p_, list_, r, b == Up ? 0 : 1);
        if (t != r) {
            Show_All();
            grid_->setCurrentCell(t, c);
        }
        break;
    }
    case Update: Update_List_Input(p_, list_); break;
    case Save:
        if (list_ == List_Kind::Jiku) Save_Jiku_List_File(p_);
        else Save_Yuka_List_File(p_);
        break;
    case Load:
        if (list_ == List_Kind::Jiku) Load_Jiku_List_File(p_);
        else Load_Yuka_List_File(p_);
        break;
    default: break;
    }
    Show_All();
}

}  // namespace tarvelo
