#include "checks/ui/s_disp.h"

#include <QCloseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <cmath>

#include "checks/bord_page.h"
#include "draw/report_text.h"
#include "platform/painter_surface.h"
#include "platform/window_geometry.h"

namespace tarvelo {

// The page surface: shows the page image and redraws it when its size changes.
class S_Disp::Bord_Widget : public QWidget {
public:
    explicit Bord_Widget(S_Disp& owner) : QWidget(&owner), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, owner_.page_);
    }
    void resizeEvent(QResizeEvent* e) override {
        if (e->size() != e->oldSize()) owner_.Bord_Resize();
    }

private:
    S_Disp& owner_;
};

S_Disp::S_Disp(Project& p, Settings_Store& s)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      p_(p),
      s_(s) {
    setWindowTitle(QStringLiteral("筋違チェック"));
    bord_ = new Bord_Widget(*this);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setTracking(false);  // the page moves when the thumb is let go
    status_ = new QStatusBar(this);
    status_->setSizeGripEnabled(false);
    draw_page = [this](Surface& surface) { Draw_Bord_Page(p_, surface, Bord_Profile()); };
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { bord_->move(0, -v); });

    // Geometry at load, in twips; a stored size that cannot size a window
    // counts as none.
    const QSize screen = Screen_Twips();
    const double stored_h = Stored_Size(s_, "Sdisp_Height");
    double h, w, bw = 0, bh = 0;
    if (stored_h > 100) {
        h = stored_h;
        w = Stored_Size(s_, "Sdisp_Width");
        if (w == 0) w = h * 0.707;
        bw = Stored_Size(s_, "bord_Width");
        bh = Stored_Size(s_, "bord_Height");
    } else {
        h = screen.height() * 0.7;
        w = h * 0.707;
    }
    if (bw == 0) bw = w;
    if (bh == 0) bh = h - 50;
    resize(Fit_Size(QSize(To_Pixels(w), To_Pixels(h))));
    // The page no larger than a screen either: a stored size far beyond one
    // would build an image of gigabytes.
    bord_->setGeometry(QRect(QPoint(0, 0), Fit_Size(QSize(To_Pixels(bw), To_Pixels(bh)))));
    const double left = Stored_Value(s_, "Sdisp_Left");
    const double top = Stored_Value(s_, "Sdisp_Top");
    Move_Twips(*this, left <= screen.width() - 400 ? left : 0, top <= screen.height() - 400 ? top : 0);
}

QWidget* S_Disp::bord() const { return bord_; }

void S_Disp::Bord_Resize() {
    page_ = QImage(bord_->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    {
        Painter_Surface surface(&page_);
        // The page is paper: white with black ink, whatever the desktop's colours.
        surface.back_color = RGB(255, 255, 255);
        surface.fore_color = RGB(0, 0, 0);
        surface.set_scale(0, 0, 198, 285);
        surface.font_name = "ＭＳ ゴシック";
        surface.clear();
        surface.draw_width = 1;
        if (draw_page) draw_page(surface);
    }
    ++draws_;
    bord_->update();
}

void S_Disp::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

void S_Disp::Form_Resize() {
    const int inner_w = width();
    const int inner_h = height();
    bord_->resize(std::max(1, inner_w), std::max(1, static_cast<int>(std::lround(inner_w * 1.42))));
    const int status_h = status_->sizeHint().height();
    status_->setGeometry(0, inner_h - status_h, inner_w, status_h);
    const int scroll_w = scroll_->sizeHint().width();
    // At the right edge of the client area, over the page's edge.
    scroll_->setGeometry(inner_w - scroll_w, 0, scroll_w, std::max(1, inner_h - status_h));
    // The range follows the page's real height, so that its bottom can be
    // scrolled above the status strip at any width of the window.
    double m = static_cast<double>(To_Twips(bord_->height())) - To_Twips(std::max(0, inner_h - status_h));
    if (m < 10) m = 10;
    const int maximum = static_cast<int>(std::lround(m / 15));
    scroll_->setMaximum(maximum);
    scroll_->setSingleStep(static_cast<int>(std::lround(maximum / 10.0)));
    scroll_->setPageStep(static_cast<int>(std::lround(maximum / 5.0)));
    scroll_->raise();
    status_->raise();
}

void S_Disp::closeEvent(QCloseEvent* e) {
    Unload();
    e->accept();
    if (closed_by_user) closed_by_user();
}

void S_Disp::Unload() {
    if (isMinimized()) return;
    Store_Twips(s_, "Sdisp_Left", Left_Twips(*this));
    Store_Twips(s_, "Sdisp_Top", Top_Twips(*this));
    Store_Twips(s_, "Sdisp_Height", To_Twips(height()));
    Store_Twips(s_, "Sdisp_Width", To_Twips(width()));
    Store_Twips(s_, "bord_Width", To_Twips(bord_->width()));
    Store_Twips(s_, "bord_Height", To_Twips(bord_->height()));
}

}  // namespace tarvelo
