#include "main_window/ui/window_hooks.h"

#include "main_window/ui/main_window.h"
#include "main_window/ui/overview_inputs.h"
#include "main_window/ui/program_windows.h"
#include "main_window/ui/display_options.h"
#include "platform/window_geometry.h"

#include <QTabWidget>

namespace tarvelo {

namespace {
const std::string& Titled(const std::string& title) {
    static const std::string program_title = Program_Title;
    return title.empty() ? program_title : title;
}
}  // namespace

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

std::string Window_Hooks::choose_file(const File_Dialog_Request& request) {
    return file_dialog_.run(main_, request);
}

void Window_Hooks::show_wall_list_tab() {
    // The wall list is the fourth tab, "壁設定".
    if (main_ && main_->SSTab1()) main_->SSTab1()->setCurrentIndex(3);
}

void Window_Hooks::message(const std::string& text, const std::string& title) { boxes_.message(text, Titled(title)); }

Answer Window_Hooks::question(const std::string& text, const std::string& title, bool with_cancel,
                              Answer default_answer) {
    return boxes_.question(text, Titled(title), with_cancel, default_answer);
}

}  // namespace tarvelo
