#pragma once
// The few orders the core gives a window that no change notice expresses:
// showing and hiding tool windows, placing the main window, and the list
// swatches acting as the plan editor's menu items. The default
// implementation does nothing.

namespace tarvelo {

class Window_Orders {
public:
    virtual ~Window_Orders() = default;

    // Unload the brace-check window so no page of a previous project stays.
    virtual void unload_check_window() {}
    // Show or hide the module-coordinate palette.
    virtual void show_moju_palette(bool /*show*/) {}
    // Show or hide the storey-transfer settings window.
    virtual void show_copy_data(bool /*show*/) {}
    // Show the command palette.
    virtual void show_command_palette() {}
    // The main window moves to (left, top), given in twips.
    virtual void move_main_window(int /*left_twips*/, int /*top_twips*/) {}
    // The main window brings its wall-list tab "壁設定" to the front.
    virtual void show_wall_list_tab() {}
    // A colour swatch of the lists chose an input of the plan editor: its
    // wall-type menu item index (wall input with wall-list row index + 1), or
    // its room-type menu item index (room input with floor-list row index + 1).
    virtual void plan_wall_type_click(int /*index*/) {}
    virtual void plan_room_type_click(int /*index*/) {}
};

}  // namespace tarvelo
