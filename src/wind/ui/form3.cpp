#include "wind/ui/form3.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "files/file_items.h"
#include "model/init_data.h"
#include "base/numbers.h"
#include "platform/window_geometry.h"
#include "wind/mituke_sum.h"

namespace tarvelo {

namespace {

const char* const Headings[8] = {"階", "下辺(m)", "高さ(m)", "上辺(m)", "ｵﾌｾｯﾄ(左)", "位置(X)", "位置(Y)", "面積(㎡)"};
constexpr int Rows = 50;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLineEdit* Level_Box(float value) {
    auto* e = new QLineEdit(Q(Plain_Single(value)));
    e->setAlignment(Qt::AlignRight);
    e->setReadOnly(true);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + 10);
    return e;
}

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
        connect(chenge_xy_[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, i] { Chenge_XY_Click(i); });
    }

    grid1_ = new QTableWidget(Rows, 8);
    grid1_->setObjectName(QStringLiteral("Grid1"));
    QStringList heads;
    for (const char* h : Headings) heads << QString::fromUtf8(h);
    grid1_->setHorizontalHeaderLabels(heads);
    grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid1_->verticalHeader()->setDefaultSectionSize(grid1_->fontMetrics().height() + 6);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < 8; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid1_->setItem(r, c, item);
        }

    command3_ = new QPushButton(QStringLiteral("面積 転送"));
    command3_->setObjectName(QStringLiteral("Command3"));
    connect(command3_, &QPushButton::clicked, this, [this] { Command3_Click(); });

    auto* levels = new QGroupBox(QStringLiteral("高さ設定"));
    auto* l = new QGridLayout(levels);
    text3_ = Level_Box(p_.Floor_Height(1));
    text2_ = Level_Box(p_.Floor_Height(0));
    l->addWidget(new QLabel(QStringLiteral("2FL高(m)")), 0, 0);
    l->addWidget(text3_, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("1FL高(m)")), 1, 0);
    l->addWidget(text2_, 1, 1);

    auto* side = new QVBoxLayout;
    side->addWidget(command3_);
    side->addWidget(levels);
    side->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addLayout(side);
    row->addWidget(grid1_, 1);

    auto* status = new QStatusBar;
    status->setSizeGripEnabled(false);
    for (std::size_t k = 0; k < panels_.size(); ++k) {
        panels_[k] = new QLabel;
        status->addWidget(panels_[k], k == 0 ? 0 : 1);
    }

    auto* v = new QVBoxLayout(this);
    v->setMenuBar(bar);
    v->addLayout(row, 1);
    v->addWidget(status);
    resize(To_Pixels(8800), To_Pixels(8800 * 0.6));

    // Every opening starts with the X direction.
    Chenge_XY_Click(0);
    Move_Twips(*this, Stored_Twips(s_, Settings_Title_App, Settings_Title_Section, "Mituke_Left", 1000),
               Stored_Twips(s_, Settings_Title_App, Settings_Title_Section, "Mituke_Top", 1000), 1000, 1000);
}

QAction* Form3::Chenge_XY(int index) const {
    if (index < 0 || index > 1) throw Index_Error("direction out of range");
    return chenge_xy_[static_cast<std::size_t>(index)];
}

QString Form3::Panel(int panel) const {
    if (panel < 1 || panel > 3) throw Index_Error("status panel out of range");
    return panels_[static_cast<std::size_t>(panel - 1)]->text();
}

void Form3::Show_Modal() {
    setWindowModality(Qt::ApplicationModal);
    exec();
}

void Form3::Chenge_XY_Click(int index) {
    if (index < 0 || index > 1) throw Index_Error("direction out of range");
    p_.Mituke_Dir = static_cast<Integer>(index);
    Set_Mituke_Grid();
    Calc_Mituke();
}

void Form3::Set_Mituke_Grid() {
    const int d = p_.Mituke_Dir;
    const int n = std::clamp<int>(p_.Mituke_N(d), 0, Rows);
    for (int r = 1; r <= Rows; ++r) {
        const std::vector<std::string> parts =
            r <= n ? Split_Items(p_.Mituke_Row(d, r)) : std::vector<std::string>{};
        for (int c = 1; c <= 7; ++c)
            grid1_->item(r - 1, c - 1)->setText(static_cast<std::size_t>(c) <= parts.size() ? Q(parts[static_cast<std::size_t>(c - 1)]) : QString());
        grid1_->item(r - 1, 7)->setText(r <= n ? Q(Mituke_Area_Text(p_.Mituke_Row(d, r))) : QString());
    }
}

void Form3::Calc_Mituke() {
    const int d = p_.Mituke_Dir;
    Calc_Mituke_Sum(p_, d);
    panels_[0]->setText(d == 0 ? QStringLiteral("X方向") : QStringLiteral("Y方向"));
    panels_[1]->setText(QStringLiteral("見付面積(1階)= ") + Q(Format_Pattern(Mituke_1F(p_, d), "#,##0.00")) +
                        QStringLiteral(" ㎡"));
    panels_[2]->setText(QStringLiteral("見付面積(2階)= ") + Q(Format_Pattern(Mituke_2F(p_, d), "#,##0.00")) +
                        QStringLiteral(" ㎡"));
}

void Form3::Command3_Click() { Transfer_Mituke(p_, p_.Mituke_Dir); }

void Form3::Store_Place() {
    s_.set(Settings_Title_App, Settings_Title_Section, "Mituke_Left", Plain_Single(static_cast<float>(Left_Twips(*this))));
    s_.set(Settings_Title_App, Settings_Title_Section, "Mituke_Top", Plain_Single(static_cast<float>(Top_Twips(*this))));
}

void Form3::done(int result) {
    Store_Place();
    QDialog::done(result);
}

}  // namespace tarvelo
