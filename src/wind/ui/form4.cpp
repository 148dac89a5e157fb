#include "wind/ui/form4.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/numbers.h"
#include "model/init_data.h"
#include "files/file_items.h"
#include "platform/window_geometry.h"
#include "wind/mituke_sum.h"
#include "wind/ui/form3.h"

namespace tarvelo {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
Single Num(const QLineEdit* e) { return To_Single(Val(e->text().toStdString())).value_or(0.0f); }

QLineEdit* Box(const char* hint) {
    auto* e = new QLineEdit;
    e->setAlignment(Qt::AlignCenter);
    e->setPlaceholderText(QString::fromUtf8(hint));
    e->setFixedWidth(To_Pixels(700));
    return e;
}

}  // namespace

Form4::Form4(Form3& list)
    : QDialog(&list, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), f_(list) {
    setWindowTitle(QStringLiteral("図形入力"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 224, 192));
    setPalette(pal);

    news_[0] = new QRadioButton(QStringLiteral("X方向"));
    news_[1] = new QRadioButton(QStringLiteral("Y方向"));
    label5_ = new QLabel(QStringLiteral("1"));
    label5_->setAlignment(Qt::AlignCenter);
    hscroll1_ = new QScrollBar(Qt::Horizontal);
    hscroll1_->setRange(1, Mituke_Rows);
    combo3_ = new QComboBox;
    for (const char* t : Storey_Names) combo3_->addItem(QString::fromUtf8(t));
    t_dw_ = Box("dw"), t_w2_ = Box("W2"), t_h_ = Box("H"), t_w1_ = Box("W1"), t_dy_ = Box("dy"), t_dx_ = Box("dx");
    combo1_ = new QComboBox;
    for (const char* t : Shape_Names) combo1_->addItem(QString::fromUtf8(t));
    combo1_->setCurrentIndex(-1);
    combo2_ = new QComboBox;
    for (const char* t : Base_Names) combo2_->addItem(QString::fromUtf8(t));
    auto* unit = new QLabel(QStringLiteral("入力単位は m"));
    unit->setStyleSheet(QStringLiteral("color: blue"));
    auto* command1 = new QPushButton(QStringLiteral("ALLクリア"));
    auto* command2 = new QPushButton(QStringLiteral("転    送"));
    auto* command3 = new QPushButton(QStringLiteral("キャンセル"));
    for (QPushButton* b : {command1, command2, command3}) b->setAutoDefault(false);

    auto* g = new QGridLayout(this);
    g->addWidget(news_[0], 0, 0);
    g->addWidget(news_[1], 1, 0);
    g->addWidget(unit, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("dw")), 0, 1, Qt::AlignRight);
    g->addWidget(t_dw_, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("W2")), 1, 1, Qt::AlignRight);
    g->addWidget(t_w2_, 1, 2);
    g->addWidget(label5_, 2, 0);
    g->addWidget(hscroll1_, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("H")), 2, 2, Qt::AlignRight);
    g->addWidget(t_h_, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("階")), 3, 0, Qt::AlignRight);
    g->addWidget(combo3_, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("W1")), 3, 2, Qt::AlignRight);
    g->addWidget(t_w1_, 3, 3);
    g->addWidget(new QLabel(QStringLiteral("dy")), 4, 0, Qt::AlignRight);
    g->addWidget(t_dy_, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("基点")), 4, 2, Qt::AlignRight);
    g->addWidget(combo2_, 4, 3);
    g->addWidget(new QLabel(QStringLiteral("dx")), 5, 0, Qt::AlignRight);
    g->addWidget(t_dx_, 5, 1);
    g->addWidget(combo1_, 6, 0, 1, 2);
    g->addWidget(command1, 6, 2, 1, 2);
    g->addWidget(command2, 7, 0, 1, 2);
    g->addWidget(command3, 7, 2, 1, 2);

    connect(combo1_, &QComboBox::currentIndexChanged, this, [this] { Show_Shape(); });
    connect(combo2_, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    connect(t_dy_, &QLineEdit::textChanged, this, [this] {
        if (!dy_lock_) abs_dy_ = Num(t_dy_) + Base_Height(combo2_->currentIndex(), H1(), H2());
    });
    connect(command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(hscroll1_, &QScrollBar::valueChanged, this, [this](int n) { HScroll1_Change(n); });
    for (int i = 0; i < 2; ++i)
        connect(news_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { News_Click(i); });

    combo2_->setCurrentIndex(4);
    combo3_->setCurrentIndex(0);
    news_[f_.Proj().Mituke_Dir == 1 ? 1 : 0]->setChecked(true);
    Settings_Store& s = f_.Settings();
    Move_Twips(*this, Stored_Twips(s, Settings_Title_App, Settings_Title_Section, "Mituke_Zu_Left", 1000),
               Stored_Twips(s, Settings_Title_App, Settings_Title_Section, "Mituke_Zu_Top", 1000), 1000, 1000);
    const int r = f_.Row();
    stepping_ = true;
    hscroll1_->setValue(r);
    stepping_ = false;
    label5_->setText(QString::number(r));
    f_.Highlight_Row(r);
    Set_Value();
}

Single Form4::H1() const { return Num(f_.Text2()); }
Single Form4::H2() const { return Num(f_.Text3()); }

Shape_Input Form4::Input() const {
    Shape_Input in;
    in.W1 = t_w1_->text().toStdString();
    in.H = t_h_->text().toStdString();
    in.W2 = t_w2_->text().toStdString();
    in.dw = t_dw_->text().toStdString();
    in.dx = t_dx_->text().toStdString();
    in.dy = t_dy_->text().toStdString();
    in.shape = combo1_->currentIndex();
    in.base = combo2_->currentIndex();
    in.storey = combo3_->currentIndex();
    return in;
}

std::string Form4::Get_Sum() const { return Shape_Signature(Input(), abs_dy_); }

void Form4::Set_Value() {
    const Mituke_List& l = f_.List();
    const int r = f_.Row();
    t_w1_->setText(Q(l.cell(r, 2)));
    t_h_->setText(Q(l.cell(r, 3)));
    t_w2_->setText(Q(l.cell(r, 4)));
    t_dw_->setText(Q(l.cell(r, 5)));
    t_dx_->setText(Q(l.cell(r, 6)));
    abs_dy_ = To_Single(Val(l.cell(r, 7))).value_or(0.0f);
    bool any = false;
    for (int c = 1; c <= 7; ++c) any = any || !l.cell(r, c).empty();
    if (any) {
        const int st = Storey_Choice_Of(l.cell(r, 1));
        if (st >= 0) combo3_->setCurrentIndex(st);
    }
    combo1_->setCurrentIndex(Shape_Of(Num(t_w1_), Num(t_w2_), Num(t_dw_)));
    const int base = Base_Of(abs_dy_, H1(), H2());
    if (combo2_->currentIndex() == base) Combo2_Click();
    else combo2_->setCurrentIndex(base);
    saved_sum_ = Get_Sum();
}

void Form4::Combo2_Click() {
    dy_lock_ = true;
    t_dy_->setText(Q(Shown_Single(Dy_Above(abs_dy_, combo2_->currentIndex(), H1(), H2()))));
    dy_lock_ = false;
}

void Form4::Show_Shape() {
    // The boxes a shape does not read are hidden; they keep their texts.
    const int k = combo1_->currentIndex();
    t_w2_->setVisible(k == Shape_Even_Trapezoid || k == Shape_Uneven_Trapezoid);
    t_dw_->setVisible(k < 0 || k == Shape_Uneven_Trapezoid || k == Shape_Scalene);
}

void Form4::Command1_Click() {
    if (f_.Proj().Dialog->question("入力値をクリアしますか？", Mituke_Title, false, Answer::No) != Answer::Yes) return;
    combo1_->setCurrentIndex(Shape_Rectangle);
    combo2_->setCurrentIndex(4);
    combo3_->setCurrentIndex(0);
    for (QLineEdit* e : {t_dx_, t_dy_, t_dw_, t_w1_, t_w2_, t_h_}) e->clear();
}

void Form4::Command2_Click() {
    if (f_.Proj().Dialog->question("入力値を面積算定リストに転送しますか？", Mituke_Title, false, Answer::No) !=
        Answer::Yes)
        return;
    const std::array<std::string, 7> cells = Shape_Row_Cells(Input(), H1(), H2());
    Mituke_List& l = f_.List();
    for (int c = 1; c <= 7; ++c) l.cell(f_.Row(), c) = cells[static_cast<std::size_t>(c - 1)];
    f_.Refresh_List();
    saved_sum_ = Get_Sum();
}

bool Form4::Unsaved(const char* second_line) {
    if (Get_Sum() == saved_sum_) return false;
    return f_.Proj().Dialog->question(std::string("データが更新されています！\n") + second_line, Mituke_Title, false,
                                      Answer::No) != Answer::Yes;
}

void Form4::Command3_Click() {
    if (Unsaved("図形入力を中止してリスト画面に戻りますか？")) return;
    f_.Highlight_Row(0);
    Settings_Store& s = f_.Settings();
    s.set(Settings_Title_App, Settings_Title_Section, "Mituke_Zu_Left", Plain_Single(static_cast<float>(Left_Twips(*this))));
    s.set(Settings_Title_App, Settings_Title_Section, "Mituke_Zu_Top", Plain_Single(static_cast<float>(Top_Twips(*this))));
    done(0);
}

void Form4::HScroll1_Change(int n) {
    if (stepping_) return;
    if (Unsaved("更新を破棄してリスト番号を移動しますか？")) return;
    label5_->setText(QString::number(n));
    f_.Highlight_Row(n);
    Set_Value();
}

void Form4::News_Click(int index) {
    if (Unsaved("更新を破棄して方向を切り替えますか？")) return;
    const int r = f_.Row();
    f_.Chenge_XY_Click(index);
    f_.Highlight_Row(r);
    Set_Value();
}

}  // namespace tarvelo
