#pragma once
// The plan editor on recording surfaces: a window of fixed size whose three
// drawing surfaces record every call, doors of the core that log what the editor
// asked, and a small two-storey building.

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "editors/plan_editor.h"
#include "calc/calc_fixture.h"
#include "support/recording_surface.h"

namespace tarvelo::test {

// A window 600 x 420 pixels inside, with a status bar of 20 pixels (twips).
class Fake_Plan_Window : public Plan_Window {
public:
    Plan_Frame f{9000, 9000, 6300, 6000, 9000, 300, 615, 0, 555};
    Recording_Surface bord_s{1, 1, 3.78}, pic_x_s{1, 1, 3.78}, pic_y_s{1, 1, 3.78};
    Plan_Layout last{};
    std::vector<float> widths_set;
    int popups = 0;
    int drawn_count = 0;

    Plan_Frame frame() const override { return f; }
    void set_window_width(float twips) override { widths_set.push_back(twips); }
    void place(const Plan_Layout& l) override {
        last = l;
        f.pic_y_height = l.pic_y.height;
        bord_s.set_device_size(std::max(0.0f, l.bord.width / 15), std::max(0.0f, l.bord.height / 15));
        pic_x_s.set_device_size(std::max(0.0f, l.pic_x.width / 15), std::max(0.0f, l.pic_x.height / 15));
        pic_y_s.set_device_size(std::max(0.0f, l.pic_y.width / 15), std::max(0.0f, l.pic_y.height / 15));
    }
    Surface& bord() override { return bord_s; }
    Surface& pic_x() override { return pic_x_s; }
    Surface& pic_y() override { return pic_y_s; }
    void popup_wall_menu() override { ++popups; }
    void drawn() override { ++drawn_count; }
    void forget() {
        bord_s.calls.clear();
        pic_x_s.calls.clear();
        pic_y_s.calls.clear();
    }
};

class Plan_Hooks : public Dialogs, public Change_Notices, public Window_Orders {
public:
    std::vector<std::string> log;
    std::deque<Answer> answers;
    std::vector<std::string> questions, messages;  // "title|text"
    std::vector<Box_Icon> question_icons;          // beside each question

    void results_changed() override { log.push_back("check_page"); }
    void elevation_changed() override { log.push_back("elevation"); }
    void plan_view_changed() override { log.push_back("redraw_plan"); }
    void show_moju_palette(bool show) override { log.push_back(show ? "moju:show" : "moju:hide"); }
    void show_copy_data(bool show) override { log.push_back(show ? "copy:show" : "copy:hide"); }
    void show_command_palette() override { log.push_back("command_palette"); }
    void elevation_line_changed() override { log.push_back("elevation_line"); }
    void message(const std::string& text, const std::string& title, Box_Icon) override {
        messages.push_back(title + "|" + text);
    }
    Answer question(const std::string& text, const std::string& title, bool, Answer def, Box_Icon icon) override {
        questions.push_back(title + "|" + text);
        question_icons.push_back(icon);
        if (answers.empty()) return def;
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    int count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
};

// Wall-row colours of the fixture: row r is RGB(r, 10 * r, 200).
inline Rgb_Color Row_Color(int r) { return RGB(r, 10 * r, 200); }

// Two storeys on a 4 x 3 grid of 910 mm modules, every display option ticked.
// 1F: outer zone round the whole grid, columns at its corners and on X line 2;
// 2F: outer zone over X spans 1..2, columns at its corners.
struct Plan_Fixture {
    std::unique_ptr<Project> owner = Make_Calc_Project(4, 3, 2);
    Project& p = *owner;
    Fake_Plan_Window w;
    Plan_Hooks hooks;
    Plan_Editor ed{p, w};

    Plan_Fixture() {
        Attach_Ui(p, hooks);
        p.Ctl.KAI_Opt = 1;
        for (int i = 0; i <= 3; ++i) p.Ctl.D_Chk(i) = true;
        for (int r = 1; r <= 9; ++r) {
            p.Jiku_Color(r) = Row_Color(r);
            p.Jiku_Name(r) = "壁" + std::to_string(r);
            p.Yuka_Type_Color(r) = RGB(0, 200, 10 * r);
            p.Yuka_Type_Name(r) = "床" + std::to_string(r);
        }
        p.Jiku_Name(10) = "---END---";
        p.Kanamono_Moji = "いろはにほへとちりぬ?";
        Set_Outline(p, 0, {{0, 0}, {0, 3}, {4, 3}, {4, 0}});
        Set_Outline(p, 1, {{0, 0}, {0, 3}, {2, 3}, {2, 0}});
        for (auto [x, y] : {std::pair{0, 0}, {0, 3}, {4, 3}, {4, 0}, {2, 0}, {2, 3}}) p.Hashira(0, x, y) = 1;
        for (auto [x, y] : {std::pair{0, 0}, {0, 3}, {2, 3}, {2, 0}}) p.Hashira(1, x, y) = 1;
        p.Hashira(0, 0, 0) = p.Hashira(1, 0, 0) = Hashira_Toosi;
    }
};

// Calls of one kind and colour, in order.
inline std::vector<Call> Of_Color(const Recording_Surface& s, const std::string& kind, Rgb_Color c) {
    std::vector<Call> r;
    for (const auto& call : s.calls)
        if (call.kind == kind && call.color == c) r.push_back(call);
    return r;
}

// Index of the first call that matches, or -1.
template <typename Pred>
int First_Index(const Recording_Surface& s, Pred pred) {
    for (std::size_t i = 0; i < s.calls.size(); ++i)
        if (pred(s.calls[i])) return static_cast<int>(i);
    return -1;
}

}  // namespace tarvelo::test
