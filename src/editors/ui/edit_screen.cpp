/*
 * Builds the plan editor window from a menu bar, three Plan_Canvas images (the plan and its two
 * rulers), the storey button and a six-panel status bar, and passes every press, key and menu
 * choice to the Plan_Editor core. Each handler turns device positions into user coordinates
 * through the canvas's surface, calls the core, finishes the canvas and then re-reads the status
 * panels from p_.Status. The core drives the layout back through the Plan_Window methods: frame
 * reports the sizes in twips, place positions the canvases and drawn shows the new images.
 * Sync_Ticks reads the menu ticks back from the core after commands that can change a mode.
 */
#include "editors/ui/edit_screen.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>

#include "editors/edit_mode.h"
#include "editors/plan_input.h"
#include "platform/window_geometry.h"

namespace tarvelo {

namespace {

// The 階 button: the left button peeks at the other storey while held, any
// other button toggles the storey.
class Storey_Button : public QPushButton {
public:
    Storey_Button(const QString& text, QWidget* parent) : QPushButton(text, parent) {}
    std::function<void(bool left)> on_press;
    std::function<void()> on_release;

protected:
    // The base press handler is not called, so the sunken look is set by hand here and cleared on
    // release; on_press gets true only for the left button.
    void mousePressEvent(QMouseEvent* e) override {
        setDown(true);
        if (on_press) on_press(e->button() == Qt::LeftButton);
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        setDown(false);
        if (on_release) on_release();
    }
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The key code of a key the plan answers, else 0.
Integer Key_Code(const QKeyEvent* e) {
    // Only Space and Escape reach the plan; every other key maps to 0, which the caller ignores so
    // the event goes on to the parent widget.
    switch (e->key()) {
        case Qt::Key_Space: return Key_Space;
        case Qt::Key_Escape: return Key_Escape;
        default: return 0;
    }
}

}  // namespace

Edit_Screen::Edit_Screen(Project& p, Settings_Store& s)
    : Tool_Window(p, s, QStringLiteral("伏図編集"), {"Screen_Left", "Screen_Top", "Screen_Width", "Screen_Height"},
                  Close_Box::None),
      editor_(p, *this),
      menu_bar_(new QMenuBar(this)),
      bord_(new Plan_Canvas(this)),
      pic_x_(new Plan_Canvas(this)),
      pic_y_(new Plan_Canvas(this)),
      command1_(new Storey_Button(QStringLiteral("階"), this)),
      status_(new QStatusBar(this)) {
    // A white window background shows behind and between the canvases.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // Stretch factors: panel 0 gets none and keeps its minimum width, panel 5 gets 3 and the
    // others 2, so 110 spare pixels split 20, 20, 20, 20, 30.
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = new QLabel(status_);
        panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        status_->addWidget(panels_[i], i == 0 ? 0 : (i == 5 ? 3 : 2));
    }
    panels_[0]->setMinimumWidth(48);
    status_->setSizeGripEnabled(false);
    // Status.Screen is numbered from 1 and feeds panels_[0]; Cur_Floor counts from 0, so storey 0
    // shows "1 階".
    if (p_.Status.Screen(1).empty()) p_.Status.Screen(1) = std::to_string(p_.Cur_Floor + 1) + " 階";
    Build_Menus();

    // The cast holds because command1_ is created as a Storey_Button in the initializer list.
    auto* button = static_cast<Storey_Button*>(command1_);
    button->on_press = [this](bool left) {
        editor_.Command1_MouseDown(left);
        // Sync_Ticks also refreshes the status panels, so the storey text follows the press.
        Sync_Ticks();
    };
    button->on_release = [this] {
        editor_.Command1_MouseUp();
        Show_Status();
    };
    bord_->on_press = [this](QMouseEvent* e) {
        Surface& s = bord_->surface();
        // Device pixels become user coordinates through the plan surface before the core sees
        // them.
        const float x = s.to_user_x(e->position().x());
        const float y = s.to_user_y(e->position().y());
        editor_.Bord_MouseDown(Mouse_Button_Bits(e), Mouse_Key_Bits(e), x, y);
        // The canvas is finished only after the core has handled the press, then the panels are
        // read again.
        bord_->finish();
        Show_Status();
    };
    Hook_Pointer();
    // Keys reach the plan when it has the focus, which it takes with the
    // window. A held key repeats as release and press pairs marked as
    // repeats; they are ignored, so a held Space shows the other storey once
    // and without flicker.
    setFocusProxy(bord_);
    bord_->setFocusPolicy(Qt::StrongFocus);
    // The storey button never takes the focus, so clicking it does not take the keys away from the
    // plan.
    command1_->setFocusPolicy(Qt::NoFocus);
    auto key = [this](QKeyEvent* e, bool down) {
        const Integer code = Key_Code(e);
        if (code == 0) {
            // Ignoring the event lets Qt pass it to the parent, so window and menu shortcuts still
            // work.
            e->ignore();
            return;
        }
        if (e->isAutoRepeat()) return;
        if (down) editor_.Bord_KeyDown(code, Mouse_Key_Bits(e));
        else editor_.Bord_KeyUp(code, Mouse_Key_Bits(e));
        // The panels are refreshed after each handled key, and auto-repeats are ignored.
        Show_Status();
    };
    bord_->on_key_press = [key](QKeyEvent* e) { key(e, true); };
    bord_->on_key_release = [key](QKeyEvent* e) { key(e, false); };
    pic_x_->on_press = [this](QMouseEvent* e) {
        // Each ruler sends only its own axis: x from the horizontal ruler, y from the vertical
        // one.
        editor_.Pic_X_MouseDown(pic_x_->surface().to_user_x(e->position().x()));
        pic_x_->finish();
    };
    pic_y_->on_press = [this](QMouseEvent* e) {
        editor_.Pic_Y_MouseDown(pic_y_->surface().to_user_y(e->position().y()));
        pic_y_->finish();
    };

    // Without stored values: 0.55 of the screen's width, 0.8 of the design height.
    Load_Editor_Geometry({To_Pixels(Screen_Twips().width() * 0.55), To_Pixels(5445 * 0.8)});
    // The menu and status bars are placed before the first status display.
    Lay_Out_Frame();
    Show_Status();
}

Edit_Screen::~Edit_Screen() = default;

void Edit_Screen::Build_Menus() {
    // Keeps the returned QAction so the tick and caption items can be reached again later.
    auto item = [this](QMenu* m, const QString& caption, std::function<void()> f) {
        return Add_Menu_Item(m, caption, std::move(f));
    };

    QMenu* view = menu_bar_->addMenu(QStringLiteral("表示設定"));
    item(view, QStringLiteral("階変更"), [this] { editor_.K_Change_Click(); });
    item(view, QStringLiteral("背景図移動"), [this] { editor_.H_Move_Click(); });
    item(view, QStringLiteral("背景図配置リセット"), [this] { editor_.H_Reset_Click(); });
    item(view, QStringLiteral("背景図削除"), [this] { editor_.H_Del_Click(); });
    item(view, QStringLiteral("コマンド"), [this] { editor_.Com_Click(); });
    disp_chokka_ = item(view, QStringLiteral("直下位置表示"), [this] { editor_.Disp_Chokka_Click(); });
    // Its tick is read back from editor_.Disp_Chokka by Sync_Ticks.
    disp_chokka_->setCheckable(true);

    QMenu* columns = menu_bar_->addMenu(QStringLiteral("柱入力"));
    item(columns, QStringLiteral("管 柱"), [this] { c_type_Click(0); });
    item(columns, QStringLiteral("通し柱"), [this] { c_type_Click(1); });

    w_in_ = menu_bar_->addMenu(QStringLiteral("壁入力"));
    w_mode_[0] = item(w_in_, QStringLiteral("自動入力"), [this] { editor_.W_MODE_Click(0); });
    w_mode_[1] = item(w_in_, QStringLiteral("２点指示"), [this] { editor_.W_MODE_Click(1); });
    // Sync_Ticks rewrites both checked states from editor_.W_MODE, so the core's flags decide what
    // is ticked.
    for (QAction* a : w_mode_) a->setCheckable(true);
    w_in_->addSeparator();
    // The ten items start with empty captions; Show_Type_Menus fills them, and each passes its
    // index 0–9.
    for (int i = 0; i < 10; ++i) w_type_[i] = item(w_in_, QString(), [this, i] { w_type_Click(i); });

    QMenu* zone = menu_bar_->addMenu(QStringLiteral("外区入力"));
    item(zone, QStringLiteral("自動入力"), [this] { editor_.G_Inp_Auto_Click(); });
    item(zone, QStringLiteral("手動入力"), [this] { G_Inp_Hand_Click(); });
    item(zone, QStringLiteral("面積再計算"), [this] { editor_.Re_Calc_G_Click(); });

    QMenu* madori = menu_bar_->addMenu(QStringLiteral("間取入力"));
    // The caption number 20–23 is also the index given to Madori_inp_Click.
    for (int i = 20; i <= 23; ++i)
        item(madori, QString::fromUtf8(Plan_Editor::Madori_Caption(i)), [this, i] { Madori_inp_Click(i); });
    QMenu* rooms = madori->addMenu(QStringLiteral("部屋入力(矩形)"));
    for (int i = 0; i < 10; ++i) f_type_[i] = item(rooms, QString(), [this, i] { F_Type_Click(i); });

    QMenu* module = menu_bar_->addMenu(QStringLiteral("ﾓｼﾞｭｰﾙ"));
    item(module, QStringLiteral("挿 入"), [this] { Moj_Ins_Click(); });
    item(module, QStringLiteral("分 割"), [this] { Moj_Bunkatu_Click(); });
    item(module, QStringLiteral("削 除"), [this] { Moj_Del_Click(); });
    item(module, QStringLiteral("変 更"), [this] { Moj_HEN_Click(); });
    item(module, QStringLiteral("統 合"), [this] { Moj_TOUGOU_Click(); });
    item(module, QStringLiteral("座 標"), [this] { Moj_Hensyuu_Click(); });
    item(module, QStringLiteral("最適化"), [this] { editor_.Moj_saiteki_Click(); });

    QMenu* batch = menu_bar_->addMenu(QStringLiteral("一括"));
    item(batch, QStringLiteral("転送"), [this] { editor_.COPY_Click(); });
    item(batch, QStringLiteral("反転"), [this] { editor_.Riv_Click(); });
    item(batch, QStringLiteral("複写"), [this] { editor_.Past_Click(); });

    // Exit is a bare action on the menu bar, not a menu.
    QAction* exit = menu_bar_->addAction(QStringLiteral("Exit"));
    connect(exit, &QAction::triggered, this, [this] { Exit_Click(); });

    // This has to come last, because Sync_Ticks uses disp_chokka_ and w_mode_, which are assigned
    // above.
    Show_Type_Menus();
    Sync_Ticks();
}

void Edit_Screen::Show_Type_Menus() {
    for (int i = 0; i < 10; ++i) {
        // Items 0–8 show list rows 1–9 (w_type_[0] shows Jiku_Name(1)); item 9 is the end marker.
        w_type_[i]->setText(i < 9 ? Q(p_.Jiku_Name(i + 1)) : QStringLiteral("---END---"));
        f_type_[i]->setText(i < 9 ? Q(p_.Yuka_Type_Name(i + 1)) : QStringLiteral("---END---"));
    }
}

void Edit_Screen::Sync_Ticks() {
    disp_chokka_->setChecked(editor_.Disp_Chokka);
    w_mode_[0]->setChecked(editor_.W_MODE[0]);
    w_mode_[1]->setChecked(editor_.W_MODE[1]);
    Show_Status();
}

QAction* Edit_Screen::Menu_Item(const QString& caption) const { return Find_Menu_Item(*menu_bar_, caption); }

void Edit_Screen::Show_Status() {
    // Panel i+1 of the core goes to panels_[i].
    for (int i = 0; i < 6; ++i) panels_[i]->setText(Q(p_.Status.Screen(i + 1)));
}

QString Edit_Screen::Status_Text(int panel) const {
    // Panels are numbered 1–6; any other number gives an empty string.
    if (panel < 1 || panel > 6) return {};
    return panels_[panel - 1]->text();
}

void Edit_Screen::Form_Resize() {
    // The counter goes up before every core refresh.
    ++refresh_count;
    editor_.Form_Resize();
}

void Edit_Screen::Disp(int k) { editor_.Disp(k); }

// Each of these wrappers runs the core command and then re-reads the ticks, so a replay from the
// command palette updates the menus the same way a menu choice does.
void Edit_Screen::c_type_Click(int index) {
    editor_.c_type_Click(index);
    Sync_Ticks();
}

void Edit_Screen::w_type_Click(int index) {
    editor_.w_type_Click(index);
    Sync_Ticks();
}

void Edit_Screen::F_Type_Click(int index) {
    editor_.F_Type_Click(index);
    Sync_Ticks();
}

void Edit_Screen::Madori_inp_Click(int index) {
    editor_.Madori_inp_Click(index);
    Sync_Ticks();
}

void Edit_Screen::G_Inp_Hand_Click() {
    editor_.G_Inp_Hand_Click();
    Sync_Ticks();
}

// The module commands go straight to the core without Sync_Ticks.
void Edit_Screen::Moj_Ins_Click() { editor_.Moj_Ins_Click(); }
void Edit_Screen::Moj_Bunkatu_Click() { editor_.Moj_Bunkatu_Click(); }
void Edit_Screen::Moj_Del_Click() { editor_.Moj_Del_Click(); }
void Edit_Screen::Moj_HEN_Click() { editor_.Moj_HEN_Click(); }
void Edit_Screen::Moj_TOUGOU_Click() { editor_.Moj_TOUGOU_Click(); }
void Edit_Screen::Moj_Hensyuu_Click() { editor_.Moj_Hensyuu_Click(); }

void Edit_Screen::Exit_Click() {
    // The geometry is stored while the window is still shown, then the two palettes are hidden
    // through p_.Order.
    Store_Geometry();
    p_.Order->show_copy_data(false);
    p_.Order->show_moju_palette(false);
    hide();
}

void Edit_Screen::Set_Disp_Chokka(bool ticked) {
    // Sets the flag directly instead of going through Disp_Chokka_Click, then updates the tick and
    // the status.
    editor_.Disp_Chokka = ticked;
    Sync_Ticks();
}

int Edit_Screen::Menu_Bar_Height() const { return menu_bar_->sizeHint().height(); }

void Edit_Screen::Lay_Out_Frame() {
    const int mb = Menu_Bar_Height();
    // The menu bar is fixed to the top and the status bar to the bottom; the canvases are placed
    // later by place.
    menu_bar_->setGeometry(0, 0, width(), mb);
    const int sb = status_->sizeHint().height();
    status_->setGeometry(0, height() - sb, width(), sb);
}

Plan_Frame Edit_Screen::frame() const {
    const int mb = Menu_Bar_Height();
    const int sb = status_->sizeHint().height();
    // The area below the menu bar is clamped to 0; with a height of 600, mb 24 and sb 20, inner_h
    // is 576 and status_top is 556 pixels, both given in twips.
    const int inner_h = std::max(0, height() - mb);
    Plan_Frame f;
    f.window_width = static_cast<float>(To_Twips(width()));
    f.inner_width = static_cast<float>(To_Twips(width()));
    f.inner_height = static_cast<float>(To_Twips(inner_h));
    f.status_top = static_cast<float>(To_Twips(std::max(0, inner_h - sb)));
    f.status_width = f.inner_width;
    f.status_height = static_cast<float>(To_Twips(sb));
    f.pic_y_width = 615;
    f.pic_x_height = 555;
    f.pic_y_height = static_cast<float>(To_Twips(pic_y_->height()));
    return f;
}

// The width change is not applied at once but handed to Resize_Width_Later.
void Edit_Screen::set_window_width(float twips) { Resize_Width_Later(twips); }

void Edit_Screen::place(const Plan_Layout& l) {
    const int mb = Menu_Bar_Height();
    // The core's rectangles are measured from below the menu bar, so each is offset by mb.
    auto rect = [mb](const Plan_Rect& r) { return Client_Rect(r, mb); };
    pic_y_->place(rect(l.pic_y));
    pic_x_->place(rect(l.pic_x));
    bord_->place(rect(l.bord));
    // The button sits at the left edge, 0.75 × 615 = 461.25 twips wide and 370 twips high, and is
    // raised above the canvases it overlaps.
    command1_->setGeometry(0, mb + To_Pixels(l.command1_top), To_Pixels(0.75f * 615), To_Pixels(370));
    command1_->raise();
}

// The wall menu opens at the pointer's screen position.
void Edit_Screen::popup_wall_menu() { w_in_->popup(QCursor::pos()); }

void Edit_Screen::drawn() {
    bord_->finish();
    pic_x_->finish();
    pic_y_->finish();
    // All three images are shown before the panels are re-read.
    Show_Status();
}

void Edit_Screen::resizeEvent(QResizeEvent* e) {
    Tool_Window::resizeEvent(e);
    // The bars fit the new size before the core's refresh asks for frame and places the canvases.
    Lay_Out_Frame();
    Form_Resize();
}

void Edit_Screen::showEvent(QShowEvent* e) {
    Tool_Window::showEvent(e);
    // The captions are renewed on every show, since the list row names can change while the window
    // is hidden.
    Show_Type_Menus();
    Show_Status();
}

}  // namespace tarvelo
