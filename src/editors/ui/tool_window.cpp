#include "editors/ui/tool_window.h"

#include <QCloseEvent>

#include "platform/window_geometry.h"

namespace tarvelo {

Tool_Window::Tool_Window(Project& p, Settings_Store& s, const QString& caption, Tool_Window_Keys keys,
                         Close_Box close_box)
    : QWidget(nullptr,
              close_box == Close_Box::None
                  ? Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  : Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      p_(p),
      s_(s),
      keys_(keys),
      close_box_(close_box) {
    setWindowTitle(caption);
}

void Tool_Window::Load_Geometry(QSize default_size_px) {
    QSize size = default_size_px;
    if (keys_.width) {
        const double w = Stored_Value(s_, keys_.width);
        if (w > 0) size.setWidth(To_Pixels(w));
    }
    if (keys_.height) {
        const double h = Stored_Value(s_, keys_.height);
        if (h > 0) size.setHeight(To_Pixels(h));
    }
    // The size first: the place is tested with the window's size.
    resize(Fit_Size(size));
    Move_Twips(*this, Stored_Value(s_, keys_.left), Stored_Value(s_, keys_.top));
}

void Tool_Window::Unload() {
    if (isMinimized()) return;
    Store_Twips(s_, keys_.left, Left_Twips(*this));
    Store_Twips(s_, keys_.top, Top_Twips(*this));
    if (keys_.width) Store_Twips(s_, keys_.width, To_Twips(width()));
    if (keys_.height) Store_Twips(s_, keys_.height, To_Twips(height()));
}

void Tool_Window::closeEvent(QCloseEvent* e) {
    if (close_box_ == Close_Box::None) {
        e->ignore();
        return;
    }
    Unload();
    e->accept();
    if (closed_by_user) closed_by_user();
}

}  // namespace tarvelo
