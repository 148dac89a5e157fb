#pragma once
// The brace-check window: one page with the four check tables, drawn from the
// results as they stand. Closing it stores its geometry, and the window goes.

#include <QImage>
#include <QWidget>
#include <functional>

#include "model/project.h"
#include "ports/settings_store.h"
#include "draw/surface.h"

class QScrollBar;
class QStatusBar;

namespace tarvelo {

class S_Disp : public QWidget {
public:
    // Loads the window hidden, with its stored geometry.
    S_Disp(Project& p, Settings_Store& s);

    // Clears the page to white, scales it to (0, 0)-(198, 285) mm with the
    // font "ＭＳ ゴシック" and draws the check tables. Computes nothing.
    void Bord_Resize();
    // Stores the window's and the page's geometry unless minimised.
    void Unload();

    // Draws the check tables on the prepared page (Draw_Bord_Page unless replaced).
    std::function<void(Surface&)> draw_page;
    // The window closed itself (its geometry stored): the program lets it go.
    std::function<void()> closed_by_user;

    const QImage& page() const { return page_; }
    QWidget* bord() const;
    int draws() const { return draws_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    class Bord_Widget;
    void Form_Resize();

    Project& p_;
    Settings_Store& s_;
    Bord_Widget* bord_;
    QScrollBar* scroll_;
    QStatusBar* status_;
    QImage page_;
    int draws_ = 0;
};

}  // namespace tarvelo
