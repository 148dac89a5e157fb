#pragma once
// The wall-list file (*.tvd) and the floor-list file (*.tvy): a first line,
// then the ten rows of the list, each the texts of its three cells joined
// with ",". The four flows behind the list tabs' "記  録" and "読込み" buttons
// ask their question, show the file dialog and report a failure through
// p.Dialog.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/project_file_read.h"
#include "model/lists.h"

namespace tarvelo {

struct Project;

// Largest list file read.
inline constexpr std::size_t Max_List_File_Bytes = Max_Project_File_Bytes;

// One row of a list file: the three cell texts, the second and third item
// as Singles, and for the wall list the second as an Integer (the framing
// kind; 0 for the floor list).
struct List_File_Row {
    std::array<std::string, 3> cells;
    float v2 = 0, v3 = 0;
    std::int16_t code = 0;
};

struct List_File_Data {
    std::string line1;
    std::array<List_File_Row, 11> rows;  // rows 1..10
};

// Parses the bytes of a wall-list (Jiku) or floor-list (Yuka) file; nullopt
// with the first fault in error.
std::optional<List_File_Data> Parse_List_File(std::string_view bytes, List_Kind list, File_Error& error);

// The lines of each file in UTF-8, in the order written.
std::vector<std::string> Jiku_List_File_Lines(const Project& p);
std::vector<std::string> Yuka_List_File_Lines(const Project& p);

// The version a wall-list file's first line names after "ver.=", or 0 when
// "ver.=" does not follow at least one character.
float Jiku_List_File_Version(const std::string& line1);

// Writes a parsed file into the list's cells and tables, as a load does
// after its undo snapshot. True for a wall list of the old format (before
// 2.1), which the load reports.
bool Apply_List_File(Project& p, List_Kind list, const List_File_Data& d);

// Save and load of the wall list and the floor list, as the buttons run them.
// A load reads and checks the whole file first: a file that cannot be read or
// is damaged changes nothing and is reported with its first bad line.
void Save_Jiku_List_File(Project& p);
void Load_Jiku_List_File(Project& p);
void Save_Yuka_List_File(Project& p);
void Load_Yuka_List_File(Project& p);

}  // namespace tarvelo
