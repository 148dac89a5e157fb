#pragma once
// Reading a project file (*.tvf): first the bytes are parsed and checked into
// a Project_File_Data, which touches no project; only a file that parsed
// whole is then applied to the project, in the order the file holds it.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/table.h"

namespace tarvelo {

struct Project;
class Settings_Store;

// Limits of a readable file. They guard against damaged files only: a line
// may hold a million characters, far above any name or number a box takes,
// and the savers refuse to write a file the reader would refuse.
inline constexpr std::size_t Max_Project_File_Bytes = 16u << 20;
inline constexpr std::size_t Max_File_Line_Chars = 1u << 20;
// More lines than the longest file holds (396 + 202 rooms + 100 wind rows);
// the reader never looks further.
inline constexpr std::size_t Max_Project_File_Lines = 1000;

// Why a file could not be read: the first bad line (from 1; 0 for the whole
// file) and the reason.
struct File_Error {
    int line = 0;
    std::string reason;
};

// The fault as a message line: "12行目: " and the reason, or the reason alone.
std::string File_Error_Text(const File_Error& error);

// One wall-list or floor-list row as read: the name, and the two numbers with
// the texts their cells show.
struct List_Row {
    std::string name;
    float v2 = 0, v3 = 0;    // the second and third items read as numbers
    std::int16_t code = 0;   // the second as an Integer (wall list)
};

struct Project_File_Data {
    float ver = 0;
    int N = 50;  // last grid line read: 50, or 40 for files before 1.64

    std::optional<std::string> Title_Jimusyo, Title_Sekkeisya;  // files after 2.16
    std::string Title;
    std::array<bool, 2> KAI_Opt{};
    // The overview boxes in the order of the file: MJ_Count 0..1,
    // YukaMenseki 0..1, JisinKeisuu 0..1, MitukeMenseki 0..3, HuuatuKeisuu,
    // ZoonKeisuu 0..7, ZoonMenkeki 0..7, MonookiMenkeki 0..7.
    std::array<std::string, 35> Boxes;

    // Module rows 1..N of the X and Y columns: the text and its width.
    std::array<std::vector<std::string>, 2> Moju_Text;
    std::array<std::vector<float>, 2> Moju;

    std::array<List_Row, 11> Jiku;  // rows 1..10

    Table<std::int16_t, Upto<1>, Upto<50>, Upto<50>> Hashira;
    Table<std::int16_t, Upto<1>, Upto<1>, Upto<51>, Upto<51>> Kabe;
    std::array<int, 2> Gaiku_N{};
    Table<std::int16_t, Upto<1>, Upto<50>> Gaiku_X, Gaiku_Y;

    bool Has_Background = false;  // files after 1.52
    std::array<std::string, 2> Haikei_File;
    std::array<float, 2> Haikei_Off_X{}, Haikei_Off_Y{};

    bool Has_Rest = false;  // files from 1.9 on: floor list, rooms, weights, wind rows
    std::array<List_Row, 11> Yuka;  // rows 1..10
    std::array<int, 2> Room_Count{};
    std::array<std::vector<std::string>, 2> Room_Name;
    std::array<std::vector<std::array<std::int16_t, 5>>, 2> Room_Data;  // type, X1, Y1, X2, Y2
    std::array<std::string, 2> Omomi;
    bool D_Chk3 = false;
    std::array<float, 2> Floor_Height{};
    std::array<int, 2> Mituke_N{};
    std::array<std::vector<std::string>, 2> Mituke_Row;  // rows 1..n
};

// The lines of a file's bytes in UTF-8 (see Decode_Cp932_Lines), at most
// max_lines of them; false with the first fault in error when the file is
// larger than max_bytes or a line is not CP932 or too long.
bool Decode_File_Lines(std::string_view bytes, std::size_t max_bytes, std::size_t max_lines,
                       std::vector<std::string>& lines, File_Error& error);

// Whether bytes lie within a reader's limits: at most max_bytes, every line
// CP932 text and at most Max_File_Line_Chars characters. False with the first
// line beyond them in error.
bool Fits_Read_Limits(std::string_view bytes, std::size_t max_bytes, File_Error& error);

// Parses the bytes of a project file; nullptr with the first fault in error.
std::unique_ptr<Project_File_Data> Parse_Project_File(std::string_view bytes, File_Error& error);

// Applies a parsed file to p as a load does after its undo snapshot: resets
// to the new-project defaults, then writes every box, option and table in
// file order (the boxes through their change rules). Returns true when the
// file is of the old format (before 2.1).
bool Apply_Project_File(Project& p, const Settings_Store& settings, const Project_File_Data& d);

// The version number of a file's first line: the text from character 7 on.
float Project_File_Version(std::string_view line1);

}  // namespace tarvelo
