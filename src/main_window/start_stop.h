#pragma once
// What the program reads when it starts and asks and stores when it ends.

#include <functional>
#include <string>
#include <vector>

#include "model/project.h"
#include "ports/settings_store.h"

namespace tarvelo {

// "Palet_on": 1 uses the white backdrop. Anything but a number that rounds
// to 0 or 1 reads as 0.
Integer Read_Palet_On(const Settings_Store& s);
// "Size_on": the value of the automatic-sizing box, 0, 1 or 2; anything
// else reads as 0.
Integer Read_Size_On(const Settings_Store& s);
// "TaskView" = "1" turns on following the virtual desktops.
bool Read_Task_View(const Settings_Store& s);
// The desktop's "drag full windows" value greys the automatic sizing only
// when it reads as the number 0; a missing or unreadable value does not.
bool Drag_Full_Windows_Off(const std::string& value);

// The project path of the command line: every argument after the program's
// name joined by blanks, with the quote characters removed; "" for none.
std::string Command_Line_Path(const std::vector<std::string>& args);
// A relative path names a file of the given folder (the one the program was
// started in): the whole path; a whole or empty path as it is.
std::string Path_From_Folder(const std::string& path, const std::string& folder);

// The two questions before the program ends. With unsaved changes: save?
// (Yes saves through file_save, given the overwrite flag 1 when the project
// has a file and 0 when not; a save that fails or is cancelled is reported and
// the program stays open). Then: end? True when the program may end.
bool Ask_Before_Exit(Project& p, const std::function<bool(int overwrite)>& file_save);

// The main window's position unless minimised, and the office and designer
// names when "自動保存" is ticked.
void Store_Main_Window_Settings(const Project& p, Settings_Store& s, bool minimised, int left_twips,
                                int top_twips);

// Texts of the exit.
inline const char* const Exit_Save_Question = "(注)更新されています。保存しますか？";
inline const char* const Exit_Save_Title = "警告";
inline const char* const Exit_Question = "終了しますか？";
inline const char* const Exit_Title = "Ｔａｒｖｅｌｏ";
inline const char* const Exit_Not_Saved = "保存されませんでした。終了を取り消します。";

}  // namespace tarvelo
