#pragma once
// The print-preview window: one sheet of the report at a time, drawn by the
// page of PV_Kind into a persistent image; mouse presses page through the
// reports. Closing it stores its place, and the window goes.

#include <QImage>
#include <QTimer>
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

    // Sizes the window for the sheet (on a screen of that height in pixels),
    // sets its scale to the sheet in millimetres and puts it at its place.
    // The window with its frame takes the sheet's share of the screen, held
    // to the screen's free area; all of it stands on the screen.
    void Set_Sheet(const Preview_Sheet& sheet, double screen_height);
    // Shows the window modally; returns when it was closed.
    void Show_Modal();
    // Draws the sheet of PV_Kind and PV_Page again.
    void Form_Resize();

    // The window closed itself (its place stored): the program lets it go.
    std::function<void()> closed_by_user;
    // The pages it shows.
    const Report_Pages* pages = &Program_Report_Pages();

    const QImage& image() const { return image_; }
    const Preview_Sheet& sheet() const { return sheet_; }

    // The size of the window with its frame that the sheet asks for.
    QSize share() const { return share_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The client area that leaves the share to the frame expected round it.
    QSize Client_Size() const;
    // Once the window manager has framed the window: when its frame is not
    // the one the size was worked out with, the client area is sized again,
    // where it stands, so that the frame takes the share. Nothing before the
    // frame is known, and nothing after that.
    void Check_Frame();

    Project& p_;
    Settings_Store& s_;
    Preview_Sheet sheet_;
    QSize share_;
    QTimer frame_watch_;
    int frame_checks_ = 0;
    QImage image_;
    Painter_Surface surface_;
    QEventLoop* modal_loop_ = nullptr;
};

}  // namespace tarvelo
