/*
 * Scripted_Boxes answers every dialog kind from queues and records each question and message as
 * title|text with its icon. Program_Fixture builds a Program on those boxes and on in-memory
 * settings, starts it, and exposes its project and windows. Launch must run before any accessor,
 * since program stays null until then.
 */
#pragma once
// A started program on the offscreen platform, with settings in memory and
// dialogs answered from a script.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "main_window/ui/main_window.h"
#include "main_window/ui/program_windows.h"
#include "main_window/ui/startup.h"
#include "support/scripted_color_dialog.h"
#include "support/scripted_inputs.h"

namespace tarvelo::test {

class Scripted_Boxes : public Dialogs, public Scripted_Inputs, public Scripted_Colors {
public:
    std::deque<Answer> answers;          // first to last; the default answer when empty
    std::vector<std::string> questions;  // "title|text"
    std::vector<std::string> messages;   // "title|text"
    std::vector<Box_Icon> question_icons, message_icons;
    void message(const std::string& text, const std::string& title, Box_Icon icon) override {
        messages.push_back(title + "|" + text);
        message_icons.push_back(icon);
    }
    Answer question(const std::string& text, const std::string& title, bool, Answer def, Box_Icon icon) override {
        questions.push_back(title + "|" + text);
        question_icons.push_back(icon);
        // The question is recorded before the queue is read, so questions answered by default are
        // counted too.
        if (answers.empty()) return def;
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override {
        return next_input(prompt, title, default_text);
    }
    std::optional<Rgb_Color> choose_color(Rgb_Color initial) override { return next_color(initial); }
};

struct Program_Fixture : ::testing::Test {
    Memory_Settings settings;
    Scripted_Boxes boxes;
    std::unique_ptr<Program> program;
    bool ended = false;

    void Launch(const std::vector<std::string>& args = {"tarvelo"}) {
        // Order matters here: splash_ms is zeroed and Configure runs before Main, so overridden
        // loaders and savers are in place during start-up. end_program is replaced after Main, so
        // a test can see ending through ended.
        program = std::make_unique<Program>(settings, boxes);
        program->splash_ms = 0;
        Configure(*program);
        program->Main(args);
        main().end_program = [this] { ended = true; };
    }
    // Called before the start, to hand over loaders and savers.
    virtual void Configure(Program&) {}

    Project& p() { return program->project(); }
    Program_Windows& windows() { return program->windows(); }
    Main_Window& main() { return *program->main_window(); }
    // "(none)" tells a key that was never written apart from one stored as empty.
    std::string stored(const std::string& key) const { return settings.get(Settings_App, Settings_Section, key, "(none)"); }
    std::string stored_main(const std::string& key) const {
        return settings.get(Settings_Title_App, Settings_Title_Section, key, "(none)");
    }
};

// Whether a loaded window is on screen.
template <class Slot>
bool Shown(const Slot& slot) {
    // A slot that was never loaded counts as not shown, and the && keeps loaded() from being
    // dereferenced then.
    return slot.loaded() && slot.loaded()->isVisible();
}

}  // namespace tarvelo::test
