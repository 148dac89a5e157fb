#pragma once
// What the core asks of the windows, answered by the running program's windows.

#include <QCoreApplication>

#include "main_window/ui/file_dialog.h"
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
    void show_overview_text(Overview_Box box, int index) override;
    void show_main_controls() override;
    void move_main_window(int left_twips, int top_twips) override;
    std::string choose_file(const File_Dialog_Request& request) override;
    void show_wall_list_tab() override;

    // A box without a title of its own shows the program's title.
    void message(const std::string& text, const std::string& title) override;
    Answer question(const std::string& text, const std::string& title, bool with_cancel,
                    Answer default_answer) override;

private:
    Program_Windows& windows_;
    Message_Boxes& boxes_;
    Main_Window* main_ = nullptr;
    File_Dialog file_dialog_{QCoreApplication::applicationDirPath()};
};

}  // namespace tarvelo
