#pragma once
// Window hooks that log what the core asked of the windows, in order, and
// answer questions from a script.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ports/ui_hooks.h"
#include "support/scripted_inputs.h"

namespace tarvelo::test {

// Short names of the overview boxes, as the log writes them.
const char* Box_Name(Overview_Box box);

class Recording_Hooks : public Ui_Hooks, public Scripted_Inputs {
public:
    std::vector<std::string> log;
    // Answers given to question(), first to last; the default answer when empty.
    std::deque<Answer> answers;
    std::vector<std::string> questions;  // "title|text"
    std::vector<std::string> messages;   // "title|text"
    std::vector<Box_Icon> question_icons, message_icons;  // beside questions and messages

    void refresh_plan() override { log.push_back("plan"); }
    void refresh_elevation() override { log.push_back("elevation"); }
    void refresh_check_page() override { log.push_back("kabe"); }  // the real-time check repaints the page
    void unload_check_window() override { log.push_back("unload_check"); }
    void set_disp_chokka(bool on) override { log.push_back(on ? "chokka:on" : "chokka:off"); }
    void redraw_editors() override { log.push_back("redraw_editors"); }
    void redraw_plan() override { log.push_back("redraw_plan"); }
    void show_overview_text(Overview_Box box, int index) override;
    void show_main_controls() override { log.push_back("controls"); }
    void show_lists() override { log.push_back("lists"); }
    void move_main_window(int left, int top) override {
        log.push_back("move:" + std::to_string(left) + "," + std::to_string(top));
    }
    void message(const std::string& text, const std::string& title, Box_Icon icon) override {
        messages.push_back(title + "|" + text);
        message_icons.push_back(icon);
    }
    Answer question(const std::string& text, const std::string& title, bool, Answer def, Box_Icon icon) override;
    // Input boxes are answered from the script of Scripted_Inputs.
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override {
        return next_input(prompt, title, default_text);
    }
    void show_module_grid() override { log.push_back("module_grid"); }
    void plan_wall_type_click(int i) override { log.push_back("wall_type:" + std::to_string(i)); }
    void plan_room_type_click(int i) override { log.push_back("room_type:" + std::to_string(i)); }

    // Entries of the log that start with prefix, in order.
    std::vector<std::string> only(const std::string& prefix) const;
    int count(const std::string& entry) const;
};

}  // namespace tarvelo::test
