#include "main_window/ui/window_hooks.h"

#include <QCoreApplication>
#include <QTabWidget>

#include "main_window/ui/file_dialog.h"
#include "main_window/ui/list_tab.h"
#include "main_window/ui/main_window.h"
#include "main_window/ui/module_tab.h"
#include "main_window/ui/overview_inputs.h"
#include "main_window/ui/program_windows.h"
#include "main_window/ui/display_options.h"
#include "platform/window_geometry.h"

namespace tarvelo {

namespace {
const std::string& Titled(const std::string& title) {
    static const std::string program_title = Program_Title;
    return title.empty() ? program_title : title;
}
}  // namespace

Window_Hooks::Window_Hooks(Program_Windows& windows, Message_Boxes& boxes)
    : windows_(windows),
      boxes_(boxes),
      file_dialog_(std::make_unique<File_Dialog>(QCoreApplication::applicationDirPath())) {}

Window_Hooks::~Window_Hooks() = default;

void Window_Hooks::refresh_plan() { windows_.edit_screen.get().Form_Resize(); }

void Window_Hooks::refresh_elevation() { windows_.edit_jiku.get().Form_Resize(); }

void Window_Hooks::refresh_check_page() { windows_.s_disp.get().Bord_Resize(); }

void Window_Hooks::unload_check_window() { windows_.s_disp.unload(); }

// The silent wall-quantity run joins here, before the page is repainted.

void Window_Hooks::show_overview_text(Overview_Box box, int index) {
    if (main_) main_->Overview().Show_Text(box, index);
}

void Window_Hooks::show_main_controls() {
    if (!main_) return;
    main_->Overview().Show_Controls();
    main_->Options().Show_Controls();
}

void Window_Hooks::move_main_window(int left_twips, int top_twips) {
    if (main_) Move_Twips(*main_, left_twips, top_twips);
}

// Undo, the project file and the list files write the cells of all three
// grids and then call this.
void Window_Hooks::show_lists() {
    if (Edit_Screen* w = windows_.edit_screen.loaded()) w->Show_Type_Menus();
    if (!main_) return;
    main_->Wall_List().Show_All();
    main_->Floor_List().Show_All();
    main_->Module().Show_All();
}

void Window_Hooks::show_module_grid() {
    if (main_) main_->Module().Show_All();
}

void Window_Hooks::show_wall_list_tab() {
    if (main_) main_->SSTab1()->setCurrentWidget(&main_->Wall_List());
}

// A swatch puts the storey-transfer settings away, then acts as the plan
// editor's wall-type or room-type menu item of its row.
void Window_Hooks::plan_wall_type_click(int index) {
    windows_.copy_data.hide();
    windows_.edit_screen.get().w_type_Click(index);
}

void Window_Hooks::plan_room_type_click(int index) {
    windows_.copy_data.hide();
    windows_.edit_screen.get().F_Type_Click(index);
}

void Window_Hooks::set_disp_chokka(bool ticked) { windows_.edit_screen.get().Set_Disp_Chokka(ticked); }

void Window_Hooks::set_plan_status(int panel, const std::string& text) {
    windows_.edit_screen.get().Set_Status_Panel(panel, text);
}

void Window_Hooks::redraw_plan() { windows_.edit_screen.get().Disp(-1); }

// Automatic sizing was ticked: the plan fits itself; the elevation editor's
// own redraw joins here when it has one.
void Window_Hooks::redraw_editors() { windows_.edit_screen.get().Disp(-1); }

void Window_Hooks::status_changed() {
    if (Edit_Screen* w = windows_.edit_screen.loaded()) w->Show_Status();
}

void Window_Hooks::show_moju_palette(bool show) {
    if (show) windows_.edit_moju.show();
    else windows_.edit_moju.hide();
}

void Window_Hooks::moju_palette_changed() {
    if (Edit_Moju* w = windows_.edit_moju.loaded()) w->Show_Values();
}

void Window_Hooks::show_copy_data(bool show) {
    if (show) windows_.copy_data.show();
    else windows_.copy_data.hide();
}

void Window_Hooks::show_command_palette() { windows_.form1.show(); }

void Window_Hooks::message(const std::string& text, const std::string& title) { boxes_.message(text, Titled(title)); }

Answer Window_Hooks::question(const std::string& text, const std::string& title, bool with_cancel,
                              Answer default_answer) {
    return boxes_.question(text, Titled(title), with_cancel, default_answer);
}

std::string Window_Hooks::choose_file(const File_Dialog_Request& request) {
    return file_dialog_->run(main_, request);
}

std::optional<std::string> Window_Hooks::input_box(const std::string& prompt, const std::string& title,
                                                  const std::string& default_text) {
    return boxes_.input(prompt, Titled(title), default_text);
}

}  // namespace tarvelo
