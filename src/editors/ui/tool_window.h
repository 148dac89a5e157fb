#pragma once
// The common frame of the tool windows beside the main window: a caption,
// a position (and for some a size) kept in the settings store, read when the
// window loads and written when it unloads unless it is minimised.

#include <QRect>
#include <QWidget>
#include <functional>

#include "editors/plan_window.h"
#include "model/project.h"
#include "ports/settings_store.h"

class QAction;
class QMenu;
class QMenuBar;

namespace tarvelo {

struct Tool_Window_Keys {
    const char* left;
    const char* top;
    const char* width = nullptr;   // nullptr: the size is not kept
    const char* height = nullptr;
};

class Tool_Window : public QWidget {
public:
    enum class Close_Box { None, Unloads };

    Tool_Window(Project& p, Settings_Store& s, const QString& caption, Tool_Window_Keys keys, Close_Box close_box);

    // Stores the position (and size) unless minimised.
    virtual void Unload();
    // Stores the position (and size) as they stand.
    void Store_Geometry();

    // Called after the close box has unloaded the window.
    std::function<void()> closed_by_user;

protected:
    // Automatic sizing: the outer width in twips, applied once the redraw
    // asking for it is over (the resize comes back as a refresh).
    void Resize_Width_Later(float twips);
    // A rectangle of the client area in twips, placed below a menu bar of
    // menu_px pixels.
    static QRect Client_Rect(const Plan_Rect& r, int menu_px);
    // A menu item by its caption, searched through the menus in order.
    static QAction* Find_Menu_Item(const QMenuBar& bar, const QString& caption);
    // A menu item that runs the command and then the window's follow-up.
    QAction* Add_Menu_Item(QMenu* m, const QString& caption, std::function<void()> command);
    // What every menu command of the window is followed by (its status bar,
    // its menu ticks).
    virtual void After_Menu_Command() {}

    // Left and top from the stored values (missing gives 0); width and height
    // from the stored values when they are greater than 0, else the defaults.
    void Load_Geometry(QSize default_size_px);
    // The same for an editor that fits its width to its drawing: automatic
    // sizing is off while the stored size is taken.
    void Load_Editor_Geometry(QSize default_size_px);
    void closeEvent(QCloseEvent* e) override;

    Project& p_;
    Settings_Store& s_;

private:
    Tool_Window_Keys keys_;
    Close_Box close_box_;
};

}  // namespace tarvelo
