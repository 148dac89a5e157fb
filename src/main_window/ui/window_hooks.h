#pragma once
// What the core asks of the windows, answered by the running program's windows.

#include <memory>

#include "model/project.h"
#include "platform/message_boxes.h"

namespace tarvelo {

class File_Dialog;
class Main_Window;
struct Program_Windows;

class Window_Hooks : public Ui_Hooks {
public:
    Window_Hooks(Program_Windows& windows, Message_Boxes& boxes);
    ~Window_Hooks() override;
    void set_main_window(Main_Window* w) { main_ = w; }

    void refresh_plan() override;
    void refresh_elevation() override;
    void refresh_check_page() override;
    void unload_check_window() override;
    void show_overview_text(Overview_Box box, int index) override;
    void show_main_controls() override;
    void move_main_window(int left_twips, int top_twips) override;
    void show_lists() override;
    void show_module_grid() override;
    void show_wall_list_tab() override;
    void plan_wall_type_click(int index) override;
    void plan_room_type_click(int index) override;
    void set_disp_chokka(bool ticked) override;
    void set_plan_status(int panel, const std::string& text) override;
    void redraw_plan() override;
    void redraw_editors() override;
    void status_changed() override;
    void show_moju_palette(bool show) override;
    void moju_palette_changed() override;
    void show_copy_data(bool show) override;
    void show_command_palette() override;

    // A box without a title of its own shows the program's title.
    void message(const std::string& text, const std::string& title) override;
    Answer question(const std::string& text, const std::string& title, bool with_cancel,
                    Answer default_answer) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override;
    std::string choose_file(const File_Dialog_Request& request) override;

private:
    Program_Windows& windows_;
    Message_Boxes& boxes_;
    Main_Window* main_ = nullptr;
    std::unique_ptr<File_Dialog> file_dialog_;
};

}  // namespace tarvelo
