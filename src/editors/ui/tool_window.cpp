/*
 * Frame for the tool windows: it keeps a caption and picks the window flags, offering a close
 * button only when the close box unloads. Position and, when keys are given, size are read from
 * the settings store in twips on load and converted to pixels, then written back on unload unless
 * the window is minimised. Menu items made through Add_Menu_Item run After_Menu_Command after each
 * command.
 */
#include "editors/ui/tool_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <functional>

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

// Polishing first lets the layout report its minimum size with the style applied.
void Tool_Window::Load_Geometry(QSize default_size_px) {
    // The default size holds what the window's layout needs: a window that
    // grew to its layout when first shown would have its frame placed where
    // its client area was meant to be, and could open with its caption above
    // the screen.
    ensurePolished();
    // A layout minimum widens the default: a default of 300x200 with a minimum of 320x150 gives
    // 320x200.
    QSize size = layout() ? default_size_px.expandedTo(layout()->totalMinimumSize()) : default_size_px;
    if (keys_.width) {
        const double w = Stored_Size(s_, keys_.width);
        // A stored width of 0 or less, as when none is stored, keeps the default.
        if (w > 0) size.setWidth(To_Pixels(w));
    }
    if (keys_.height) {
        const double h = Stored_Size(s_, keys_.height);
        if (h > 0) size.setHeight(To_Pixels(h));
    }
    // The size first: the place is tested with the window's size.
    resize(Fit_Size(size));
    Move_Twips(*this, Stored_Value(s_, keys_.left), Stored_Value(s_, keys_.top));
}

void Tool_Window::Load_Editor_Geometry(QSize default_size_px) {
    // Chk_Size is cleared while the stored size is applied, so that resize does not start
    // automatic sizing; its former value is put back afterwards.
    const Integer chk_size = p_.Ctl.Chk_Size;
    p_.Ctl.Chk_Size = 0;
    Load_Geometry(default_size_px);
    p_.Ctl.Chk_Size = chk_size;
}

void Tool_Window::Unload() {
    // A minimised window keeps the geometry stored last.
    if (!isMinimized()) Store_Geometry();
}

void Tool_Window::Store_Geometry() {
    Store_Twips(s_, keys_.left, Left_Twips(*this));
    Store_Twips(s_, keys_.top, Top_Twips(*this));
    if (keys_.width) Store_Twips(s_, keys_.width, To_Twips(width()));
    if (keys_.height) Store_Twips(s_, keys_.height, To_Twips(height()));
}

void Tool_Window::closeEvent(QCloseEvent* e) {
    // Without a close box the close request is refused and the window stays.
    if (close_box_ == Close_Box::None) {
        e->ignore();
        return;
    }
    // The geometry is stored before the close is accepted, and the callback runs after that.
    Unload();
    e->accept();
    if (closed_by_user) closed_by_user();
}

void Tool_Window::Resize_Width_Later(float twips) {
    const int px = To_Pixels(twips);
    // A non-positive or unchanged width asks for nothing.
    if (px <= 0 || px == width()) return;
    // The zero-timeout timer runs after the current redraw returns to the event loop; with this as
    // its context, it is dropped if the window is destroyed first. The width is checked again
    // because it may have changed meanwhile.
    QTimer::singleShot(0, this, [this, px] {
        if (px != width()) resize(px, height());
    });
}

QRect Tool_Window::Client_Rect(const Plan_Rect& r, int menu_px) {
    return QRect(To_Pixels(r.left), menu_px + To_Pixels(r.top), std::max(0, To_Pixels(r.width)),
                 std::max(0, To_Pixels(r.height)));
}

QAction* Tool_Window::Add_Menu_Item(QMenu* m, const QString& caption, std::function<void()> command) {
    QAction* a = m->addAction(caption);
    // The command is moved into the slot, and the window's follow-up runs after every command.
    connect(a, &QAction::triggered, this, [this, command = std::move(command)] {
        command();
        After_Menu_Command();
    });
    return a;
}

QAction* Tool_Window::Find_Menu_Item(const QMenuBar& bar, const QString& caption) {
    // A std::function lets the lambda call itself. The search is depth-first, so the first match
    // in menu order wins, and an item is tested before its submenu.
    std::function<QAction*(const QList<QAction*>&)> find = [&](const QList<QAction*>& actions) -> QAction* {
        for (QAction* a : actions) {
            if (a->text() == caption) return a;
            if (a->menu())
                if (QAction* found = find(a->menu()->actions())) return found;
        }
        return nullptr;
    };
    return find(bar.actions());
}

}  // namespace tarvelo
