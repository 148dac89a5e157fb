#pragma once
// The change notices and window orders of the core, answered by the running
// program's windows: each notice reaches the windows that show what changed.

#include "model/project.h"

namespace tarvelo {

class Main_Window;

// The program's dialogs, where a box without a title of its own shows the
// program's title.
class Titled_Dialogs : public Dialogs {
public:
    explicit Titled_Dialogs(Dialogs& dialogs) : dialogs_(dialogs) {}
    void message(const std::string& text, const std::string& title, Box_Icon icon = Box_Icon::None) override;
    Answer question(const std::string& text, const std::string& title, bool with_cancel,
                    Answer default_answer, Box_Icon icon = Box_Icon::None) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override;
    std::string choose_file(const File_Dialog_Request& request) override { return dialogs_.choose_file(request); }
    std::optional<Rgb_Color> choose_color(Rgb_Color initial) override { return dialogs_.choose_color(initial); }

private:
    Dialogs& dialogs_;
};
struct Program_Windows;

class Window_Hooks : public Change_Notices, public Window_Orders, public Room_Name_Picker {
public:
    explicit Window_Hooks(Program_Windows& windows) : windows_(windows) {}
    void set_main_window(Main_Window* w) { main_ = w; }

    // --- notices ---------------------------------------------------------------
    void plan_changed() override;
    void elevation_changed() override;
    void plan_view_changed() override;
    void editor_size_changed() override;
    void results_changed() override;
    void realtime_check_due(Project& p) override;
    void overview_text_changed(Overview_Box box, int index) override;
    void controls_changed() override;
    void lists_changed() override;
    void module_grid_changed() override;
    void status_changed() override;
    void storey_count_changed(int count) override;
    void elevation_line_changed() override;
    void moju_palette_changed() override;

    // --- orders ----------------------------------------------------------------
    void unload_check_window() override;
    void move_main_window(int left_twips, int top_twips) override;
    void show_wall_list_tab() override;
    void plan_wall_type_click(int index) override;
    void plan_room_type_click(int index) override;
    void show_moju_palette(bool show) override;
    void show_copy_data(bool show) override;
    void show_command_palette() override;

    // --- the room-name picker, loaded at its first use ---------------------------
    std::optional<std::string> pick(const std::string& caption, const std::optional<std::string>& name) override;

private:
    Program_Windows& windows_;
    Main_Window* main_ = nullptr;
};

}  // namespace tarvelo
