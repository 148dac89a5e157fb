#pragma once
// The print-preview window: one sheet of the report at a time, drawn by the
// page of PV_Kind into a persistent image; mouse presses page through the
// reports. Closing it stores its place, and the window goes.

#include <QImage>
#include <QWidget>
#include <functional>

#include "checks/preview.h"
#include "model/project.h"
#include "platform/painter_surface.h"
#include "ports/settings_store.h"

class QEventLoop;

namespace tarvelo {

class Print_PV : public QWidget {
public:
    // Loads the window hidden at its stored place.
    Print_PV(Project& p, Settings_Store& s);
    ~Print_PV() override;
    // Stores the position unless minimised.
    void Unload();

    // Sizes the window for the sheet (on a screen of that height in pixels)
    // and sets its scale to the sheet in millimetres. The size is the
    // sheet's share of the screen.
    void Set_Sheet(const Preview_Sheet& sheet, double screen_height);
    // Shows the window modally, its frame within the sheet's share of the
    // screen (the frame is known once the window is on screen); returns when
    // it was closed.
    void Show_Modal();
    // Draws the sheet of PV_Kind and PV_Page again.
    void Form_Resize();

    // The window closed itself (its place stored): the program lets it go.
    std::function<void()> closed_by_user;
    // The pages it shows.
    const Report_Pages* pages = &Program_Report_Pages();

    const QImage& image() const { return image_; }
    const Preview_Sheet& sheet() const { return sheet_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void moveEvent(QMoveEvent*) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Shrinks the window so that its frame fits the share, once the frame
    // is known; nothing while it is not.
    void Fit_Frame();

    Project& p_;
    Settings_Store& s_;
    Preview_Sheet sheet_;
    QSize share_;
    bool fit_frame_ = false;
    QImage image_;
    Painter_Surface surface_;
    QEventLoop* modal_loop_ = nullptr;
};

}  // namespace tarvelo
