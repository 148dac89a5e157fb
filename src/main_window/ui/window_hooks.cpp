/*
 * Titled_Dialogs passes each message, question and input box to the wrapped dialogs, with an empty
 * title replaced by Program_Title; file and colour choosers pass straight through. Window_Hooks
 * turns the core's change notices and window orders into calls on the windows of Program_Windows
 * and on the main window. A call through a slot's get() reaches the window even when it has not
 * been loaded yet, while loaded() returns null for an unloaded window and the notice is skipped
 * there. main_ stays null until set_main_window, and notices for the main window are dropped until
 * then.
 */
#include "main_window/ui/window_hooks.h"

#include <QTabWidget>

#include "calc/kabe_ryou.h"
#include "main_window/ui/list_tab.h"
#include "main_window/ui/main_window.h"
#include "main_window/ui/module_tab.h"
#include "main_window/ui/overview_inputs.h"
#include "main_window/ui/program_windows.h"
#include "main_window/ui/display_options.h"
#include "platform/window_geometry.h"

namespace tarvelo {

namespace {
// The static copy is built on the first call; the reference returned is either that copy or the
// caller's own title, so it must be used before the caller's string goes away, as each forwarder
// here does.
const std::string& Titled(const std::string& title) {
    static const std::string program_title = Program_Title;
    return title.empty() ? program_title : title;
}
}  // namespace

void Titled_Dialogs::message(const std::string& text, const std::string& title, Box_Icon icon) {
    dialogs_.message(text, Titled(title), icon);
}

Answer Titled_Dialogs::question(const std::string& text, const std::string& title, bool with_cancel,
                                Answer default_answer, Box_Icon icon) {
    return dialogs_.question(text, Titled(title), with_cancel, default_answer, icon);
}

std::optional<std::string> Titled_Dialogs::input_box(const std::string& prompt, const std::string& title,
                                                     const std::string& default_text) {
    return dialogs_.input_box(prompt, Titled(title), default_text);
}

// get() on the plan editor's slot reaches it whether or not it was loaded before, so a plan change
// always resizes it.
void Window_Hooks::plan_changed() { windows_.edit_screen.get().Form_Resize(); }

void Window_Hooks::elevation_changed() { windows_.edit_jiku.get().Form_Resize(); }

void Window_Hooks::results_changed() { windows_.s_disp.get().Bord_Resize(); }

// The real-time check is the wall-quantity refresh on the project itself; no window is touched
// here.
void Window_Hooks::realtime_check_due(Project& p) { Refresh_Kabe(p); }

void Window_Hooks::unload_check_window() { windows_.s_disp.unload(); }

void Window_Hooks::overview_text_changed(Overview_Box box, int index) {
    // Before set_main_window has run, the overview text change is dropped.
    if (main_) main_->Overview().Show_Text(box, index);
}

void Window_Hooks::controls_changed() {
    if (!main_) return;
    main_->Overview().Show_Controls();
    main_->Options().Show_Controls();
}

void Window_Hooks::move_main_window(int left_twips, int top_twips) {
    // Off every screen: the place of a first start.
    if (main_) Move_Twips(*main_, left_twips, top_twips, 1000, 1000);
}

// Undo, the project file and the list files write the cells of all three
// grids and then call this.
void Window_Hooks::lists_changed() {
    // Only editors that are already loaded refresh their type menus; a later load is left to show
    // the lists itself. The main window's three grids are then redrawn, and only once it exists.
    if (Edit_Screen* w = windows_.edit_screen.loaded()) w->Show_Type_Menus();
    if (Edit_Jiku* w = windows_.edit_jiku.loaded()) w->Show_Type_Menus();
    if (!main_) return;
    main_->Wall_List().Show_All();
    main_->Floor_List().Show_All();
    main_->Module().Show_All();
}

void Window_Hooks::module_grid_changed() {
    if (main_) main_->Module().Show_All();
}

void Window_Hooks::show_wall_list_tab() {
    if (main_) main_->SSTab1()->setCurrentWidget(&main_->Wall_List());
}

// A swatch puts the storey-transfer settings away, then acts as the plan
// editor's wall-type or room-type menu item of its row.
void Window_Hooks::plan_wall_type_click(int index) {
    // The storey-transfer window is hidden first, then the index goes unchanged to the plan
    // editor's handler, which loads the editor if needed.
    windows_.copy_data.hide();
    windows_.edit_screen.get().w_type_Click(index);
}

void Window_Hooks::plan_room_type_click(int index) {
    windows_.copy_data.hide();
    windows_.edit_screen.get().F_Type_Click(index);
}

// With one storey there is nothing below to show.
void Window_Hooks::storey_count_changed(int count) {
    // Only a count of one switches the direct-below display off; any other count leaves it as it
    // is.
    if (count == 1) windows_.edit_screen.get().Set_Disp_Chokka(false);
}

void Window_Hooks::plan_view_changed() { windows_.edit_screen.get().Disp(-1); }

// Automatic sizing was ticked: both editors fit themselves to the drawing.
void Window_Hooks::editor_size_changed() {
    // The plan editor redraws before the elevation editor, and both are reached through get(), so
    // both load if they are not loaded yet.
    windows_.edit_screen.get().Disp(-1);
    windows_.edit_jiku.get().Disp_Shown();
}

void Window_Hooks::elevation_line_changed() { windows_.edit_jiku.get().Line_Picked(); }

void Window_Hooks::status_changed() {
    // The status line is refreshed only in editors already loaded, so a status change never loads
    // an editor.
    if (Edit_Screen* w = windows_.edit_screen.loaded()) w->Show_Status();
    if (Edit_Jiku* w = windows_.edit_jiku.loaded()) w->Show_Status();
}

void Window_Hooks::show_moju_palette(bool show) {
    if (show) windows_.edit_moju.show();
    else windows_.edit_moju.hide();
}

void Window_Hooks::moju_palette_changed() {
    // Values are shown only if the palette is loaded; show_moju_palette(true) is what brings it
    // up.
    if (Edit_Moju* w = windows_.edit_moju.loaded()) w->Show_Values();
}

void Window_Hooks::show_copy_data(bool show) {
    if (show) windows_.copy_data.show();
    else windows_.copy_data.hide();
}

void Window_Hooks::show_command_palette() { windows_.form1.show(); }

std::optional<std::string> Window_Hooks::pick(const std::string& caption, const std::optional<std::string>& name) {
    return windows_.inp_menu.get().pick(caption, name);
}

}  // namespace tarvelo
