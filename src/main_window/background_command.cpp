#include "main_window/background_command.h"

#include <string>

#include "files/background_reader.h"

namespace tarvelo {

void Command10_Click(Project& p) {
    const int fl = p.Cur_Floor;
    if (!p.Haikei.in_range(fl)) return;
    if (p.Dialog->question(std::to_string(fl + 1) + "階の背景図を読込みますか？", "Tarvelo 2", false, Answer::Yes) !=
        Answer::Yes)
        return;
    const std::string path = p.Dialog->choose_file({false, Haikeizu_Filter, "", false});
    if (path.empty()) return;
    if (Load_Haikeizu(p, fl, path) == Background_Load::Refused) return;
    // Also when the file could not be opened, the storey now names it.
    Haikeizu& h = p.Haikei(fl);
    h.Haikei_Off_X = 0;
    h.Haikei_Off_Y = 0;
    h.Haikei_File = path;
    p.Notify->plan_changed();
    p.Koushin_Flag = 1;
}

}  // namespace tarvelo
