#pragma once
// A project's dialogs with "はい" to every question, while it lives: a run
// of pages that do not fit the printer's paper prints them anyway, so that a
// test can look at what is drawn past the printable area. Everything else
// goes to the dialogs the project had.

#include "model/project.h"

namespace tarvelo::test {

class Print_Anyway : public Dialogs {
public:
    explicit Print_Anyway(Project& p) : p_(p), inner_(*p.Dialog) { p.Dialog = this; }
    ~Print_Anyway() override { p_.Dialog = &inner_; }
    Print_Anyway(const Print_Anyway&) = delete;
    Print_Anyway& operator=(const Print_Anyway&) = delete;

    void message(const std::string& text, const std::string& title, Box_Icon icon) override {
        inner_.message(text, title, icon);
    }
    Answer question(const std::string&, const std::string&, bool, Answer, Box_Icon) override { return Answer::Yes; }
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override {
        return inner_.input_box(prompt, title, default_text);
    }
    std::string choose_file(const File_Dialog_Request& request) override { return inner_.choose_file(request); }
    std::optional<Rgb_Color> choose_color(Rgb_Color initial) override { return inner_.choose_color(initial); }

private:
    Project& p_;
    Dialogs& inner_;
};

}  // namespace tarvelo::test
