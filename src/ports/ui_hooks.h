#pragma once
// What the core asks of the windows around it.
//
// The core never includes a window header. Where a model change must repaint
// a window, or a routine must show a message or ask a question, it goes
// through this interface. The default implementation does nothing and answers
// every question with its default, which is what headless tests want; the
// running program installs one that reaches the real windows.

#include <optional>
#include <string>

#include "model/overview_box.h"

namespace tarvelo {

enum class Answer { Yes, No, Cancel, Ok };

// What a file dialog is asked to show. The filter is "description|pattern".
struct File_Dialog_Request {
    bool save = false;              // a save dialog, else an open dialog
    std::string filter;             // "Tarveloﾌｧｲﾙ(*.tvf)|*.tvf"
    std::string start_name;         // the file name to start with; empty keeps the last one
    bool from_program_folder = false;  // start in the program's folder
};

class Ui_Hooks {
public:
    virtual ~Ui_Hooks() = default;

    // The plan editor's common refresh (its Form_Resize: silent wall quantity,
    // plan redraw, outer-zone status).
    virtual void refresh_plan() {}
    // The elevation editor's common refresh (its Form_Resize).
    virtual void refresh_elevation() {}
    // Repaint of the brace-check page from the results as they stand.
    virtual void refresh_check_page() {}
    // Unload the brace-check window so no page of a previous project stays.
    virtual void unload_check_window() {}
    // The plan editor's menu item "直下位置表示" ticked or not.
    virtual void set_disp_chokka(bool) {}
    // The text of one panel (counted from 1) of the plan editor's status bar.
    virtual void set_plan_status(int /*panel*/, const std::string& /*text*/) {}
    // The plan redraw alone (the plan editor's Disp of the current storey).
    virtual void redraw_plan() {}
    // A status-bar panel text of an editor changed.
    virtual void status_changed() {}
    // Show or hide the module-coordinate palette.
    virtual void show_moju_palette(bool /*show*/) {}
    // The module-coordinate palette's controls changed: it shows them again.
    virtual void moju_palette_changed() {}
    // Show or hide the storey-transfer settings window.
    virtual void show_copy_data(bool /*show*/) {}
    // Show the command palette.
    virtual void show_command_palette() {}
    // The plan editor's rulers chose a grid line for the elevation editor
    // (they wrote its Option1 and Text1); it follows as on user input.
    virtual void elevation_line_picked() {}
    // Plan redraw and elevation redraw of the line shown, without the
    // wall-quantity run (automatic sizing was just ticked).
    virtual void redraw_editors() {}

    // An overview text was written: its box shows the text again.
    virtual void show_overview_text(Overview_Box, int /*index*/) {}
    // The main window's storey option, scroll bars, roof choice and check
    // boxes follow the project's control state again.
    virtual void show_main_controls() {}
    // The wall and floor lists changed as a whole: their grids, colour
    // swatches and the type menus of both editors follow.
    virtual void show_lists() {}
    // The main window moves to (left, top), given in twips.
    virtual void move_main_window(int /*left_twips*/, int /*top_twips*/) {}

    // A message box with an OK button.
    virtual void message(const std::string& /*text*/, const std::string& /*title*/) {}
    // A Yes/No (or Yes/No/Cancel) question; returns the button pressed.
    virtual Answer question(const std::string& /*text*/, const std::string& /*title*/,
                            bool /*with_cancel*/, Answer default_answer) {
        return default_answer;
    }
    // A file dialog; the chosen path, or the empty text when cancelled.
    virtual std::string choose_file(const File_Dialog_Request& /*request*/) { return {}; }

    // The main window brings its wall-list tab "壁設定" to the front.
    virtual void show_wall_list_tab() {}

    // An input box with a prompt, a title and a default text; the text
    // entered, or nullopt when it was cancelled.
    virtual std::optional<std::string> input_box(const std::string& /*prompt*/, const std::string& /*title*/,
                                                 const std::string& /*default_text*/) {
        return std::nullopt;
    }
    // The module grid's cells changed: the grid follows.
    virtual void show_module_grid() {}
    // A colour swatch of the lists chose an input of the plan editor: its
    // wall-type menu item index (wall input with wall-list row index + 1), or
    // its room-type menu item index (room input with floor-list row index + 1).
    virtual void plan_wall_type_click(int /*index*/) {}
    virtual void plan_room_type_click(int /*index*/) {}
};

// The program's title, shown by message boxes that set none of their own.
inline const char* const Program_Title = "木構造計算システムTarvelo";

}  // namespace tarvelo
