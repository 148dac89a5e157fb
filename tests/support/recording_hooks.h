#pragma once
// The doors of the core (dialogs, change notices, window orders) as one
// recorder: it logs the notices and orders in order and answers questions
// from a script.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "model/project.h"
#include "support/scripted_inputs.h"

namespace tarvelo::test {

// Short names of the overview boxes, as the log writes them.
const char* Box_Name(Overview_Box box);

class Recording_Hooks : public Dialogs, public Change_Notices, public Window_Orders, public Scripted_Inputs {
public:
    std::vector<std::string> log;
    // Answers given to question(), first to last; the default answer when empty.
    std::deque<Answer> answers;
    std::vector<std::string> questions;  // "title|text"
    std::vector<std::string> messages;   // "title|text"
    std::vector<Box_Icon> question_icons, message_icons;  // beside questions and messages
    std::vector<Answer> question_defaults;  // the button Enter presses, per question

    void plan_changed() override { log.push_back("plan"); }
    void elevation_changed() override { log.push_back("elevation"); }
    void results_changed() override { log.push_back("kabe"); }  // the real-time check repaints the page
    // As the program does: the silent wall quantity, then "kabe".
    void realtime_check_due(Project& p) override;
    void unload_check_window() override { log.push_back("unload_check"); }
    void storey_count_changed(int count) override {
        if (count == 1) log.push_back("chokka:off");  // the plan editor's "直下位置表示" is unticked
    }
    void editor_size_changed() override { log.push_back("redraw_editors"); }
    void plan_view_changed() override { log.push_back("redraw_plan"); }
    void overview_text_changed(Overview_Box box, int index) override;
    void controls_changed() override { log.push_back("controls"); }
    void lists_changed() override { log.push_back("lists"); }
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
    void module_grid_changed() override { log.push_back("module_grid"); }
    void plan_wall_type_click(int i) override { log.push_back("wall_type:" + std::to_string(i)); }
    void plan_room_type_click(int i) override { log.push_back("room_type:" + std::to_string(i)); }

    // Entries of the log that start with prefix, in order.
    std::vector<std::string> only(const std::string& prefix) const;
    int count(const std::string& entry) const;
};

}  // namespace tarvelo::test
