/*
 * Builds and runs the wind-facing area window. A grid of Mituke_Rows by Mituke_Cols cells mirrors
 * list_, which holds the rows of the direction in p_.Mituke_Dir, and a single editing box writes
 * the current cell back. Every edit goes through Text1_Change or a button handler, which changes
 * list_; Refresh_List then recomputes the list and status panels (Calc_Mituke) and repaints the
 * elevation (Disp_Mituke). row_ and col_ are the 1-based current cell shared by the grid
 * highlight, the editing box and the row commands, and filling_ marks writes to the box made by
 * the code so they are not taken as typing. The list is stored into the project on each direction
 * switch and on closing.
 */
#include "wind/ui/form3.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "model/init_data.h"
#include "platform/painter_surface.h"
#include "platform/window_geometry.h"
#include "wind/mituke_picture.h"
#include "wind/mituke_sum.h"
#include "wind/ui/form4.h"

namespace tarvelo {

namespace {

// One heading per grid column, in the order of a row's eight cells; the last column holds the
// area.
const char* const Headings[8] = {"階", "下辺(m)", "高さ(m)", "上辺(m)", "ｵﾌｾｯﾄ(左)", "位置(X)", "位置(Y)", "面積(㎡)"};
// Background of the current cell, or of every cell of the row the shape dialog works on.
const QColor Highlight(80, 200, 127);

QString Q(const std::string& s) { return QString::fromStdString(s); }
// Text that Val and To_Single do not turn into a Single counts as 0, so an empty or half-typed
// level still draws.
Single Num(const QLineEdit* e) { return To_Single(Val(e->text().toStdString())).value_or(0.0f); }

// Right-aligned box for a floor level, wide enough for "00000.00" plus a 10-pixel margin.
QLineEdit* Level_Box(float value) {
    auto* e = new QLineEdit(Q(Shown_Single(value)));
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + 10);
    return e;
}

// The elevation of the list, drawn by the core on the widget, smoothed.
class Picture : public QWidget {
public:
    explicit Picture(Form3& f) : f_(f) {}
    // Scale factor handed to the drawing; kept equal to the zoom scroll bar, which runs from 5 to
    // 12 and starts at 10.
    int zoom = 10;

protected:
    void paintEvent(QPaintEvent*) override {
        Painter_Surface s(this);
        s.painter().setRenderHint(QPainter::Antialiasing);
        // The list and both level boxes are read at paint time, so a change only needs update() to
        // show; Text2 is the 1FL level, Text3 the 2FL level.
        Draw_Mituke_Picture(s, f_.List(), Num(f_.Text2()), Num(f_.Text3()), zoom);
    }

private:
    Form3& f_;
};

}  // namespace

Form3::Form3(Project& p, Settings_Store& s)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      p_(p),
      s_(s) {
    setWindowTitle(QStringLiteral("見付面積の算定"));

    auto* bar = new QMenuBar(this);
    chenge_xy_[0] = bar->addAction(QStringLiteral("X方向(風向き→)"));
    chenge_xy_[1] = bar->addAction(QStringLiteral("Y方向(風向き↑)"));
    for (int i = 0; i < 2; ++i) {
        chenge_xy_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Chenge_XY_%1").arg(i));
        // Each menu entry passes its own index: 0 for X, 1 for Y.
        connect(chenge_xy_[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, i] { Chenge_XY_Click(i); });
    }

    grid1_ = new QTableWidget(Mituke_Rows, Mituke_Cols);
    grid1_->setObjectName(QStringLiteral("Grid1"));
    QStringList heads;
    for (const char* h : Headings) heads << QString::fromUtf8(h);
    grid1_->setHorizontalHeaderLabels(heads);
    // Cells are never edited in place: a click makes the cell current and moves focus to Text1,
    // which does all the writing.
    grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid1_->setSelectionMode(QAbstractItemView::NoSelection);
    grid1_->verticalHeader()->setDefaultSectionSize(grid1_->fontMetrics().height() + 6);
    const int widths[8] = {500, 1000, 1000, 1000, 1100, 1000, 1000, 1090};
    for (int c = 0; c < Mituke_Cols; ++c) grid1_->setColumnWidth(c, To_Pixels(widths[c]));
    for (int r = 0; r < Mituke_Rows; ++r)
        for (int c = 0; c < Mituke_Cols; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid1_->setItem(r, c, item);
        }
    connect(grid1_, &QTableWidget::cellClicked, this, [this](int r, int c) {
        // The table counts from 0; the list, row_ and col_ count from 1.
        Set_Current(r + 1, c + 1);
        text1_->setFocus();
    });

    text1_ = new QLineEdit;
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setAlignment(Qt::AlignCenter);
    // Enter, Up, Down and Esc in the box are handled by eventFilter before the line edit gets
    // them.
    text1_->installEventFilter(this);
    connect(text1_, &QLineEdit::textChanged, this, [this] { Text1_Change(); });

    auto button = [this](const char* caption, auto slot) {
        auto* b = new QPushButton(QString::fromUtf8(caption));
        // With autoDefault off, no button becomes the dialog default, so Enter is never taken as a
        // button press.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    auto* command6 = button("図形入力", [this] { Command6_Click(); });
    // Move_Click subtracts 1: 0 moves the row up by one, 2 moves it down by one.
    auto* up = button("▲", [this] { Move_Click(0); });
    auto* down = button("▼", [this] { Move_Click(2); });
    auto* command1 = button("挿入", [this] { Command1_Click(); });
    auto* command2 = button("削除", [this] { Command2_Click(); });
    auto* command5 = button("コピー", [this] { Command5_Click(); });
    auto* command4 = button("貼付", [this] { Command4_Click(); });
    command3_ = button("面積 転送", [this] { Command3_Click(); });
    command3_->setObjectName(QStringLiteral("Command3"));
    // Option1 picks how 貼付 pastes: 挿入 first inserts a row, 上書 writes over the current one.
    option1_[0] = new QRadioButton(QStringLiteral("挿入"));
    option1_[1] = new QRadioButton(QStringLiteral("上書"));
    option1_[0]->setChecked(true);

    auto* levels = new QGroupBox(QStringLiteral("高さ設定"));
    auto* l = new QGridLayout(levels);
    text3_ = Level_Box(p_.Floor_Height(1));
    text2_ = Level_Box(p_.Floor_Height(0));
    l->addWidget(new QLabel(QStringLiteral("2FL高(m)")), 0, 0);
    l->addWidget(text3_, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("1FL高(m)")), 1, 0);
    l->addWidget(text2_, 1, 1);
    connect(text2_, &QLineEdit::textChanged, this, [this] {
        // The level goes straight into the project and the drawing is repainted; the grid and
        // totals are not recomputed here.
        p_.Floor_Height(0) = Num(text2_);
        Disp_Mituke();
    });
    connect(text3_, &QLineEdit::textChanged, this, [this] {
        p_.Floor_Height(1) = Num(text3_);
        Disp_Mituke();
    });

    auto* zoom = new QGroupBox(QStringLiteral("画面サイズ"));
    auto* zl = new QHBoxLayout(zoom);
    hscroll1_ = new QScrollBar(Qt::Horizontal);
    // setValue runs before the connection below, so label3_ and Picture::zoom are given the start
    // value 10 by hand.
    hscroll1_->setRange(5, 12);
    hscroll1_->setPageStep(5);
    hscroll1_->setValue(10);
    label3_ = new QLabel(QStringLiteral("10"));
    label3_->setAlignment(Qt::AlignCenter);
    zl->addWidget(hscroll1_, 1);
    zl->addWidget(label3_);
    picture1_ = new Picture(*this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setMinimumSize(To_Pixels(6830), To_Pixels(3740));
    connect(hscroll1_, &QScrollBar::valueChanged, this, [this](int v) {
        label3_->setText(QString::number(v));
        static_cast<Picture*>(picture1_)->zoom = v;
        Disp_Mituke();
    });

    auto* side = new QGridLayout;
    side->addWidget(command6, 0, 0, 1, 3);
    side->addWidget(text1_, 1, 0);
    side->addWidget(up, 1, 1);
    side->addWidget(down, 1, 2);
    side->addWidget(command1, 2, 0);
    side->addWidget(command2, 2, 1, 1, 2);
    side->addWidget(command5, 3, 0);
    side->addWidget(command4, 3, 1, 1, 2);
    side->addWidget(option1_[0], 4, 0);
    side->addWidget(option1_[1], 4, 1, 1, 2);
    side->addWidget(command3_, 5, 0, 1, 3);
    side->addWidget(levels, 6, 0, 1, 3);
    side->addWidget(zoom, 7, 0, 1, 3);
    side->setRowStretch(8, 1);
    auto* lower = new QHBoxLayout;
    lower->addLayout(side);
    lower->addWidget(picture1_, 1);

    auto* status = new QStatusBar;
    status->setSizeGripEnabled(false);
    for (std::size_t k = 0; k < panels_.size(); ++k) {
        panels_[k] = new QLabel;
        // The first panel takes only its text width; the two total panels share the rest of the
        // bar.
        status->addWidget(panels_[k], k == 0 ? 0 : 1);
    }

    auto* v = new QVBoxLayout(this);
    v->setMenuBar(bar);
    v->addWidget(grid1_, 1);
    v->addLayout(lower);
    v->addWidget(status);
    // Never narrower than 8800 twips; always 8800 high; a wider window widens the drawing.
    setMinimumWidth(To_Pixels(8800));
    setFixedHeight(To_Pixels(8800));
    resize(To_Pixels(8800), To_Pixels(8800));

    // The direction last shown is saved back first; every opening then starts
    // with the X direction.
    const int last = p_.Mituke_Dir == 1 ? 1 : 0;
    // Any value other than 1 becomes 0, so the store inside Chenge_XY_Click writes list_ back
    // under a valid direction; for example, a stored 5 loads and saves direction 0.
    p_.Mituke_Dir = static_cast<Integer>(last);
    list_ = Load_Mituke_List(p_, last);
    Chenge_XY_Click(0);
    // Needs the grid items and text1_ already built, because it clears the highlight of the
    // previous current cell, which starts as 1,1.
    Set_Current(1, 1);
    // Puts the window back where Store_Place last saved it, in twips.
    Move_Twips(*this, Stored_Twips(s_, Settings_Title_App, Settings_Title_Section, "Mituke_Left", 1000),
               Stored_Twips(s_, Settings_Title_App, Settings_Title_Section, "Mituke_Top", 1000), 1000, 1000);
}

QAction* Form3::Chenge_XY(int index) const {
    // Only 0 and 1 exist; any other index throws Index_Error instead of reading past the array.
    if (index < 0 || index > 1) throw Index_Error("direction out of range");
    return chenge_xy_[static_cast<std::size_t>(index)];
}

QString Form3::Panel(int panel) const {
    if (panel < 1 || panel > 3) throw Index_Error("status panel out of range");
    // Panels are numbered from 1 for callers and from 0 in panels_.
    return panels_[static_cast<std::size_t>(panel - 1)]->text();
}

void Form3::Show_Modal() {
    // ApplicationModal blocks the other windows while exec runs its own loop until done is called.
    setWindowModality(Qt::ApplicationModal);
    exec();
}

void Form3::Chenge_XY_Click(int index) {
    if (index < 0 || index > 1) throw Index_Error("direction out of range");
    // The list being left is stored under the old direction before list_ is replaced, so switching
    // back shows the edits.
    Store_Mituke_List(p_, p_.Mituke_Dir, list_);
    p_.Mituke_Dir = static_cast<Integer>(index);
    list_ = Load_Mituke_List(p_, index);
    Refresh_List();
    // Show_Cells resets typed_from_ only when the box text changed; setting it here makes Esc
    // return to the text shown right after the switch, even when the box kept its text.
    typed_from_ = text1_->text();
}

void Form3::Refresh_List() {
    Calc_Mituke();
    Disp_Mituke();
}

void Form3::Show_Cells() {
    // filling_ keeps the setText calls below from reaching Text1_Change, which would write the
    // text back and recompute again.
    filling_ = true;
    for (int r = 1; r <= Mituke_Rows; ++r)
        for (int c = 1; c <= Mituke_Cols; ++c) {
            QTableWidgetItem* item = grid1_->item(r - 1, c - 1);
            const QString t = Q(list_.cell(r, c));
            // Only changed cells are written, so a keystroke does not rewrite every item of the
            // grid.
            if (item->text() != t) item->setText(t);
        }
    const QString t = Q(list_.cell(row_, col_));
    if (text1_->text() != t) {
        text1_->setText(t);
        typed_from_ = t;
    }
    filling_ = false;
}

void Form3::Calc_Mituke() {
    const int d = p_.Mituke_Dir;
    // Calc_Mituke_List works over list_ for direction d and returns a count, kept in upper_rows_,
    // that Mituke_Panel needs for the three status panels.
    upper_rows_ = Calc_Mituke_List(p_, d, list_);
    Show_Cells();
    for (int k = 1; k <= 3; ++k) panels_[static_cast<std::size_t>(k - 1)]->setText(Q(Mituke_Panel(p_, d, k, upper_rows_)));
}

void Form3::Disp_Mituke() { picture1_->update(); }

void Form3::Set_Current(int r, int c) {
    // A position out of range is pulled to the nearest edge; row 0 becomes 1, and one past
    // Mituke_Rows becomes Mituke_Rows.
    r = std::clamp(r, 1, Mituke_Rows);
    c = std::clamp(c, 1, Mituke_Cols);
    // The old cell is cleared before row_ and col_ change, so only one cell keeps the highlight.
    grid1_->item(row_ - 1, col_ - 1)->setBackground(QBrush());
    row_ = r, col_ = c;
    grid1_->item(r - 1, c - 1)->setBackground(Highlight);
    grid1_->setCurrentCell(r - 1, c - 1);
    grid1_->scrollToItem(grid1_->item(r - 1, c - 1));
    // Writing the box under filling_ shows the cell without storing it back; selectAll lets the
    // next key replace the whole text.
    filling_ = true;
    typed_from_ = Q(list_.cell(r, c));
    text1_->setText(typed_from_);
    text1_->selectAll();
    filling_ = false;
}

void Form3::Highlight_Row(int r) {
    // Clears every cell of the old row, which also removes a single-cell highlight left by
    // Set_Current.
    for (int c = 0; c < Mituke_Cols; ++c) grid1_->item(row_ - 1, c)->setBackground(QBrush());
    // r = 0, or any other out-of-range value, only clears: row_ and col_ stay as they were.
    if (r < 1 || r > Mituke_Rows) return;
    row_ = r;
    // col_ moves to the last column; a caller brings back a single cell with Set_Current, as
    // Command6_Click does.
    col_ = Mituke_Cols;
    for (int c = 0; c < Mituke_Cols; ++c) grid1_->item(r - 1, c)->setBackground(Highlight);
    grid1_->scrollToItem(grid1_->item(r - 1, 0));
}

void Form3::Text1_Change() {
    if (filling_) return;
    const std::string t = Clean_Cell(text1_->text().toStdString());
    if (Q(t) != text1_->text()) {
        // "," and line breaks would split the stored row: they never enter a cell.
        filling_ = true;
        text1_->setText(Q(t));
        filling_ = false;
    }
    // Each keystroke is stored into the list and the whole list is recomputed, so the area column,
    // totals and drawing follow the typing.
    list_.cell(row_, col_) = t;
    Refresh_List();
}

bool Form3::eventFilter(QObject* o, QEvent* e) {
    if (o == text1_ && e->type() == QEvent::KeyPress) {
        const auto* ke = static_cast<QKeyEvent*>(e);
        const int key = ke->key();
        std::optional<Mituke_Key> k;
        // Enter, Up and Down leave the cell: Mituke_Key_Move picks the next position and
        // Set_Current moves there; the typed text is already in the list.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) k = Mituke_Key::Enter;
        if (key == Qt::Key_Up) k = Mituke_Key::Up;
        if (key == Qt::Key_Down) k = Mituke_Key::Down;
        if (k) {
            const Mituke_Cell_Pos at = Mituke_Key_Move({row_, col_}, *k);
            Set_Current(at.row, at.col);
            return true;
        }
        if (ke->matches(QKeySequence::Cancel)) {
            // The typing of the cell is taken back; the list stays open.
            if (text1_->text() != typed_from_) text1_->setText(typed_from_);
            text1_->selectAll();
            // Returning true keeps Esc from reaching the dialog, which would otherwise close it.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void Form3::keyPressEvent(QKeyEvent* e) {
    // QDialog treats Esc as reject; returning early keeps the window open when the focus is
    // outside the box.
    if (e->matches(QKeySequence::Cancel)) return;
    QDialog::keyPressEvent(e);
}

void Form3::Command1_Click() {
    // The question is asked only when Insert_Loses_Last reports that the last row would be pushed
    // out; the default answer is No.
    if (Insert_Loses_Last(list_) &&
        p_.Dialog->question("50行目のデータが失われます。挿入しますか？", Mituke_Title, false, Answer::No) != Answer::Yes)
        return;
    Insert_Mituke_Row(list_, row_);
    Refresh_List();
    // Selects the same position again so the box shows the cell of the newly inserted row.
    Set_Current(row_, col_);
}

void Form3::Command2_Click() {
    // An empty row is deleted without asking; a filled one asks, with Yes as the default.
    if (!list_.empty_row(row_) &&
        p_.Dialog->question("この行を削除しますか？", Mituke_Title, false, Answer::Yes) != Answer::Yes)
        return;
    Delete_Mituke_Row(list_, row_);
    Refresh_List();
    Set_Current(row_, col_);
}

void Form3::Command3_Click() { Transfer_Mituke(p_, p_.Mituke_Dir); }

void Form3::Command4_Click() {
    const QString clip = QApplication::clipboard()->text();
    // In insert mode a row is inserted even when the clipboard is empty; in overwrite mode an
    // empty clipboard leaves the list unchanged.
    if (option1_[0]->isChecked()) {
        if (Insert_Loses_Last(list_) &&
            p_.Dialog->question("50行目のデータが失われます。挿入しますか？", Mituke_Title, false, Answer::No) !=
                Answer::Yes)
            return;
        Insert_Mituke_Row(list_, row_);
    }
    if (!clip.isEmpty()) Paste_Mituke_Row(list_, row_, clip.toStdString());
    Refresh_List();
    Set_Current(row_, col_);
}

void Form3::Command5_Click() { QApplication::clipboard()->setText(Q(Copy_Mituke_Row(list_, row_))); }

void Form3::Command6_Click() {
    // Form4 is modal with this window as parent; it reads and writes list_ and row_ through List,
    // Row and Highlight_Row.
    Form4 f(*this);
    f.exec();
    // Form4 leaves row_ at the row it last showed and col_ at the last column; this puts the
    // single-cell highlight and the box back at column 1 of that row.
    Set_Current(row_, 1);
}

void Form3::Move_Click(int index) {
    // index - 1 turns 0 into -1 and 2 into +1; the returned row is where the moved row now is, so
    // the current cell follows it.
    const int t = Move_Mituke_Row(list_, row_, index - 1);
    // Only the cells and the drawing are refreshed: Calc_Mituke, and with it the status panels, is
    // not run.
    Show_Cells();
    Set_Current(t, col_);
    Disp_Mituke();
}

void Form3::Store_Place() {
    // Saved in twips, the unit Stored_Twips reads back at the next opening.
    s_.set(Settings_Title_App, Settings_Title_Section, "Mituke_Left", Plain_Single(static_cast<float>(Left_Twips(*this))));
    s_.set(Settings_Title_App, Settings_Title_Section, "Mituke_Top", Plain_Single(static_cast<float>(Top_Twips(*this))));
}

void Form3::done(int result) {
    // Accepting, rejecting and the close box all pass through done, so the list and the window
    // place are stored however the window closes.
    Store_Mituke_List(p_, p_.Mituke_Dir, list_);
    Store_Place();
    QDialog::done(result);
}

}  // namespace tarvelo
