/*
 * Maps toolbar keys to commands and carries out New and the start-up preference items. Each
 * preference is written to the settings store under Settings_App and Settings_Section before the
 * project is changed.
 */
#include "main_window/main_commands.h"

#include <string>

#include "model/init_data.h"
#include "model/overview.h"
#include "model/undo_ring.h"

namespace tarvelo {

Main_Command Toolbar_Command(std::string_view key) {
    if (key == "新規作成") return Main_Command::New;
    if (key == "開く") return Main_Command::Open;
    if (key == "上書き保存") return Main_Command::Save;
    if (key == "印刷") return Main_Command::Print;
    if (key == "やり直し") return Main_Command::Redo;
    if (key == "元に戻す") return Main_Command::Undo;
    return Main_Command::None;
}

bool File_New(Project& p, const Settings_Store& s) {
    Edit_Step step(p);
    // Any answer other than Yes returns before before_write and Init_Data are reached.
    if (p.Dialog->question(New_Question, New_Title, false, Answer::No, Box_Icon::Warning) != Answer::Yes) return false;
    step.before_write();
    Init_Data(p, s);
    return true;
}

void Set_Palet(Project& p, Settings_Store& s, int index) {
    // Any index but 1 counts as OFF, so index 2 stores "0".
    const int i = index == 1 ? 1 : 0;
    s.set(Settings_App, Settings_Section, "Palet_on", std::to_string(i));
    p.Win.Back_Palet = static_cast<Integer>(i);
    if (i == 1) p.Dialog->message(Palet_Next_Start, Program_Title);
}

void Set_Size_On(Project& p, Settings_Store& s, int index) {
    const int i = index == 1 ? 1 : 0;
    s.set(Settings_App, Settings_Section, "Size_on", std::to_string(i));
    Set_Chk_Size(p, static_cast<Integer>(i));
}

bool Ask_Task_View(Project& p, Settings_Store& s) {
    const bool yes = p.Dialog->question(Task_View_Question, Task_View_Title, false, Answer::Yes) == Answer::Yes;
    // Win_Ver 10 passes Task_View_Ticked's 6.2 test and 0 fails it, so the returned tick follows
    // the answer.
    p.Win_Ver = yes ? 10.0f : 0.0f;
    s.set(Settings_App, Settings_Section, "TaskView", yes ? "1" : "0");
    return Task_View_Ticked(p);
}

}  // namespace tarvelo
