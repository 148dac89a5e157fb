/*
 * Holds the recorder's out-of-line parts: box names for the log, the real-time check handed to
 * Refresh_Kabe, scripted answers to questions, and queries over the log. A question is recorded
 * with its title, icon and default before an answer is taken, so a test sees every question even
 * after the script runs out.
 */
#include "support/recording_hooks.h"

#include <algorithm>

#include "calc/kabe_ryou.h"

namespace tarvelo::test {

const char* Box_Name(Overview_Box box) {
    switch (box) {
    case Overview_Box::Title: return "Title";
    case Overview_Box::Title_Jimusyo: return "Title_Jimusyo";
    case Overview_Box::Title_Sekkeisya: return "Title_Sekkeisya";
    case Overview_Box::MJ_Count: return "MJ_Count";
    case Overview_Box::YukaMenseki: return "YukaMenseki";
    case Overview_Box::JisinKeisuu: return "JisinKeisuu";
    case Overview_Box::MitukeMenseki: return "MitukeMenseki";
    case Overview_Box::HuuatuKeisuu: return "HuuatuKeisuu";
    case Overview_Box::ZoonMenkeki: return "ZoonMenkeki";
    case Overview_Box::ZoonKeisuu: return "ZoonKeisuu";
    case Overview_Box::MonookiMenkeki: return "MonookiMenkeki";
    case Overview_Box::Omomi: return "Omomi";
    }
    // A value outside the listed boxes falls out of the switch and is logged as "?".
    return "?";
}

void Recording_Hooks::overview_text_changed(Overview_Box box, int index) {
    log.push_back(std::string("text:") + Box_Name(box) + "(" + std::to_string(index) + ")");
}

void Recording_Hooks::realtime_check_due(Project& p) { Refresh_Kabe(p); }

Answer Recording_Hooks::question(const std::string& text, const std::string& title, bool, Answer def,
                                 Box_Icon icon) {
    questions.push_back(title + "|" + text);
    question_icons.push_back(icon);
    question_defaults.push_back(def);
    // Once the scripted answers are used up, each question gets its own default. With two answers
    // queued, the third question returns def.
    if (answers.empty()) return def;
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

std::vector<std::string> Recording_Hooks::only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : log)
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

int Recording_Hooks::count(const std::string& entry) const {
    // Counts exact matches only, unlike only(), which matches by prefix.
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

}  // namespace tarvelo::test
