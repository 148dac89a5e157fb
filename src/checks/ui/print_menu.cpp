/*
 * Builds the print dialog and binds each control to a field of the project's print options. Each
 * toggle, selection or edit writes straight into p_.Print through its lambda, so the options
 * always match what the dialog shows. The constructor resets those options first, and its
 * setChecked calls push the defaults back through the same lambdas. The accessors bounds-check
 * their index before returning a control. "出力開始" runs the print over the pages, then stores the
 * window's place unless the run's gate failed, and hides the dialog; cancel stores the place and
 * hides.
 */
#include "checks/ui/print_menu.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "base/table.h"
#include "checks/print_run.h"
#include "platform/window_geometry.h"

namespace tarvelo {

namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

template <typename T, std::size_t N>
T* Checked(T* const (&controls)[N], int i, const char* what) {
    if (i < 0 || static_cast<std::size_t>(i) >= N || !controls[i]) throw Index_Error(what);
    return controls[i];
}

}  // namespace

Print_Menu::Print_Menu(Project& p, Settings_Store& s, Printer_Port& printer)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      p_(p),
      s_(s),
      printer_(printer) {
    setWindowTitle(Q("印 刷"));
    // The reset comes before any widget is built, so each control's starting state and the options
    // it writes to begin equal. o stays a reference to the same options.
    p_.Print = Print_Options{};
    Print_Options& o = p_.Print;

    for (int i = 0; i < 7; ++i) {
        // The caption is read from the options; for Box_Haiti it depends on HaitiOpt, so the haiti
        // lambda below sets that caption again.
        check1_[i] = new QCheckBox(Q(Check1_Caption(o, i)));
        check1_[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        connect(check1_[i], &QCheckBox::toggled, this, [this, i](bool on) { p_.Print.Check1(i) = on; });
    }
    for (int i = 0; i < 5; ++i) {
        pv_on_[i] = new QPushButton(Q("印刷プレビュー"));
        pv_on_[i]->setObjectName(QStringLiteral("PV_ON_%1").arg(i));
        pv_on_[i]->setAutoDefault(false);
        connect(pv_on_[i], &QPushButton::clicked, this, [this, i] {
            // Until the program sets open_preview, a preview button does nothing.
            if (open_preview) open_preview(i);
        });
    }

    // "出力項目": the three A4 portrait reports.
    auto* items = new QGroupBox(Q("出力項目"));
    auto* items_layout = new QVBoxLayout(items);
    auto* title_row = new QHBoxLayout;
    title_row->addWidget(check1_[Box_Title]);
    title_row->addStretch();
    title_row->addWidget(pv_on_[Group_Kentou]);
    items_layout->addLayout(title_row);
    auto* haiti_row = new QHBoxLayout;
    auto* haiti_group = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        haiti_[i] = new QRadioButton(Q(i == 0 ? "偏心率" : "1/4ゾーン"));
        haiti_group->addButton(haiti_[i]);
        haiti_row->addWidget(haiti_[i]);
        connect(haiti_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Switching fires toggled on both buttons. Only the one turning on writes HaitiOpt and
            // recaptions Box_Haiti, so the write happens once.
            if (!on) return;
            p_.Print.HaitiOpt = static_cast<std::int16_t>(i);
            check1_[Box_Haiti]->setText(Q(Check1_Caption(p_.Print, Box_Haiti)));
        });
    }
    // The button starts unchecked, so this emits toggled(true), which stores HaitiOpt 0 and sets
    // the box caption.
    haiti_[0]->setChecked(true);
    haiti_row->addStretch();
    items_layout->addLayout(haiti_row);
    items_layout->addWidget(check1_[Box_Haiti]);
    items_layout->addWidget(check1_[Box_Kanamono]);
    auto* a4 = new QLabel(Q("A4縦"));
    QFont underlined = a4->font();
    underlined.setUnderline(true);
    a4->setFont(underlined);
    items_layout->addWidget(a4);
    auto* tai = new QGroupBox(Q("接合耐力の計算方法"));
    auto* tai_layout = new QHBoxLayout(tai);
    // These two have no button group; as radio buttons inside the same box they exclude each
    // other.
    for (int i = 0; i < 2; ++i) {
        opt_tai_[i] = new QRadioButton(Q(i == 0 ? "金物表より" : "5.3xN"));
        tai_layout->addWidget(opt_tai_[i]);
        connect(opt_tai_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) p_.Print.Opt_Tai = static_cast<std::int16_t>(i);
        });
    }
    // This fires the lambda so that Opt_Tai starts at 0.
    opt_tai_[0]->setChecked(true);
    items_layout->addWidget(tai);

    // One group a sheet: its box, its preview button, and "印刷設定" with the
    // paper, and what else the sheet reads.
    auto sheet_group = [this](int box, int group, const char* names[3], QComboBox* combo, QCheckBox* colour,
                              QCheckBox* extra) {
        // box indexes check1_ and group indexes pv_on_, paper_ and Paper(group). names[code] gives
        // the object name of the button for paper code 0..2. A null colour or extra leaves out
        // that row.
        auto* frame = new QGroupBox(Q("印刷設定"));
        auto* frame_layout = new QVBoxLayout(frame);
        auto* paper_row = new QHBoxLayout;
        auto* exclusive = new QButtonGroup(this);
        // The caption's position is the paper code stored in Paper(group): 0 A4 portrait, 1 A4
        // landscape, 2 A3 landscape.
        static const char* const captions[3] = {"A4縦", "A4横", "A3横"};
        for (int code = 0; code < 3; ++code) {
            auto* b = new QRadioButton(Q(captions[code]));
            b->setObjectName(Q(names[code]));
            exclusive->addButton(b);
            paper_row->addWidget(b);
            paper_[group][code] = b;
            connect(b, &QRadioButton::toggled, this, [this, group, code](bool on) {
                if (on) p_.Print.Paper(group) = static_cast<std::int16_t>(code);
            });
        }
        // Checking A4 portrait fires the lambda, so each group's paper starts at code 0.
        paper_[group][0]->setChecked(true);
        frame_layout->addLayout(paper_row);
        if (colour) frame_layout->addWidget(colour);
        auto* scale_row = new QHBoxLayout;
        scale_row->addWidget(new QLabel(Q("縮　尺 = １／")));
        scale_row->addWidget(combo);
        scale_row->addStretch();
        frame_layout->addLayout(scale_row);
        if (extra) frame_layout->addWidget(extra);
        auto* column = new QVBoxLayout;
        auto* head = new QHBoxLayout;
        head->addWidget(check1_[box]);
        head->addStretch();
        head->addWidget(pv_on_[group]);
        column->addLayout(head);
        column->addWidget(frame);
        column->addStretch();
        return column;
    };
    auto scale_box = [this](int n, std::string& text, const QStringList& list) {
        auto* c = new QComboBox;
        // The box is editable, so the text written back may be any string, not only an entry from
        // the list.
        c->setEditable(true);
        c->addItems(list);
        // The current text is set before the signal is connected, so loading writes nothing back.
        // The lambda captures text by reference and writes every later edit into that options
        // string.
        c->setCurrentText(QString::fromStdString(text));
        c->setObjectName(QStringLiteral("Combo%1").arg(n));
        connect(c, &QComboBox::currentTextChanged, this, [&text](const QString& t) { text = t.toStdString(); });
        combo_[n] = c;
        return c;
    };
    // Only scale box 1 offers the 1/50 and 1/75 scales; the other three start at 1/100.
    const QStringList from_50 = {"50", "75", "100", "125", "150", "200", "250", "300"};
    const QStringList from_100 = {"100", "125", "150", "200", "250", "300"};
    col_f_ = new QCheckBox(Q("カラー印刷"));
    // These are set from the reset options before their signals are connected, so setting them
    // writes nothing back.
    col_f_->setChecked(o.Col_Chk_F);
    connect(col_f_, &QCheckBox::toggled, this, [this](bool on) { p_.Print.Col_Chk_F = on; });
    col_j_ = new QCheckBox(Q("カラー印刷"));
    col_j_->setChecked(o.Col_Chk_J);
    connect(col_j_, &QCheckBox::toggled, this, [this](bool on) { p_.Print.Col_Chk_J = on; });
    check2_ = new QCheckBox(Q("階毎に用紙を分ける"));
    connect(check2_, &QCheckBox::toggled, this, [this](bool on) { p_.Print.Check2 = on; });

    // Each array is ordered by paper code, not by the number in the name: fuse_names[2],
    // "Option6", is the A3 landscape button.
    const char* fuse_names[3] = {"Option1", "Option2", "Option6"};
    const char* jiku_names[3] = {"Option4", "Option3", "Option5"};
    const char* mituke_names[3] = {"Option8", "Option9", "Option7"};
    const char* chokka_names[3] = {"Option11", "Option10", "Option12"};
    auto* sheets = new QHBoxLayout;
    // Four sheet groups, two to a row; each one registers its scale box in combo_ under the number
    // given to scale_box.
    sheets->addLayout(sheet_group(Box_Fusezu, Group_Fusezu, fuse_names, scale_box(1, o.Combo1, from_50), col_f_, check2_));
    sheets->addLayout(
        sheet_group(Box_Jikugumizu, Group_Jikugumi, jiku_names, scale_box(2, o.Combo2, from_100), col_j_, nullptr));
    auto* sheets2 = new QHBoxLayout;
    sheets2->addLayout(
        sheet_group(Box_Mituke, Group_Mituke, mituke_names, scale_box(4, o.Combo4, from_100), nullptr, nullptr));
    sheets2->addLayout(
        sheet_group(Box_Chokka, Group_Chokka, chokka_names, scale_box(5, o.Combo5, from_100), nullptr, nullptr));

    command4_ = new QPushButton(Q("ﾌﾟﾘﾝﾀの設定"));
    command2_ = new QPushButton(Q("出力開始"));
    command3_ = new QPushButton(Q("ｷｬﾝｾﾙ"));
    // No button here becomes the dialog's default when it takes focus, so Enter presses none of
    // them by itself.
    for (QPushButton* b : {command4_, command2_, command3_}) b->setAutoDefault(false);
    combo3_ = new QComboBox;
    // The list is filled before currentTextChanged is connected, so adding the first name does not
    // reach the port.
    for (const std::string& name : printer_.printer_names()) combo3_->addItem(QString::fromStdString(name));
    Show_Current_Printer();
    connect(combo3_, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        // The shown name goes to the port first. The check that follows puts the list back on the
        // port's printer if the port did not take the name.
        printer_.set_current_printer(name.toStdString());
        Show_Current_Printer();
    });
    connect(command4_, &QPushButton::clicked, this,
            [this] { printer_.show_properties(combo3_->currentText().toStdString()); });
    connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(command3_, &QPushButton::clicked, this, [this] { Command3_Click(); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(command4_);
    bottom->addWidget(combo3_, 1);
    bottom->addWidget(command2_);
    bottom->addWidget(command3_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(items);
    layout->addLayout(sheets);
    layout->addLayout(sheets2);
    layout->addLayout(bottom);

    // The dialog is placed at its stored Menu_Left and Menu_Top values.
    Move_Twips(*this, Stored_Value(s_, "Menu_Left"), Stored_Value(s_, "Menu_Top"));
}

QCheckBox* Print_Menu::Check1(int i) const { return Checked(check1_, i, "Check1 index out of range"); }
QPushButton* Print_Menu::PV_ON(int i) const { return Checked(pv_on_, i, "PV_ON index out of range"); }
QRadioButton* Print_Menu::HaitiOpt(int i) const { return Checked(haiti_, i, "HaitiOpt index out of range"); }
QRadioButton* Print_Menu::Opt_Tai(int index) const { return Checked(opt_tai_, index, "Opt_Tai index out of range"); }
QComboBox* Print_Menu::Combo(int n) const { return Checked(combo_, n, "Combo number out of range"); }

// Groups run 0..4 to match paper_[5]. A row that no sheet group filled stays null, so its codes
// also throw through Checked.
QRadioButton* Print_Menu::Paper_Option(int group, int paper_code) const {
    if (group < 0 || group > 4) throw Index_Error("paper group out of range");
    return Checked(paper_[group], paper_code, "paper code out of range");
}

void Print_Menu::Show_Current_Printer() {
    // A current printer the list does not hold (its queue went away after the
    // program started) gives way to the first listed one the port takes, so
    // that the run prints on the printer the list shows.
    int at = combo3_->findText(QString::fromStdString(printer_.current_printer()));
    // Listed names are offered in order until the port reports one the list holds. For example,
    // with the port on an unlisted X and a list of A and B: A is offered, and if the port then
    // reports A, at becomes 0 and the loop stops. If no name is taken, at stays -1.
    for (int i = 0; at < 0 && i < combo3_->count(); ++i) {
        printer_.set_current_printer(combo3_->itemText(i).toStdString());
        at = combo3_->findText(QString::fromStdString(printer_.current_printer()));
    }
    if (at < 0 || at == combo3_->currentIndex()) return;
    // With signals blocked, the change does not reach the selection lambda, which would call the
    // port and this method again.
    const QSignalBlocker quiet(combo3_);
    combo3_->setCurrentIndex(at);
}

void Print_Menu::Show_Modal() {
    setModal(true);
    // exec returns once Leave calls done.
    exec();
}

void Print_Menu::Store_Place() {
    Store_Twips(s_, "Menu_Left", Left_Twips(*this));
    Store_Twips(s_, "Menu_Top", Top_Twips(*this));
}

void Print_Menu::Leave() {
    done(QDialog::Rejected);
    hide();
}

void Print_Menu::Command2_Click() {
    // pages is dereferenced, so it must point to report pages.
    const Print_Outcome outcome = Print_Run(p_, printer_, *pages);
    // After the gate's message the dialog goes without storing its place.
    if (outcome != Print_Outcome::Gate_Failed) Store_Place();
    Leave();
}

void Print_Menu::Command3_Click() {
    Store_Place();
    Leave();
}

void Print_Menu::Unload() {
    // The place of a minimised window is not stored.
    if (!isMinimized()) Store_Place();
}

}  // namespace tarvelo
