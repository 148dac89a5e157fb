/*
 * Builds the panel under the main window's tabs: three editor buttons, the background-load button,
 * the four D_Chk boxes, the colour swatch and the other option boxes. They are laid out in a grid
 * beside the overview's storey-weights widget. Each box's click goes to the project rule of the
 * same name, and the buttons show, raise or run windows held in Program_Windows. Show_Controls
 * copies the project's control state back into every box and the swatch; it runs at the end of
 * construction and after a click on the sizing box.
 */
#include "main_window/ui/display_options.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/edit_mode.h"
#include "main_window/background_command.h"
#include "main_window/display_options.h"
#include "main_window/ui/main_window.h"
#include "main_window/ui/overview_inputs.h"
#include "main_window/ui/program_windows.h"
#include "calc/kabe_ryou.h"
#include "model/overview.h"
#include "wind/ui/form3.h"

namespace tarvelo {

// A locked box that only shows a colour; a click asks for another.
class Display_Options::Swatch : public QFrame {
public:
    explicit Swatch(Display_Options& owner) : owner_(owner) {
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        setAutoFillBackground(true);
        setFixedSize(36, 20);
        setCursor(Qt::PointingHandCursor);
    }
    void Show_Color(Rgb_Color c) {
        QPalette pal = palette();
        // Rgb_R, Rgb_G and Rgb_B split the stored colour into the channels QColor takes.
        pal.setColor(QPalette::Window, QColor(Rgb_R(c), Rgb_G(c), Rgb_B(c)));
        setPalette(pal);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // Every press is accepted so it goes no further; only the left button asks for a colour.
        e->accept();
        if (e->button() == Qt::LeftButton) owner_.H_Col_Click();
    }

private:
    Display_Options& owner_;
};

Display_Options::Display_Options(Project& p, Settings_Store& s, Program_Windows& windows, Main_Window& main)
    : p_(p), s_(s), windows_(windows), main_(main) {
    auto box = [this](const char* name, const char* caption) {
        // Each box is parented to the panel at once; the layouts below only place it.
        auto* c = new QCheckBox(QString::fromUtf8(caption), this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    command1_ = new QPushButton(QStringLiteral("伏 図 編 集"));
    command7_ = new QPushButton(QStringLiteral("軸 組 図 編 集"));
    command6_ = new QPushButton(QStringLiteral("筋 違 チェック"));
    command1_->setObjectName(QStringLiteral("Command1"));
    command7_->setObjectName(QStringLiteral("Command7"));
    command6_->setObjectName(QStringLiteral("Command6"));
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(command7_, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(command6_, &QPushButton::clicked, this, [this] { Command6_Click(); });
    command10_ = new QPushButton(QStringLiteral("背景図読込"));
    command10_->setObjectName(QStringLiteral("Command10"));
    connect(command10_, &QPushButton::clicked, this, [this] { Command10_Click(); });

    const char* const d_names[4] = {"伏図表示", "背景図表示", "部屋表示", "図心⇒重心"};
    for (int i = 0; i < 4; ++i) {
        // Made with an empty name and then renamed D_Chk_0 to D_Chk_3; i is captured by value, so
        // each box passes its own index.
        QCheckBox* c = box("", d_names[i]);
        c->setObjectName(QStringLiteral("D_Chk_%1").arg(i));
        connect(c, &QCheckBox::clicked, this, [this, i](bool on) { Set_D_Chk(p_, i, on); });
        d_chk_[static_cast<std::size_t>(i)] = c;
    }
    h_col_ = new Swatch(*this);
    h_col_->setObjectName(QStringLiteral("H_Col"));
    sun_chk_ = box("Sun_Chk", "寸法");
    connect(sun_chk_, &QCheckBox::clicked, this, [this](bool on) { Set_Sun_Chk(p_, on); });
    chk_col_ = box("Chk_Col", "他階外区を表示する");
    connect(chk_col_, &QCheckBox::clicked, this, [this](bool on) { Set_Chk_Col(p_, on); });
    chk_kabe_bai_ = box("Chk_Kabe_Bai", "壁量ﾁｪｯｸ=倍率");
    connect(chk_kabe_bai_, &QCheckBox::clicked, this, [this](bool on) { Set_Chk_Kabe_Bai(p_, on); });
    chk_size_ = box("Chk_Size", "軸組,伏図サイズ自動調整");
    // A click leaves the box ticked or unticked, never greyed.
    connect(chk_size_, &QCheckBox::clicked, this, [this] {
        // The partly ticked state maps to 0 like unticked; Show_Controls then shows whatever
        // Set_Chk_Size left in Chk_Size.
        Set_Chk_Size(p_, chk_size_->checkState() == Qt::Checked ? 1 : 0);
        Show_Controls();
    });
    rt_chk_ = box("Rt_Chk", "ﾘｱﾙﾀｲﾑﾁｪｯｸ");
    connect(rt_chk_, &QCheckBox::clicked, this, [this](bool on) { Set_Rt_Chk(p_, on); });

    // A null button is skipped, and then nothing is connected here.
    if (QPushButton* command9 = main_.Overview().Command9()) {
        command9->setEnabled(true);
        connect(command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(command1_);
    buttons->addWidget(command7_);
    buttons->addWidget(command6_);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->addWidget(d_chk_[0], 0, 0);
    auto* background = new QHBoxLayout;
    background->addWidget(d_chk_[1]);
    background->addWidget(h_col_);
    background->addStretch(1);
    grid->addLayout(background, 0, 1);
    grid->addWidget(d_chk_[2], 1, 0);
    // The background's load button beside the short 寸法 box, under the
    // background's own box and swatch.
    auto* dimensions = new QHBoxLayout;
    dimensions->addWidget(sun_chk_);
    dimensions->addStretch(1);
    dimensions->addWidget(command10_);
    grid->addLayout(dimensions, 1, 1);
    grid->addWidget(d_chk_[3], 2, 0);
    grid->addWidget(rt_chk_, 2, 1);
    grid->addWidget(chk_col_, 3, 0);
    grid->addWidget(chk_kabe_bai_, 3, 1);
    grid->addWidget(chk_size_, 4, 0);
    // The storey weights beside it, where the grid has room.
    grid->addWidget(main_.Overview().Weights(), 4, 1);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 2, 4, 2);
    v->addLayout(buttons);
    v->addLayout(grid);
    Show_Controls();
}

QWidget* Display_Options::H_Col() const { return h_col_; }

QCheckBox* Display_Options::D_Chk(int index) const {
    // Only indexes 0 to 3 are allowed; anything else throws Index_Error instead of reading past
    // the array.
    if (index < 0 || index > 3) throw Index_Error("D_Chk index out of range");
    return d_chk_[static_cast<std::size_t>(index)];
}

void Display_Options::Show_Controls() {
    for (int i = 0; i < 4; ++i) d_chk_[static_cast<std::size_t>(i)]->setChecked(p_.Ctl.D_Chk(i));
    chk_col_->setChecked(p_.Ctl.Chk_Col);
    chk_kabe_bai_->setChecked(p_.Ctl.Chk_Kabe_Bai);
    sun_chk_->setChecked(p_.Ctl.Sun_Chk);
    rt_chk_->setChecked(p_.Ctl.Rt_Chk);
    // Chk_Size 2 shows the greyed, partly ticked state.
    if (p_.Ctl.Chk_Size == 2) {
        chk_size_->setCheckState(Qt::PartiallyChecked);
    } else {
        // Turning tristate off drops the third state, so clicks toggle only between ticked and
        // unticked until the value is 2 again.
        chk_size_->setTristate(false);
        chk_size_->setChecked(p_.Ctl.Chk_Size == 1);
    }
    // The main window decides whether the box can be clicked, not Chk_Size.
    chk_size_->setEnabled(main_.Chk_Size_Enabled());
    h_col_->Show_Color(p_.Ctl.H_Col);
}

void Display_Options::Command1_Click() {
    windows_.edit_screen.show();
    windows_.edit_screen.get().raise();
    // Re-applies the current edit mode through Set_Edit_Mode once the plan editor is showing.
    Set_Edit_Mode(p_, p_.Edit.Edit_Mode);
}

void Display_Options::Command7_Click() {
    windows_.edit_jiku.show();
    windows_.edit_jiku.get().raise();
}

void Display_Options::Command6_Click() {
    Calc_Kabe_Ryou(p_, 0);
    // An open page shows the figures just computed, not older ones.
    windows_.s_disp.get().Bord_Resize();
    windows_.s_disp.show();
    windows_.s_disp.get().raise();
}

void Display_Options::Command9_Click() {
    // The form lives on the stack: Show_Modal returns when it closes, and the form is destroyed
    // here.
    Form3 form(p_, s_);
    form.Show_Modal();
}

// The namespace prefix reaches the free function of the same name instead of recursing into this
// member.
void Display_Options::Command10_Click() { tarvelo::Command10_Click(p_); }

void Display_Options::H_Col_Click() {
    // Qualified for the same reason; the dialog port comes from the project, and the returned flag
    // is not used.
    tarvelo::H_Col_Click(p_, *p_.Dialog);
}

}  // namespace tarvelo
