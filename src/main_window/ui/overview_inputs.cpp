/*
 * Builds the two overview tab pages and the weights row as widgets without a parent, and keeps
 * their state tied to the project. Each line edit is made by Make_Box, which files it in boxes_ by
 * kind and index and sends the user's edits to Set_Overview_Text. The option buttons, scroll bars,
 * roof choice and ticks send user actions to their own Set_ functions. Show_All reads every box
 * and control back from the project. Signals that code changes would also emit are blocked, so a
 * redraw does not write back into the project.
 */
#include "main_window/ui/overview_inputs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/overview.h"

namespace tarvelo {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* Label(const char* text) { return new QLabel(QString::fromUtf8(text)); }

QLabel* Centred(const char* text) {
    QLabel* l = Label(text);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The static diagram of the three strips of one direction.
class Strip_Diagram : public QWidget {
public:
    // The minimum size keeps the three strips and their labels readable.
    explicit Strip_Diagram(bool x_direction) : x_(x_direction) { setMinimumSize(84, 64); }

protected:
    // The rectangle is split one quarter, one half, one quarter. For example, at a width of 80 the
    // cuts fall at 20 and 60. X strips stand side by side and are labelled X1, X3, X2 from the
    // left; Y strips are stacked and labelled Y2, Y3, Y1 from the top. Only the two outer strips
    // are filled.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The uneven inset keeps the right and bottom border lines inside the widget.
        const QRect r = rect().adjusted(4, 4, -5, -5);
        painter.drawRect(r);
        const char* names[3] = {x_ ? "X1" : "Y2", x_ ? "X3" : "Y3", x_ ? "X2" : "Y1"};
        for (int k = 0; k < 3; ++k) {
            QRect cell;
            if (x_) {
                const int a = r.left() + (k == 0 ? 0 : k == 1 ? r.width() / 4 : r.width() * 3 / 4);
                const int b = r.left() + (k == 0 ? r.width() / 4 : k == 1 ? r.width() * 3 / 4 : r.width());
                cell = QRect(a, r.top(), b - a, r.height());
            } else {
                const int a = r.top() + (k == 0 ? 0 : k == 1 ? r.height() / 4 : r.height() * 3 / 4);
                const int b = r.top() + (k == 0 ? r.height() / 4 : k == 1 ? r.height() * 3 / 4 : r.height());
                cell = QRect(r.left(), a, r.width(), b - a);
            }
            // The fill starts one pixel in, so it does not cover the strip's left and top lines.
            if (k != 1) painter.fillRect(cell.adjusted(1, 1, 0, 0), QColor(200, 230, 255));
            painter.drawRect(cell);
            painter.drawText(cell, Qt::AlignCenter, QString::fromLatin1(names[k]));
        }
    }

private:
    bool x_;
};

}  // namespace

// All three builds must come before Show_All, because Show_All only visits the boxes that Make_Box
// has registered.
Overview_Inputs::Overview_Inputs(Project& p, QObject* parent) : QObject(parent), p_(p) {
    tab1_ = Build_Tab1();
    tab2_ = Build_Tab2();
    weights_ = Build_Weights();
    Show_All();
}

// A positive chars fixes the width to that many zero digits plus 10 pixels; 0 leaves the width to
// the layout. Each kind's list grows to index + 1 and pads any gap with nullptr.
QLineEdit* Overview_Inputs::Make_Box(Overview_Box box, int index, int chars) {
    auto* e = new QLineEdit;
    e->setObjectName(QStringLiteral("box_%1_%2").arg(static_cast<int>(box)).arg(index));
    if (chars > 0) e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 10);
    auto& list = boxes_[static_cast<std::size_t>(box)];
    if (list.size() <= static_cast<std::size_t>(index)) list.resize(static_cast<std::size_t>(index) + 1, nullptr);
    list[static_cast<std::size_t>(index)] = e;
    // textEdited fires only for the user's edits, so texts set by Show_Text are never written
    // back.
    connect(e, &QLineEdit::textEdited, this,
            [this, box, index](const QString& text) { Set_Overview_Text(p_, box, index, text.toStdString()); });
    return e;
}

QWidget* Overview_Inputs::Build_Tab1() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setSpacing(4);

    auto* names = new QGridLayout;
    names->addWidget(Label("物件名"), 0, 0);
    names->addWidget(Make_Box(Overview_Box::Title, 0, 0), 0, 1, 1, 2);
    names->addWidget(Label("事務所名"), 1, 0);
    names->addWidget(Make_Box(Overview_Box::Title_Jimusyo, 0, 0), 1, 1, 1, 2);
    names->addWidget(Label("設計者名"), 2, 0);
    names->addWidget(Make_Box(Overview_Box::Title_Sekkeisya, 0, 0), 2, 1);
    check2_ = new QCheckBox(QStringLiteral("自動保存"));
    connect(check2_, &QCheckBox::clicked, this, [this](bool on) { Set_Check2(p_, on); });
    names->addWidget(check2_, 2, 2);
    names->setColumnStretch(1, 1);
    v->addLayout(names);

    auto* row = new QHBoxLayout;
    auto* kai = new QGroupBox(QStringLiteral("階 数"));
    auto* kai_layout = new QHBoxLayout(kai);
    auto* group = new QButtonGroup(kai);
    // The button group makes the two choices exclusive. Set_KAI_Opt gets the 0-based index, so the
    // button labelled 1 sends 0.
    for (int i = 0; i < 2; ++i) {
        kai_opt_[static_cast<std::size_t>(i)] = new QRadioButton(QString::number(i + 1));
        group->addButton(kai_opt_[static_cast<std::size_t>(i)], i);
        kai_layout->addWidget(kai_opt_[static_cast<std::size_t>(i)]);
        connect(kai_opt_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { Set_KAI_Opt(p_, i); });
    }
    row->addWidget(kai);

    auto* modules = new QGroupBox(QStringLiteral("最大ﾓｼﾞｭｰﾙ数 (X ,Y方向)"));
    auto* mod_layout = new QGridLayout(modules);
    for (int i = 0; i < 2; ++i) {
        mod_layout->addWidget(Make_Box(Overview_Box::MJ_Count, i, 3), i, 0);
        auto* bar = new QScrollBar(Qt::Horizontal);
        bar->setRange(1, 50);
        bar->setMinimumWidth(60);
        hscroll_[static_cast<std::size_t>(i)] = bar;
        // valueChanged fires on changes made by code too, which is why Show_Controls blocks this
        // bar's signals.
        connect(bar, &QScrollBar::valueChanged, this, [this, i](int value) { Set_HScroll(p_, i, value); });
        mod_layout->addWidget(bar, i, 1);
    }
    row->addWidget(modules, 1);
    v->addLayout(row);

    auto* areas = new QGroupBox(QStringLiteral("床面積 (㎡) ※小屋裏等を含む   地震係数"));
    auto* a = new QGridLayout(areas);
    a->addWidget(Label("1階面積"), 0, 0);
    a->addWidget(Make_Box(Overview_Box::YukaMenseki, 0, 6), 0, 1);
    a->addWidget(Label("1階係数"), 0, 2);
    a->addWidget(Make_Box(Overview_Box::JisinKeisuu, 0, 4), 0, 3);
    a->addWidget(Label("2階面積"), 1, 0);
    a->addWidget(Make_Box(Overview_Box::YukaMenseki, 1, 6), 1, 1);
    a->addWidget(Label("2階係数"), 1, 2);
    a->addWidget(Make_Box(Overview_Box::JisinKeisuu, 1, 4), 1, 3);
    combo1_ = new QComboBox;
    combo1_->addItem(QStringLiteral("重い屋根"));
    combo1_->addItem(QStringLiteral("軽い屋根"));
    // activated fires only on a user's choice, so setCurrentIndex in Show_Controls does not call
    // Set_Combo1.
    connect(combo1_, &QComboBox::activated, this, [this](int index) { Set_Combo1(p_, index); });
    a->addWidget(combo1_, 0, 4);
    check1_ = new QCheckBox(QStringLiteral("連 動"));
    connect(check1_, &QCheckBox::clicked, this, [this](bool on) { Set_Check1(p_, on); });
    a->addWidget(check1_, 1, 4);
    a->setColumnStretch(5, 1);
    v->addWidget(areas);

    auto* wind = new QGroupBox(QStringLiteral("見付面積 (㎡)   風圧係数"));
    auto* w = new QGridLayout(wind);
    w->addWidget(Centred("→Ｘ方向"), 0, 1);
    w->addWidget(Centred("↑Ｙ方向"), 0, 2);
    w->addWidget(Label("１階面積"), 1, 0);
    w->addWidget(Label("２階面積"), 2, 0);
    for (int fl = 0; fl <= 1; ++fl)
        for (int d = 0; d <= 1; ++d) w->addWidget(Make_Box(Overview_Box::MitukeMenseki, fl * 2 + d, 6), fl + 1, d + 1);
    w->addWidget(Label("風圧係数"), 1, 3, Qt::AlignRight);
    w->addWidget(Make_Box(Overview_Box::HuuatuKeisuu, 0, 4), 1, 4);
    command9_ = new QPushButton(QStringLiteral("見付面積算定"));
    command9_->setObjectName(QStringLiteral("Command9"));
    w->addWidget(command9_, 2, 3, 1, 2);
    w->setColumnStretch(5, 1);
    v->addWidget(wind);
    v->addStretch(1);
    return page;
}

QWidget* Overview_Inputs::Build_Tab2() {
    static const char* const zone_heads[4] = {"X1", "X2", "Y1", "Y2"};
    static const char* const zone_heads_wide[4] = {"Ｘ 1", "Ｘ 2", "Ｙ 1", "Ｙ 2"};
    static const char* const storeys[2] = {"１階", "２階"};
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setSpacing(4);

    auto* zones = new QGroupBox(QStringLiteral("1/4ゾーン 床面積 (㎡)   係数(ゾーン単位)"));
    auto* z = new QGridLayout(zones);
    for (int k = 0; k < 4; ++k) z->addWidget(Centred(zone_heads[k]), 0, k + 2);
    z->addWidget(Label("床面積"), 1, 0, 2, 1);
    z->addWidget(Label("係数"), 3, 0, 2, 1);
    for (int fl = 0; fl <= 1; ++fl) {
        z->addWidget(Label(storeys[fl]), fl + 1, 1);
        z->addWidget(Label(storeys[fl]), fl + 3, 1);
        for (int k = 0; k < 4; ++k) {
            // Indices run 4 × storey + zone, with zones in the order X1, X2, Y1, Y2. For example,
            // storey 2 Y1 is 6.
            z->addWidget(Make_Box(Overview_Box::ZoonMenkeki, fl * 4 + k, 5), fl + 1, k + 2);
            z->addWidget(Make_Box(Overview_Box::ZoonKeisuu, fl * 4 + k, 5), fl + 3, k + 2);
        }
    }
    z->setColumnStretch(6, 1);
    v->addWidget(zones);

    auto* storage = new QGroupBox(QStringLiteral("1/4ゾーン 物置面積 (㎡) A=ａ x 高さ／2.1"));
    auto* s = new QGridLayout(storage);
    for (int k = 0; k < 4; ++k) s->addWidget(Centred(zone_heads_wide[k]), 0, k + 1);
    for (int fl = 0; fl <= 1; ++fl) {
        s->addWidget(Label(storeys[fl]), fl + 1, 0);
        // The same 4 × storey + zone index as the zone areas above.
        for (int k = 0; k < 4; ++k) s->addWidget(Make_Box(Overview_Box::MonookiMenkeki, fl * 4 + k, 5), fl + 1, k + 1);
    }
    s->setColumnStretch(5, 1);
    v->addWidget(storage);

    auto* diagrams = new QHBoxLayout;
    for (bool x : {true, false}) {
        auto* frame = new QGroupBox;
        auto* f = new QVBoxLayout(frame);
        f->addWidget(new Strip_Diagram(x));
        diagrams->addWidget(frame);
    }
    diagrams->addStretch(1);
    v->addLayout(diagrams);
    v->addStretch(1);
    return page;
}

QWidget* Overview_Inputs::Build_Weights() {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(4, 0, 4, 0);
    h->addWidget(Label("1F/2F"));
    // Box 0 holds the first-storey weight and box 1 the second.
    h->addWidget(Make_Box(Overview_Box::Omomi, 0, 3));
    h->addWidget(Make_Box(Overview_Box::Omomi, 1, 3));
    h->addStretch(1);
    return row;
}

QLineEdit* Overview_Inputs::Box(Overview_Box box, int index) const {
    // An unknown kind makes at throw std::out_of_range, and an index outside the kind's list
    // throws Index_Error.
    const auto& list = boxes_.at(static_cast<std::size_t>(box));
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) throw Index_Error("overview box index out of range");
    return list[static_cast<std::size_t>(index)];
}

QRadioButton* Overview_Inputs::KAI_Opt(int index) const { return kai_opt_.at(static_cast<std::size_t>(index)); }
QScrollBar* Overview_Inputs::HScroll(int index) const { return hscroll_.at(static_cast<std::size_t>(index)); }

void Overview_Inputs::Show_Text(Overview_Box box, int index) {
    QLineEdit* e = Box(box, index);
    const QString text = Q(Overview_Text(p_, box, index));
    // setText is skipped when the text is unchanged, so an equal value does not reset the box's
    // cursor or selection.
    if (e->text() != text) e->setText(text);
}

void Overview_Inputs::Show_Controls() {
    for (int i = 0; i < 2; ++i) {
        // The blocker stops setValue from calling Set_HScroll again; a stored value outside 1 to
        // 50 leaves the bar where it is.
        QSignalBlocker block(hscroll_[static_cast<std::size_t>(i)]);
        const int v = p_.Ctl.HScroll(i);
        if (v >= 1 && v <= 50) hscroll_[static_cast<std::size_t>(i)]->setValue(v);
    }
    // Any stored value other than 1 checks the first button.
    kai_opt_[p_.Ctl.KAI_Opt == 1 ? 1 : 0]->setChecked(true);
    combo1_->setCurrentIndex(p_.Ctl.Combo1_Index);
    check1_->setChecked(p_.Ctl.Check1);
    check2_->setChecked(p_.Ctl.Check2);
    // Both weight boxes are enabled or disabled together, as Omomi_Enabled decides from the
    // project.
    const bool weights = Omomi_Enabled(p_);
    Box(Overview_Box::Omomi, 0)->setEnabled(weights);
    Box(Overview_Box::Omomi, 1)->setEnabled(weights);
}

void Overview_Inputs::Show_All() {
    // Redraws every registered box of every kind, then the other controls.
    for (std::size_t b = 0; b < boxes_.size(); ++b)
        for (std::size_t i = 0; i < boxes_[b].size(); ++i) Show_Text(static_cast<Overview_Box>(b), static_cast<int>(i));
    Show_Controls();
}

}  // namespace tarvelo
