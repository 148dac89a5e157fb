#pragma once
// What the core asks of the windows around it.
//
// The core never includes a window header. Where a model change must repaint
// a window, or a routine must show a message or ask a question, it goes
// through this interface. The default implementation does nothing and answers
// every question with its default, which is what headless tests want; the
// running program installs one that reaches the real windows.

#include <string>

namespace tarvelo {

enum class Answer { Yes, No, Cancel, Ok };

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
    // The plan redraw alone (the plan editor's Disp of the current storey).
    virtual void redraw_plan() {}
    // A status-bar panel text of an editor changed.
    virtual void status_changed() {}
    // Show or hide the module-coordinate palette.
    virtual void show_moju_palette(bool /*show*/) {}
    // Show or hide the storey-transfer settings window.
    virtual void show_copy_data(bool /*show*/) {}
    // Show the command palette.
    virtual void show_command_palette() {}
    // The plan editor's rulers chose a grid line for the elevation editor
    // (they wrote its Option1 and Text1); it follows as on user input.
    virtual void elevation_line_picked() {}

    // A message box with an OK button.
    virtual void message(const std::string& /*text*/, const std::string& /*title*/) {}
    // A Yes/No (or Yes/No/Cancel) question; returns the button pressed.
    virtual Answer question(const std::string& /*text*/, const std::string& /*title*/,
                            bool /*with_cancel*/, Answer default_answer) {
        return default_answer;
    }
};

// The program's title, shown by message boxes that set none of their own.
inline const char* const Program_Title = "木構造計算システムTarvelo";

}  // namespace tarvelo
