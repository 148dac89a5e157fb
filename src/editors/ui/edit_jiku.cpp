/*
 * Hosts the elevation editor window: a menu bar, two Plan_Canvas images, the line-choice frame and
 * a two-panel status bar, all placed by explicit geometry rather than a layout. The
 * Elevation_Editor member does the drawing and runs the commands. It calls back through the
 * Elevation_Window overrides here to read the window's frame in twips, to have the canvases and
 * the frame placed, and to mark drawing as done. Actions on the menus, the frame's controls and
 * the upper canvas go to the editor first, and the status bar is then refreshed from the project's
 * status texts.
 */
#include "editors/ui/edit_jiku.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>

#include "platform/window_geometry.h"

namespace tarvelo {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Heights kept by the line-choice frame and the label strip, in twips.
constexpr float Frame1_Height = 480;
constexpr float Pic_XY_Height = 420;
}  // namespace

Edit_Jiku::Edit_Jiku(Project& p, Settings_Store& s)
    : Tool_Window(p, s, QStringLiteral("軸組図編集"), {"Ejiku_Left", "Ejiku_Top", "Ejiku_Width", "Ejiku_Height"},
                  Close_Box::None),
      editor_(p, *this),
      menu_bar_(new QMenuBar(this)),
      bord_(new Plan_Canvas(this)),
      pic_xy_(new Plan_Canvas(this)),
      frame1_(new QWidget(this)),
      status_(new QStatusBar(this)) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);

    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = new QLabel(status_);
        panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The first panel gets stretch 1 and the second gets stretch 2, so the second takes two
        // thirds of any extra width.
        status_->addWidget(panels_[i], i == 0 ? 1 : 2);
    }
    status_->setSizeGripEnabled(false);
    Build_Menus();
    Build_Frame1();

    // Only the upper canvas takes presses. The pointer's pixel position is converted to the
    // surface's user coordinates before the editor sees it, and finish shows what the editor drew.
    bord_->on_press = [this](QMouseEvent* e) {
        Surface& s = bord_->surface();
        const float x = s.to_user_x(e->position().x());
        const float y = s.to_user_y(e->position().y());
        editor_.Bord_MouseDown(Mouse_Button_Bits(e), Mouse_Key_Bits(e), x, y);
        bord_->finish();
        Show_Status();
    };

    // Without stored values: the design width, 0.38 of the screen's height.
    Load_Editor_Geometry({To_Pixels(9600), To_Pixels(Screen_Twips().height() * 0.38)});
    // Places the menu bar and status bar for the size just loaded, before the controls and status
    // are filled.
    Lay_Out_Frame();
    show_controls();
    Show_Status();
}

Edit_Jiku::~Edit_Jiku() = default;

void Edit_Jiku::Build_Menus() {
    auto item = [this](QMenu* m, const QString& caption, std::function<void()> f) {
        return Add_Menu_Item(m, caption, std::move(f));
    };
    QMenu* columns = menu_bar_->addMenu(QStringLiteral("柱入力"));
    item(columns, QStringLiteral("管 柱"), [this] { editor_.c_type_Click(0); });
    item(columns, QStringLiteral("通し柱"), [this] { editor_.c_type_Click(1); });

    QMenu* walls = menu_bar_->addMenu(QStringLiteral("壁入力"));
    // The ten wall items start with no caption; Show_Type_Menus fills them in.
    for (int i = 0; i < 10; ++i) w_type_[i] = item(walls, QString(), [this, i] { editor_.w_type_Click(i); });

    QMenu* partitions = menu_bar_->addMenu(QStringLiteral("間仕切"));
    item(partitions, QStringLiteral("建具開口部"), [this] { editor_.J_TATEGU_Click(); });
    item(partitions, QStringLiteral("一般壁"), [this] { editor_.J_IPPANKABE_Click(); });

    QAction* exit = menu_bar_->addAction(QStringLiteral("Exit"));
    connect(exit, &QAction::triggered, this, [this] { Exit_Click(); });
    // Called last, once all ten wall items exist.
    Show_Type_Menus();
}

void Edit_Jiku::Build_Frame1() {
    auto* row = new QHBoxLayout(frame1_);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(6);
    command1_ = new QPushButton(QStringLiteral("通り変更"), frame1_);
    option1_[0] = new QRadioButton(QStringLiteral("Ｙ"), frame1_);
    option1_[1] = new QRadioButton(QStringLiteral("Ｘ"), frame1_);
    text1_ = new QLineEdit(frame1_);
    text1_->setAlignment(Qt::AlignCenter);
    text1_->setFixedWidth(48);
    hscroll1_ = new QScrollBar(Qt::Horizontal, frame1_);
    // One step per grid line, from 0 to 50.
    hscroll1_->setRange(0, 50);
    hscroll1_->setMinimumWidth(120);
    rendou_chk_ = new QCheckBox(QStringLiteral("連動"), frame1_);
    row->addWidget(command1_);
    row->addWidget(option1_[0]);
    row->addWidget(option1_[1]);
    row->addWidget(text1_);
    row->addWidget(hscroll1_, 1);
    row->addWidget(rendou_chk_);

    connect(command1_, &QPushButton::clicked, this, [this] {
        editor_.Command1_Click();
        Show_Status();
    });
    for (int i = 0; i < 2; ++i)
        connect(option1_[i], &QRadioButton::clicked, this, [this, i] {
            editor_.Option1_Click(i);
            Show_Status();
        });
    // textEdited fires only for typing, not for setText, so show_controls writing the box does not
    // feed back into the editor.
    connect(text1_, &QLineEdit::textEdited, this, [this](const QString& t) {
        editor_.Set_Text1(t.toStdString());
        Show_Status();
    });
    connect(hscroll1_, &QScrollBar::valueChanged, this, [this](int v) {
        editor_.HScroll1_Change(v);
        Show_Status();
    });
    connect(rendou_chk_, &QCheckBox::toggled, this, [this](bool on) { editor_.Rendou_Chk = on; });
}

void Edit_Jiku::show_controls() {
    // The blockers stop the writes below from reaching the editor through the handlers connected
    // in Build_Frame1, which would change or redraw the line.
    const QSignalBlocker b0(option1_[0]), b1(option1_[1]), bt(text1_), bs(hscroll1_), br(rendou_chk_);
    option1_[p_.Jiku_Ctl.Option1_Y ? 0 : 1]->setChecked(true);
    const QString text = Q(p_.Jiku_Ctl.Text1);
    // Rewriting an unchanged text would move the caret while the user is typing.
    if (text1_->text() != text) text1_->setText(text);
    hscroll1_->setValue(editor_.HScroll1);
    rendou_chk_->setChecked(editor_.Rendou_Chk);
}

void Edit_Jiku::Show_Type_Menus() {
    // Items 0 to 8 take wall-list names 1 to 9; item 9 is a fixed end marker.
    for (int i = 0; i < 10; ++i) w_type_[i]->setText(i < 9 ? Q(p_.Jiku_Name(i + 1)) : QStringLiteral("---END---"));
}

QAction* Edit_Jiku::Menu_Item(const QString& caption) const { return Find_Menu_Item(*menu_bar_, caption); }

void Edit_Jiku::Show_Status() {
    // Panel indexes start at 0, while the project's status texts start at 1.
    for (int i = 0; i < 2; ++i) panels_[i]->setText(Q(p_.Status.Jiku(i + 1)));
}

QString Edit_Jiku::Status_Text(int panel) const {
    // A panel number outside 1 and 2 gives an empty string.
    if (panel < 1 || panel > 2) return {};
    return panels_[panel - 1]->text();
}

void Edit_Jiku::Form_Resize() {
    // Counts every common refresh, including those started by resize events.
    ++refresh_count;
    editor_.Form_Resize();
}

void Edit_Jiku::Disp_T(int txy, int tn) { editor_.Disp_T(txy, tn); }

void Edit_Jiku::Disp_Shown() { editor_.Disp_T(p_.Edit.Jiku_Txy, p_.Edit.Jiku_Tn); }

void Edit_Jiku::Line_Picked() {
    editor_.Line_Picked();
    Show_Status();
}

void Edit_Jiku::Exit_Click() {
    Store_Geometry();
    // The window is only hidden, so the editor and its canvases stay alive and keep drawing.
    hide();
}

int Edit_Jiku::Menu_Bar_Height() const { return menu_bar_->sizeHint().height(); }

void Edit_Jiku::Lay_Out_Frame() {
    menu_bar_->setGeometry(0, 0, width(), Menu_Bar_Height());
    const int sb = status_->sizeHint().height();
    status_->setGeometry(0, height() - sb, width(), sb);
}

Elevation_Frame Edit_Jiku::frame() const {
    const int mb = Menu_Bar_Height();
    const int sb = status_->sizeHint().height();
    // The frame describes the area below the menu bar. For a 400-pixel window with a 22-pixel menu
    // bar and a 20-pixel status bar, the inner height is 378 and the status bar starts at 358,
    // both then converted to twips.
    const int inner_h = std::max(0, height() - mb);
    Elevation_Frame f;
    f.inner_width = static_cast<float>(To_Twips(width()));
    f.inner_height = static_cast<float>(To_Twips(inner_h));
    f.status_top = static_cast<float>(To_Twips(std::max(0, inner_h - sb)));
    f.frame1_height = Frame1_Height;
    f.pic_xy_height = Pic_XY_Height;
    return f;
}

void Edit_Jiku::set_window_width(float twips) { Resize_Width_Later(twips); }

void Edit_Jiku::place(const Elevation_Layout& l) {
    const int mb = Menu_Bar_Height();
    // Each layout rectangle is mapped to a window rectangle using the menu bar height, because the
    // frame given to the editor excludes the bar.
    auto rect = [mb](const Plan_Rect& r) { return Client_Rect(r, mb); };
    bord_->place(rect(l.bord));
    pic_xy_->place(rect(l.pic_xy));
    frame1_->setGeometry(rect(l.frame1));
}

void Edit_Jiku::drawn() {
    bord_->finish();
    pic_xy_->finish();
}

void Edit_Jiku::resizeEvent(QResizeEvent* e) {
    Tool_Window::resizeEvent(e);
    // The bars are placed for the new size first, then the editor redraws for it.
    Lay_Out_Frame();
    Form_Resize();
}

void Edit_Jiku::showEvent(QShowEvent* e) {
    Tool_Window::showEvent(e);
    // Wall names, controls and status may have changed while the window was hidden, so all three
    // are refreshed on every show.
    Show_Type_Menus();
    show_controls();
    Show_Status();
}

}  // namespace tarvelo
