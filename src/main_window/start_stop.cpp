/*
 * Turns the start-up settings and the command line into values the program can use. At the end it
 * asks the exit questions and writes the window position and the names back to the settings store.
 */
#include "main_window/start_stop.h"

#include <algorithm>
#include <filesystem>

#include "model/init_data.h"
#include "base/numbers.h"

namespace tarvelo {

namespace {

Integer Read_Flag(const Settings_Store& s, const char* key, int highest) {
    auto v = To_Integer(Val(s.get(Settings_App, Settings_Section, key, "")));
    // A missing, unreadable or out-of-range value reads as 0; with highest 2, both "3" and "-1"
    // give 0.
    if (!v || *v < 0 || *v > highest) return 0;
    return *v;
}

}  // namespace

Integer Read_Palet_On(const Settings_Store& s) { return Read_Flag(s, "Palet_on", 1); }

Integer Read_Size_On(const Settings_Store& s) { return Read_Flag(s, "Size_on", 2); }

bool Read_Task_View(const Settings_Store& s) { return s.get(Settings_App, Settings_Section, "TaskView", "") == "1"; }

bool Drag_Full_Windows_Off(const std::string& value) { return Starts_With_Number(value) && Val(value) == 0.0; }

std::string Command_Line_Path(const std::vector<std::string>& args) {
    std::string line;
    // The loop starts at 1 to skip the program's name, so an argument list holding only the name
    // gives "".
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (i > 1) line += ' ';
        line += args[i];
    }
    // Quotes are removed after joining, so the arguments "a and b.tv" give a b.tv.
    line.erase(std::remove(line.begin(), line.end(), '"'), line.end());
    return line;
}

std::string Path_From_Folder(const std::string& path, const std::string& folder) {
    const std::filesystem::path p(path);
    if (path.empty() || p.is_absolute()) return path;
    // lexically_normal resolves dot segments without touching the file system: folder d and path
    // x/../y.tv give d/y.tv.
    return (std::filesystem::path(folder) / p).lexically_normal().string();
}

bool Ask_Before_Exit(Project& p, const std::function<bool(int overwrite)>& file_save) {
    if (p.Koushin_Flag == 1) {
        Answer a = p.Dialog->question(Exit_Save_Question, Exit_Save_Title, false, Answer::Yes, Box_Icon::Question);
        if (a == Answer::Yes) {
            // An empty file_save counts as a failed save.
            const bool saved = file_save && file_save(p.Last_Project_File.empty() ? 0 : 1);
            if (!saved) {
                p.Dialog->message(Exit_Not_Saved, Program_Title);
                return false;
            }
        }
    }
    return p.Dialog->question(Exit_Question, Exit_Title, false, Answer::Yes) == Answer::Yes;
}

void Store_Main_Window_Settings(const Project& p, Settings_Store& s, bool minimised, int left_twips,
                                int top_twips) {
    // Skipped when minimised, so the stored position stays what it was before.
    if (!minimised) {
        s.set(Settings_Title_App, Settings_Title_Section, "MainLeft", std::to_string(left_twips));
        s.set(Settings_Title_App, Settings_Title_Section, "MainTop", std::to_string(top_twips));
    }
    if (p.Ctl.Check2) {
        s.set(Settings_App, Settings_Section, "事務所名", p.Gaiyou.Title_Jimusyo);
        s.set(Settings_App, Settings_Section, "設計者名", p.Gaiyou.Title_Sekkeisya);
    }
}

}  // namespace tarvelo
