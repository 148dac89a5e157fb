#pragma once
// What the core asks of the windows, answered by the running program's windows.

#include "model/project.h"
#include "platform/message_boxes.h"

namespace tarvelo {

class Main_Window;
struct Program_Windows;

class Window_Hooks : public Ui_Hooks {
public:
    Window_Hooks(Program_Windows& windows, Message_Boxes& boxes) : windows_(windows), boxes_(boxes) {}
    void set_main_window(Main_Window* w) { main_ = w; }

    void refresh_plan() override;
    void refresh_elevation() override;
    void refresh_check_page() override;
    void unload_check_window() override;
    void refresh_kabe() override;
    void show_overview_text(Overview_Box box, int index) override;
    void show_main_controls() override;
    void move_main_window(int left_twips, int top_twips) override;
    void set_disp_chokka(bool ticked) override;
    void set_plan_status(int panel, const std::string& text) override;
    void redraw_plan() override;
    void redraw_editors() override;
    void status_changed() override;
    void show_moju_palette(bool show) override;
    void show_copy_data(bool show) override;
    void show_command_palette() override;
    void show_lists() override;

    // A box without a title of its own shows the program's title.
    void message(const std::string& text, const std::string& title) override;
    Answer question(const std::string& text, const std::string& title, bool with_cancel,
                    Answer default_answer) override;

private:
    Program_Windows& windows_;
    Message_Boxes& boxes_;
    Main_Window* main_ = nullptr;
};

}  // namespace tarvelo
