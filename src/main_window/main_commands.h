#pragma once
// The main window's menu and toolbar commands that are rules of the project:
// New, the start-up preferences, task-view following, and which command a
// toolbar key runs.

#include <string_view>

#include "model/project.h"
#include "ports/settings_store.h"

namespace tarvelo {

enum class Main_Command { None, New, Open, Save, Save_As, Jw_Fuse, Jw_Jiku, Print, Exit, Redo, Undo };

// The command of a toolbar key ("新規作成", "開く", "上書き保存", "印刷",
// "やり直し", "元に戻す"); None for any other key.
Main_Command Toolbar_Command(std::string_view key);

// New: asks, and Yes takes an undo snapshot (so New can be undone) and puts
// the project into the state of a new one. The project's file name stays, and
// the project stays marked modified. True when it was reset.
bool File_New(Project& p, const Settings_Store& s);

// "バックパレット OFF" (0) and "ON" (1): stores "Palet_on" and sets
// Back_Palet; ON says that it works from the next start. The caller closes
// the backdrop for OFF.
void Set_Palet(Project& p, Settings_Store& s, int index);

// "サイズ自動調整 OFF" (0) and "ON" (1): stores "Size_on" and sets the
// automatic-sizing box, which runs that box's own rule.
void Set_Size_On(Project& p, Settings_Store& s, int index);

// "ﾀｽｸﾋﾞｭｰｽｸﾛｰﾙ追従": asks whether task view is in use; Yes turns following
// on (Win_Ver 10, "TaskView" = "1"), No turns it off at once (Win_Ver 0,
// "TaskView" = "0"). Returns the menu item's new tick.
bool Ask_Task_View(Project& p, Settings_Store& s);

// Whether the task-view item is ticked: following is on.
inline bool Task_View_Ticked(const Project& p) { return p.Win_Ver >= 6.2f; }

inline const char* const New_Question = "新規作成しますか？\n\n現在の入力データは初期化されます！";
inline const char* const New_Title = "Ｔａｒｖｅｌｏ";
inline const char* const Palet_Next_Start = "次回起動時より機能します";
inline const char* const Task_View_Question = "使用環境がWindows10にてタスクビューを利用していますか？";
inline const char* const Task_View_Title = "Ｔａｒｖｅｌｏ";

// The help file, in the program's folder.
inline const char* const Help_File_Name = "Tarvelo.chm";
inline const char* const Help_Missing =
    "ﾍﾙﾌﾟの目次を表示できません。 このﾌﾟﾛｼﾞｪｸﾄに関連付けられたﾍﾙﾌﾟが存在しません。";
inline const char* const Help_Not_Opened = "ﾍﾙﾌﾟﾌｧｲﾙを開けませんでした。";

}  // namespace tarvelo
