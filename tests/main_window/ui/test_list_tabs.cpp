/*
 * Tests for the wall-list, floor-list and module tabs of the main window. Grids are driven by
 * synthesized mouse and key events and by setCurrentCell. The tests check the current cell and its
 * painted colour, the editor or picker shown for a column, and the values written back to both the
 * project and the grid. Typing goes one key event per character, so every keystroke passes through
 * the tab's change rules. The same events cover row commands, undo, the swatch column's cursor and
 * clicks, the module tab's bulk set and replace commands, and column widths derived from twips.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyle>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "main_window/ui/grid_cells.h"
#include "main_window/ui/list_tab.h"
#include "main_window/ui/module_tab.h"
#include "model/init_data.h"
#include "calc/kabe_ryou.h"
#include "model/overview.h"
#include "model/undo_ring.h"
#include "program_fixture.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// selectAll first, so the first character replaces the box's text. Each character is its own
// KeyPress with key 0 and only text, so every keystroke is a separate change; "477.5" later counts
// five plan refreshes.
void Type(QLineEdit* e, const QString& text) {
    e->selectAll();
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(e, &press);
    }
}

// Sends only key presses, repeated times times, to the given widget.
void Press(QWidget* w, int key, int times = 1) {
    for (int k = 0; k < times; ++k) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
    }
}

struct List_Tabs : Program_Fixture {
    List_Tab& wall() { return main().Wall_List(); }
    List_Tab& floor() { return main().Floor_List(); }
    Module_Tab& module() { return main().Module(); }
    // cell reads a cell's text. at returns the current row and column. painted is true when the
    // cell has the current-cell colour.
    std::string cell(const QTableWidget* g, int r, int c) { return g->item(r, c)->text().toStdString(); }
    std::pair<int, int> at(const QTableWidget* g) { return {g->currentRow(), g->currentColumn()}; }
    bool painted(const QTableWidget* g, int r, int c) { return Cell_Color(g, r, c) == Current_Cell_Color(); }
};

}  // namespace

TEST_F(List_Tabs, TypingIntoTheWallListWritesTheCellAndTheTable) {
    Launch();
    main().SSTab1()->setCurrentWidget(&wall());
    QTableWidget* g = wall().Grid();
    EXPECT_EQ(cell(g, 0, 1), "軸組名称");
    EXPECT_EQ(cell(g, 9, 1), "構造合板");
    EXPECT_EQ(cell(g, 10, 1), "---END---");

    // A mouse click on a cell makes it current and hands its text to the box.
    const QPoint name_cell = g->visualRect(g->model()->index(4, 1)).center();
    // A press and release on the viewport, where QTableWidget takes its mouse input, at the centre
    // of row 4, column 1.
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(name_cell), g->viewport()->mapToGlobal(QPointF(name_cell)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(name_cell), g->viewport()->mapToGlobal(QPointF(name_cell)),
                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(g->viewport(), &down);
    QCoreApplication::sendEvent(g->viewport(), &up);
    EXPECT_EQ(at(g), std::make_pair(4, 1));
    EXPECT_EQ(wall().Edit()->text(), QStringLiteral("W-30x90"));
    EXPECT_TRUE(painted(g, 4, 1));
    EXPECT_FALSE(painted(g, 1, 1));

    // Column 3 uses the line edit, not the picker. The previously current cell goes back to the
    // info background.
    g->setCurrentCell(2, 3);
    EXPECT_TRUE(wall().Edit()->isVisible());
    EXPECT_FALSE(wall().Picker()->isVisible());
    EXPECT_EQ(wall().Edit()->text(), QStringLiteral("2.0"));
    EXPECT_TRUE(painted(g, 2, 3));
    EXPECT_EQ(Cell_Color(g, 4, 1), Info_Background());

    // Cleared so that the 1 after typing comes from this edit.
    p().Koushin_Flag = 0;
    Type(wall().Edit(), QStringLiteral("4"));
    EXPECT_EQ(p().Kabe_Bairitu(2), 4.0f);
    EXPECT_EQ(cell(g, 2, 3), "4.0");
    EXPECT_EQ(p().Koushin_Flag, 1);
    // Typing does not push an undo step; the Update button in a later test does.
    EXPECT_EQ(p().Undo.Undo_Cur, 0);

    // "6" is asked about; No keeps the cell while the box keeps the text.
    boxes.answers = {Answer::No};
    Type(wall().Edit(), QStringLiteral("6"));
    EXPECT_EQ(boxes.questions, (std::vector<std::string>{"木構造計算システムTarvelo|入力値が異常です。実行しますか？"}));
    EXPECT_EQ(cell(g, 2, 3), "4.0");
    EXPECT_EQ(p().Kabe_Bairitu(2), 4.0f);
    EXPECT_EQ(wall().Edit()->text(), QStringLiteral("6"));

    // Column 2 takes the picker, set to the row's kind.
    g->setCurrentCell(3, 2);
    EXPECT_TRUE(wall().Picker()->isVisible());
    EXPECT_FALSE(wall().Edit()->isVisible());
    EXPECT_EQ(wall().Picker()->currentIndex(), 1);  // code 2: "S-30x90以上"
    EXPECT_EQ(wall().Picker()->count(), 18);
    // setCurrentIndex alone does not emit activated, so the test emits it as a user's pick would.
    // Entry 17 writes code 0 to the row.
    wall().Picker()->setCurrentIndex(17);
    emit wall().Picker()->activated(17);
    EXPECT_EQ(p().Jiku_Type(3), 0);
    EXPECT_EQ(cell(g, 3, 2), "0");
    // Page keys do not change the entry; Down moves the row.
    Press(wall().Picker(), Qt::Key_PageUp);
    EXPECT_EQ(wall().Picker()->currentIndex(), 17);
    Press(wall().Picker(), Qt::Key_Down);
    EXPECT_EQ(at(g), std::make_pair(4, 2));
    EXPECT_EQ(wall().Picker()->currentIndex(), 5);  // row 4: code 12
}

// Return at column 3 moves to column 1 of the same row. Down at row 9 stays. Nine Ups from row 9
// stop at row 1, not row 0, so the header row is never current.
TEST_F(List_Tabs, KeysStopAtRowNineOfTheWallListAndReachTheFloorListsEndRow) {
    Launch();
    QTableWidget* g = wall().Grid();
    g->setCurrentCell(9, 3);
    Press(wall().Edit(), Qt::Key_Return);
    EXPECT_EQ(at(g), std::make_pair(9, 1));
    Press(wall().Edit(), Qt::Key_Down);
    EXPECT_EQ(at(g), std::make_pair(9, 1));
    Press(wall().Edit(), Qt::Key_Up, 9);
    EXPECT_EQ(at(g), std::make_pair(1, 1));
    // Row 10 of the wall list is neither current nor painted.
    g->setCurrentCell(10, 1);
    EXPECT_EQ(at(g), std::make_pair(1, 1));
    EXPECT_FALSE(painted(g, 10, 1));
    EXPECT_TRUE(painted(g, 1, 1));

    // A new project resets the remembered cells; no cell stays painted.
    g->setCurrentCell(5, 3);
    // After Init_Data, only the newly chosen (2, 2-col 1) cell is painted, so the (5, 3) paint
    // from before does not survive.
    Init_Data(p(), settings);
    g->setCurrentCell(2, 1);
    for (int r = 0; r <= 10; ++r)
        for (int c = 0; c <= 3; ++c) EXPECT_EQ(painted(g, r, c), r == 2 && c == 1) << r << "," << c;

    // The floor list lets Down go from row 9 to row 10, and row 10 can be edited like any other
    // row.
    QTableWidget* f = floor().Grid();
    f->setCurrentCell(9, 3);
    Press(floor().Edit(), Qt::Key_Down);
    EXPECT_EQ(at(f), std::make_pair(10, 3));
    EXPECT_TRUE(painted(f, 10, 3));
    EXPECT_FALSE(painted(f, 9, 3));
    Type(floor().Edit(), QStringLiteral("2.4"));
    EXPECT_EQ(p().Yuka_Type_Height(10), 2.4f);
    EXPECT_EQ(cell(f, 10, 3), "2.4");
    // Return goes to column 1 of row 10, whose text is the end marker.
    Press(floor().Edit(), Qt::Key_Return);
    EXPECT_EQ(at(f), std::make_pair(10, 1));
    EXPECT_EQ(floor().Edit()->text(), QStringLiteral("---END---"));
}

// Kabe values are wall-list row numbers. Deleting row 3 lowers references above 3 by one (4 to 3,
// 14 to 13). The existing 3 and Kabe_Opening are left as they were, and row 9 becomes empty.
TEST_F(List_Tabs, RowButtonsRenumberTheWallsAndTheCurrentCellFollows) {
    Launch();
    p().Kabe(0, 0, 1, 0) = 4;
    p().Kabe(1, 1, 2, 3) = 14;
    p().Kabe(0, 0, 2, 0) = 3;
    p().Kabe(0, 0, 3, 0) = Kabe_Opening;
    QTableWidget* g = wall().Grid();
    g->setCurrentCell(3, 1);
    boxes.answers = {Answer::Yes};
    wall().Command(List_Tab::Del)->click();
    EXPECT_EQ(boxes.questions.back(), "木構造計算システムTarvelo|削除しますか？");
    EXPECT_EQ(p().Kabe(0, 0, 1, 0), 3);
    EXPECT_EQ(p().Kabe(1, 1, 2, 3), 13);
    EXPECT_EQ(p().Kabe(0, 0, 2, 0), 3);
    EXPECT_EQ(p().Kabe(0, 0, 3, 0), Kabe_Opening);
    EXPECT_EQ(cell(g, 3, 1), "W-30x90");
    EXPECT_EQ(cell(g, 9, 1), "");

    // Down swaps rows 2 and 3 and the current cell follows to (3, 1). The Kabe reference that was
    // 3 becomes 2, following its row.
    g->setCurrentCell(2, 1);
    wall().Command(List_Tab::Down)->click();
    EXPECT_EQ(at(g), std::make_pair(3, 1));
    EXPECT_TRUE(painted(g, 3, 1));
    EXPECT_FALSE(painted(g, 2, 1));
    EXPECT_EQ(cell(g, 2, 1), "W-30x90");
    EXPECT_EQ(cell(g, 3, 1), "W-15x90");
    EXPECT_EQ(p().Kabe(0, 0, 1, 0), 2);

    // Undo brings back the grid as well.
    Undo_Redo(p(), -1);
    EXPECT_EQ(cell(g, 2, 1), "W-15x90");
    EXPECT_EQ(p().Kabe(0, 0, 1, 0), 3);
}

TEST_F(List_Tabs, EditingAMultiplierThenInputUpdateRecomputesTheWallQuantity) {
    Launch();
    // One storey, 4 x 3 spans, a wall run of row 2 along Y line 0.
    Project& q = p();
    const std::pair<int, int> zone[] = {{0, 0}, {0, 3}, {4, 3}, {4, 0}};
    for (int k = 0; k < 4; ++k) {
        q.Gaiku_X(0, k) = static_cast<Integer>(zone[k].first);
        q.Gaiku_Y(0, k) = static_cast<Integer>(zone[k].second);
    }
    q.Gaiku_N(0) = 4;
    q.Hashira(0, 0, 0) = q.Hashira(0, 4, 0) = Hashira_Kuda;
    for (int i = 1; i <= 4; ++i) q.Kabe(0, 0, i, 0) = 2;
    for (int z = 0; z <= 3; ++z) {
        Set_Overview_Text(q, Overview_Box::ZoonMenkeki, z, "2");
        Set_Overview_Text(q, Overview_Box::ZoonKeisuu, z, "11");
    }
    Set_Overview_Text(q, Overview_Box::YukaMenseki, 0, "10");
    Set_Overview_Text(q, Overview_Box::JisinKeisuu, 0, "11");
    // Ticking the real-time check runs the calculation at once, as the ASSERT confirms.
    Set_Rt_Chk(q, true);
    ASSERT_TRUE(q.Kabe_Ryou.Calc_Complete);
    // With multiplier 2 on row 2 the quantity is 364 x 2; after typing 4 and Update it is 364 x 4.
    EXPECT_EQ(q.Kabe_Ryou.Sonzai_Kabe(0, 0), 364.0f * 2.0f);

    wall().Grid()->setCurrentCell(2, 3);
    Type(wall().Edit(), QStringLiteral("4"));
    // Taken after typing, so the +1 counts only the Update button's refresh.
    const int plans = windows().edit_screen.get().refresh_count;
    wall().Command(List_Tab::Update)->click();
    EXPECT_EQ(q.Kabe_Ryou.Sonzai_Kabe(0, 0), 364.0f * 4.0f);
    EXPECT_EQ(windows().edit_screen.get().refresh_count, plans + 1);
    // Update pushes one undo step, unlike plain typing.
    EXPECT_EQ(q.Undo.Undo_Cur, 1);
}

TEST_F(List_Tabs, SwatchesShowTheRowColoursAndTakeClicks) {
    Launch();
    main().SSTab1()->setCurrentWidget(&wall());
    Swatch_Frame* frame = wall().Frame();
    // The swatch of row 2 is checked by its painted pixel and by hit-testing. The left and top
    // edges are inside; left + width, one past QRect::right(), is outside.
    const QRect r = frame->Swatch_Rect(2);
    const QImage shot = frame->grab().toImage();
    EXPECT_EQ(shot.pixelColor(r.center()), QColor(74, 137, 212));
    EXPECT_EQ(frame->Swatch_At(r.center()), 2);
    EXPECT_EQ(frame->Swatch_At(QPoint(r.left(), r.top())), 2);
    EXPECT_EQ(frame->Swatch_At(QPoint(r.left() + r.width(), r.center().y())), -1);  // right edge: outside
    EXPECT_EQ(frame->Swatch_At(QPoint(r.left() - 1, r.center().y())), -1);

    // Moving over a swatch gives the up-arrow cursor. A press on it hides copy_data. Moving 60 px
    // away restores the normal arrow.
    windows().copy_data.show();
    QMouseEvent move(QEvent::MouseMove, QPointF(r.center()), frame->mapToGlobal(QPointF(r.center())), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &move);
    EXPECT_EQ(frame->cursor().shape(), Qt::UpArrowCursor);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(r.center()), frame->mapToGlobal(QPointF(r.center())),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &press);
    EXPECT_FALSE(Shown(windows().copy_data));
    const QPoint away(r.center().x() + 60, r.center().y());
    QMouseEvent away_move(QEvent::MouseMove, QPointF(away), frame->mapToGlobal(QPointF(away)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &away_move);
    EXPECT_EQ(frame->cursor().shape(), Qt::ArrowCursor);
}

// Vertical header 49 reads "50", so rows are numbered from 1. Go_To(3, 2) paints grid cell (2, 1),
// so Go_To and Grid_Cell are 1-based.
TEST_F(List_Tabs, ModuleTabTypesPicksScrollsSetsAndReplaces) {
    Launch();
    main().SSTab1()->setCurrentWidget(&module());
    Module_Tab& m = module();
    QTableWidget* g = m.Grid1();
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), QStringLiteral("X"));
    EXPECT_EQ(g->verticalHeaderItem(49)->text(), QStringLiteral("50"));

    p().Koushin_Flag = 0;
    const int plans = windows().edit_screen.get().refresh_count;
    m.Go_To(3, 2);
    EXPECT_TRUE(painted(g, 2, 1));
    Type(m.Text1(), QStringLiteral("477.5"));
    EXPECT_EQ(p().Moju_Y(3), 477.5f);
    EXPECT_EQ(cell(g, 2, 1), "477.5");
    EXPECT_EQ(p().Koushin_Flag, 1);
    EXPECT_EQ(windows().edit_screen.get().refresh_count, plans + 5);  // one refresh per keystroke
    // A width that is not above 0 is refused: the cell keeps its text.
    Type(m.Text1(), QStringLiteral("0"));
    EXPECT_TRUE(m.Text1_Refused());
    EXPECT_EQ(cell(g, 2, 1), "477.5");
    EXPECT_EQ(p().Moju_Y(3), 477.5f);
    // So is a width beyond the widest span, typed key by key: the last width
    // that fits stays.
    Type(m.Text1(), QStringLiteral("100000"));
    EXPECT_TRUE(m.Text1_Refused());
    EXPECT_EQ(m.Text1()->toolTip(), QStringLiteral("0より大きく99000以下の数値を入力してください"));
    // Typed key by key, "1" to "10000" are accepted; the sixth key makes 100000, above 99000, and
    // is refused, so 10000 stays.
    EXPECT_EQ(cell(g, 2, 1), "10000");
    EXPECT_EQ(p().Moju_Y(3), 10000.0f);
    // Picking from the list writes the current cell.
    QListWidgetItem* w455 = m.List1()->findItems(QStringLiteral("455"), Qt::MatchExactly).at(0);
    emit m.List1()->itemClicked(w455);
    EXPECT_EQ(p().Moju_Y(3), 455.0f);
    EXPECT_EQ(m.Text1()->text(), QStringLiteral("455"));
    EXPECT_FALSE(m.Text1_Refused());

    // Keys: the current row stays among the fifteen rows shown.
    m.Go_To(1, 1);
    // Fifteen rows are shown. Twenty Downs from row 1 reach row 21, giving top row 21 - 15 + 1 =
    // 7. Fifteen Ups reach row 6, which becomes the top.
    Press(m.Text1(), Qt::Key_Down, 20);
    EXPECT_EQ(m.Current(), (Grid_Cell{21, 1}));
    EXPECT_EQ(m.Top_Row(), 7);
    EXPECT_TRUE(painted(g, 20, 0));
    EXPECT_FALSE(painted(g, 19, 0));
    Press(m.Text1(), Qt::Key_Up, 15);
    EXPECT_EQ(m.Top_Row(), 6);
    // Down clamps at row 50. The first Return goes to column 2 and the second back to column 1,
    // staying on row 50; the top row is 50 - 15 + 1 = 36.
    Press(m.Text1(), Qt::Key_Down, 60);
    Press(m.Text1(), Qt::Key_Return);
    EXPECT_EQ(m.Current(), (Grid_Cell{50, 2}));
    Press(m.Text1(), Qt::Key_Return);
    EXPECT_EQ(m.Current(), (Grid_Cell{50, 1}));
    EXPECT_EQ(m.Top_Row(), 36);

    // "一括設定", refused and accepted.
    boxes.inputs = {std::string("399.9"), std::string("2000")};
    m.Command2()->click();
    EXPECT_EQ(boxes.messages.back(), "木構造計算システムTarvelo|入力エラーです");
    EXPECT_EQ(cell(g, 0, 0), "910");
    m.Command2()->click();
    EXPECT_EQ(boxes.input_boxes.back(), "全てのﾓｼﾞｭｰﾙを一括して設定します|ﾓｼﾞｭｰﾙを指定してください");
    EXPECT_EQ(cell(g, 0, 0), "2000");
    EXPECT_EQ(cell(g, 49, 1), "2000");

    // "モジュール置換" in Y only.
    m.Text_OKI(0)->setText(QStringLiteral("2000"));
    m.Text_OKI(1)->setText(QStringLiteral("955"));
    m.Chk_OKI(0)->setChecked(false);
    m.Command8()->click();
    EXPECT_EQ(boxes.messages.back(), "木構造計算システムTarvelo|50個所置き換えました");
    EXPECT_EQ(cell(g, 10, 0), "2000");
    EXPECT_EQ(cell(g, 10, 1), "955");
    // One undo step brings the grid back.
    Undo_Redo(p(), -1);
    EXPECT_EQ(cell(g, 10, 1), "2000");
}

TEST_F(List_Tabs, AClickAnywhereInTheSwatchColumnPutsTheTransferSettingsAway) {
    Launch();
    main().SSTab1()->setCurrentWidget(&wall());
    Swatch_Frame* frame = wall().Frame();
    const QRect a = frame->Swatch_Rect(2), b = frame->Swatch_Rect(3);
    // A point in the gap between swatches 2 and 3, still inside the swatch column, as the two
    // ASSERTs confirm.
    const QPoint between(a.center().x(), (a.bottom() + b.top()) / 2 + 1);
    ASSERT_EQ(frame->Swatch_At(between), -1);
    ASSERT_TRUE(frame->In_Swatch_Column(between));
    windows().copy_data.show();
    // A press there hides copy_data but leaves Edit_Mode unchanged. Four pixels right of the
    // column, the window stays shown.
    const int mode = p().Edit.Edit_Mode;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(between), frame->mapToGlobal(QPointF(between)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &press);
    EXPECT_FALSE(Shown(windows().copy_data));
    EXPECT_EQ(p().Edit.Edit_Mode, mode);  // no swatch: no input type chosen
    // Right of the column the window stays.
    windows().copy_data.show();
    const QPoint right(a.right() + 4, a.center().y());
    QMouseEvent press2(QEvent::MouseButtonPress, QPointF(right), frame->mapToGlobal(QPointF(right)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &press2);
    EXPECT_TRUE(Shown(windows().copy_data));
}

TEST_F(List_Tabs, TheWallListsEndRowStaysWhite) {
    Launch();
    QTableWidget* g = wall().Grid();
    // Two passes check the end row's white both before and after the neighbouring cells are
    // painted and unpainted.
    for (int pass = 0; pass < 2; ++pass) {
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(Cell_Color(g, 10, c), QColor(Qt::white)) << pass << " " << c;
        g->setCurrentCell(9, 2);  // painting the cells around leaves it white
        g->setCurrentCell(9, 3);
    }
    // (9, 2) returns to the info background once (9, 3) becomes current.
    EXPECT_EQ(Cell_Color(g, 9, 2), Info_Background());
    // The floor list's end row is an ordinary row.
    EXPECT_EQ(Cell_Color(floor().Grid(), 10, 2), Info_Background());
}

TEST_F(List_Tabs, ColumnWidthsFollowTheTwipsAndNoDefaultTextIsClipped) {
    Launch();
    struct Case {
        QTableWidget* grid;
        std::vector<int> twips;
    };
    // Layout widths in twips, one per column. (twips + 7) / 15 gives pixels: 450 to 30, 1720 to
    // 115, 750 to 50, 1470 to 98, 1000 to 67.
    const Case cases[] = {{wall().Grid(), {450, 1720, 750, 750}}, {floor().Grid(), {450, 1470, 750, 1000}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid->objectName().toStdString());
        // The text's room: the cell's and the text's margins and the grid line.
        const int margin = 4 * (c.grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, c.grid) + 1) + 1;
        for (int col = 0; col < 4; ++col) {
            // Widest text in the column over rows 0 to 10, header and end rows included.
            int widest = 0;
            for (int r = 0; r <= 10; ++r)
                widest = std::max(widest, c.grid->fontMetrics().horizontalAdvance(c.grid->item(r, col)->text()));
            // The width of the layout, unless a text needs more.
            EXPECT_EQ(c.grid->columnWidth(col), std::max((c.twips[static_cast<std::size_t>(col)] + 7) / 15, widest + margin))
                << col;
            EXPECT_GE(c.grid->columnWidth(col), widest + margin) << col;
        }
    }
}
