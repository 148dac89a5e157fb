#pragma once
// The defaults of a new project.

#include <string>
#include <string_view>

#include "model/project.h"
#include "ports/settings_store.h"

namespace tarvelo {

// The main window's controls as they stand before its first load: office
// "設計事務所", wind pressure coefficient "50", module counts "20" and "15"
// with their scroll bars, storey weights "18" and "11", one storey, no roof
// chosen, "連 動" ticked, the four display options ticked. Set directly, as
// a window's designed state is; no change rule runs.
void Set_Start_Controls(Project& p);

// Puts the model, the overview texts and the list cells into the state of a
// new project. Every box, option and tick is written through its change rule.
// Kept as they are: the current storey, the input mode and types, the undo
// ring, the file names, the wind pressure coefficient, the roof choice and
// "連 動", "自動保存", the display options other than "図心⇒重心", the
// real-time check, and rows 6..9 of the floor list.
// Reads the stored office and designer names and the main window's stored
// position (the window is moved through the project's hooks).
void Init_Data(Project& p, const Settings_Store& settings);

// Whether a stored text starts with a number (after blanks, an optional sign
// and point, a digit).
bool Starts_With_Number(std::string_view text);

// A stored number of twips: the stored text when it starts with a number,
// otherwise def.
int Stored_Twips(const Settings_Store& settings, const std::string& app, const std::string& section,
                 const std::string& key, int def);

}  // namespace tarvelo
