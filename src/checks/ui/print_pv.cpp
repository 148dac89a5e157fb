/*
 * Shows one sheet of the report at a time as an image drawn onto the window. Set_Sheet takes the
 * sheet's share of the screen, sizes the client area as that share less the frame it expects,
 * moves the window to its stored place and draws. After each show, a timer waits for the real
 * frame and resizes once to correct for it. Mouse presses page through the reports by writing the
 * new kind and page into the project's window state, then redrawing. Show_Modal runs its own event
 * loop, which the close event or the destructor ends.
 */
#include "checks/ui/print_pv.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "platform/window_geometry.h"

namespace tarvelo {

Print_PV::Print_PV(Project& p, Settings_Store& s)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      p_(p),
      s_(s) {
    setWindowTitle(QStringLiteral("印刷プレビュー ( マウス左右クリックでページ切替 )"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // An A4 portrait sheet until a preview button sizes the window.
    resize(Fit_Size(QSize(To_Pixels(210 * 56.7 * 0.5), To_Pixels(297 * 56.7 * 0.5))));
    Move_Twips(*this, Stored_Value(s_, "PV_Left"), Stored_Value(s_, "PV_Top"));
    // Polls every 25 ms; with the 200-check limit below, that gives the frame about 5 seconds to
    // appear.
    frame_watch_.setInterval(25);
    connect(&frame_watch_, &QTimer::timeout, this, [this] { Check_Frame(); });
}

Print_PV::~Print_PV() {
    // If the window is destroyed while modal, this lets the loop in Show_Modal end.
    if (modal_loop_) modal_loop_->quit();
}

void Print_PV::Unload() {
    if (isMinimized()) return;
    Store_Twips(s_, "PV_Left", Left_Twips(*this));
    Store_Twips(s_, "PV_Top", Top_Twips(*this));
}

void Print_PV::Set_Sheet(const Preview_Sheet& sheet, double screen_height) {
    sheet_ = sheet;
    const Window_Size size = Preview_Window_Size(screen_height, sheet);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the share is held to 1024 by 768.
    share_ = Fit_Within(QSize(static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height))),
                        screen ? screen->availableGeometry().size() : QSize(1024, 768));
    // The size first: the place is tried with the window's size.
    resize(Client_Size());
    Move_Twips(*this, Stored_Value(s_, "PV_Left"), Stored_Value(s_, "PV_Top"), 0, 0, Fit::Whole);
    Form_Resize();
}

QSize Print_PV::Client_Size() const {
    const QMargins frame = Expected_Frame(*this);
    // The frame's margins come off the share, with a floor of 1 by 1. A share of 800×1100 with a
    // 30-pixel title bar and 1-pixel edges gives 798×1069.
    return (share_.shrunkBy(frame)).expandedTo(QSize(1, 1));
}

void Print_PV::Show_Modal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    modal_loop_ = &loop;
    loop.exec();
    // The window may be gone by now: nothing of it is touched.
}

void Print_PV::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Each show restarts the frame watch from zero checks.
    frame_checks_ = 0;
    Check_Frame();
    // If the first check already settled the frame, the counter is -1 and no timer starts.
    if (frame_checks_ >= 0) frame_watch_.start();
}

void Print_PV::Check_Frame() {
    // A window manager frames a window some time after it was shown; one
    // that has not done so in a few seconds does not frame it.
    constexpr int Checks = 200;
    // -1 means the frame is settled; an empty share means Set_Sheet has not sized the window yet.
    if (frame_checks_ < 0 || share_.isEmpty()) return;
    const bool known = Frame_Known(*this);
    if (!known && ++frame_checks_ < Checks) return;
    frame_checks_ = -1;
    frame_watch_.stop();
    if (!known) return;
    const QSize client = Client_Size();
    // The top-left stays where it is; only the client area's size changes.
    if (client != size()) setGeometry(QRect(geometry().topLeft(), client));
}

void Print_PV::Form_Resize() {
    if (width() <= 0 || height() <= 0) return;
    // A new image is made only when the size changes. It is drawn over in full each time, which is
    // why the widget is marked as opaque.
    if (image_.size() != size()) {
        image_ = QImage(size(), QImage::Format_RGB32);
        image_.fill(Qt::white);
    }
    surface_.bind(&image_);
    // Drawing coordinates are the sheet's millimetres, whatever the window's pixel size.
    surface_.set_scale(0, 0, sheet_.sheet.width, sheet_.sheet.height);
    surface_.back_color = RGB(255, 255, 255);
    Draw_Preview(p_, surface_, *pages, sheet_.printable);
    surface_.release();
    update();
}

void Print_PV::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void Print_PV::resizeEvent(QResizeEvent*) { Form_Resize(); }

void Print_PV::mousePressEvent(QMouseEvent* e) {
    Mouse_Button button = Mouse_Button::Middle;
    if (e->button() == Qt::LeftButton) button = Mouse_Button::Left;
    else if (e->button() == Qt::RightButton) button = Mouse_Button::Right;
    else if (e->button() != Qt::MiddleButton) return;
    // Any of Shift, Ctrl or Alt counts as the modifier.
    const bool modifier = (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
    const Sheet_Count sheets = [this](int kind) { return Report_Sheet_Count(p_, *pages, kind, sheet_.printable); };
    // The mode flag goes in because the two arrangement choices give different pages; sheet counts
    // are asked for only per kind, when PV_Paging needs them.
    const PV_Position next =
        PV_Paging({p_.Win.PV_Kind, p_.Win.PV_Page}, button, modifier, p_.Print.HaitiOpt == 0, sheets);
    p_.Win.PV_Kind = next.kind;
    p_.Win.PV_Page = next.page;
    Form_Resize();
}

void Print_PV::closeEvent(QCloseEvent* e) {
    Unload();
    e->accept();
    if (modal_loop_) {
        modal_loop_->quit();
        // Clearing the pointer keeps the destructor from quitting a loop that has already ended.
        modal_loop_ = nullptr;
    }
    // The callback comes last, after the place is stored and the loop has ended, because the
    // program may let the window go there.
    if (closed_by_user) closed_by_user();
}

}  // namespace tarvelo
