#pragma once
// The wall-list file (*.tvd) and the floor-list file (*.tvy): a first line,
// then the ten rows of the list, each the texts of its three cells joined
// with ",". The four flows behind the list tabs' "記  録" and "読込み" buttons
// ask their question, show the file dialog and report a failure through
// p.Dialog.

#include <string>
#include <vector>

namespace tarvelo {

struct Project;

// The lines of each file in UTF-8, in the order written.
std::vector<std::string> Jiku_List_File_Lines(const Project& p);
std::vector<std::string> Yuka_List_File_Lines(const Project& p);

// The version a wall-list file's first line names after "ver.=", or 0 when
// "ver.=" does not follow at least one character.
float Jiku_List_File_Version(const std::string& line1);

// Save and load of the wall list and the floor list, as the buttons run them.
// A load reads and checks the whole file first: a file that cannot be read or
// is damaged changes nothing and is reported with its first bad line.
void Save_Jiku_List_File(Project& p);
void Load_Jiku_List_File(Project& p);
void Save_Yuka_List_File(Project& p);
void Load_Yuka_List_File(Project& p);

}  // namespace tarvelo
