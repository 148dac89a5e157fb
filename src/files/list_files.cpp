/*
 * Reads and writes the wall-list (Jiku) and floor-list (Yuka) files. Parse_List_File turns the
 * bytes into a checked List_File_Data, and Apply_List_File copies that data into the project's
 * grids and tables. A load runs the question, the dialog, the read and the parse through
 * Ask_And_Read, and only then calls Edit_Step::before_write and applies, so a cancelled or refused
 * load changes nothing. A save builds the lines from the project, encodes them as CP932, passes
 * them through the same parser and writes atomically only if the parser accepts them. The last
 * path chosen is kept in the project field that the caller passes in.
 */
#include "files/list_files.h"

#include <array>
#include <optional>

#include "base/file_access.h"
#include "files/file_items.h"
#include "base/numbers.h"
#include "model/program_version.h"
#include "model/project.h"
#include "files/project_file_read.h"
#include "base/text.h"

namespace tarvelo {

namespace {

const char* const Dialog_Title = "Tarvelo 2";
const char* const Jiku_Filter = "Tarvelo 軸組リスト(*.tvd)|*.tvd";
const char* const Yuka_Filter = "Tarvelo 床リスト(*.tvy)|*.tvy";

}  // namespace

std::optional<List_File_Data> Parse_List_File(std::string_view bytes, List_Kind list, File_Error& error) {
    std::vector<std::string> lines;
    // The limit of 11 lines is the header plus the ten rows.
    if (!Decode_File_Lines(bytes, Max_List_File_Bytes, 11, lines, error)) return std::nullopt;
    if (lines.size() < 11) {
        error = {static_cast<int>(lines.size()) + 1, "ファイルが途中で終わっています"};
        return std::nullopt;
    }
    List_File_Data d;
    d.line1 = lines[0];
    // rows[0] stays unused, so row k of the list is rows[k].
    for (int k = 1; k <= 10; ++k) {
        auto items = Split_Items(lines[static_cast<std::size_t>(k)]);
        int line = k + 1;
        // Items after the third are ignored.
        if (items.size() < 3) {
            error = {line, "項目が足りません"};
            return std::nullopt;
        }
        List_File_Row& row = d.rows[static_cast<std::size_t>(k)];
        for (std::size_t c = 0; c < 3; ++c) row.cells[c] = items[c];
        // Each column by its own type: the wall list's framing kind is an
        // Integer, the floor list's weight a Single like the third column.
        auto v2 = File_Single(items[1]);
        auto v3 = File_Single(items[2]);
        // The code stays 0 for a floor list, so the check below passes for it without reading an
        // Integer.
        std::optional<std::int16_t> code = 0;
        if (list == List_Kind::Jiku) code = File_Integer(items[1]);
        // Every numeric failure is reported with the same text, whichever of the columns failed.
        if (!v2 || !v3 || !code) {
            error = {line, "数値が大きすぎます"};
            return std::nullopt;
        }
        row.v2 = *v2;
        row.v3 = *v3;
        row.code = *code;
    }
    return d;
}

namespace {

// The heading, the path and the error text go on three lines; the error text begins with its line
// number only when that number is above 0.
std::string Error_Text(const std::string& head, const std::string& path, const File_Error& e) {
    return head + "\n" + path + "\n" + File_Error_Text(e);
}

// The question, the dialog and the checked read shared by both loads.
std::optional<List_File_Data> Ask_And_Read(Project& p, List_Kind list, const char* question, const char* filter,
                                           std::string& last_path, const char* fail_head) {
    // Any answer but Yes ends the flow before the dialog, leaving last_path as it was.
    if (p.Dialog->question(question, Dialog_Title, false, Answer::Yes, Box_Icon::Question) != Answer::Yes) return std::nullopt;
    // The path chosen replaces the remembered one even when the read then fails, and an empty
    // answer from the dialog leaves it empty.
    last_path = p.Dialog->choose_file({false, filter, last_path, false});
    if (last_path.empty()) return std::nullopt;
    std::string reason;
    auto bytes = Read_File_Bytes(last_path, Max_List_File_Bytes, reason);
    File_Error error{0, reason};
    std::optional<List_File_Data> d;
    if (bytes) d = Parse_List_File(*bytes, list, error);
    if (!d) p.Dialog->message(Error_Text(fail_head, last_path, error), Dialog_Title);
    return d;
}

void Ask_And_Write(Project& p, List_Kind list, const char* question, const char* filter, std::string& last_path,
                   const std::vector<std::string>& lines, const char* fail_head) {
    if (p.Dialog->question(question, Dialog_Title, false, Answer::Yes, Box_Icon::Question) != Answer::Yes) return;
    last_path = p.Dialog->choose_file({true, filter, last_path, false});
    if (last_path.empty()) return;
    // A file the loader would refuse is not written: the bytes go through the
    // loader's reading first; the previous file stays.
    std::string text;
    // Each line, the last one included, ends with CR LF.
    for (const auto& line : lines) text += line + "\r\n";
    const std::string bytes = To_Cp932(text);
    File_Error error;
    // The parse only decides whether the write happens; a failed write puts its reason into
    // error.reason.
    if (Parse_List_File(bytes, list, error) && Write_File_Atomic(last_path, bytes, error.reason)) return;
    p.Dialog->message(Error_Text(fail_head, last_path, error), Dialog_Title);
}

}  // namespace

// The header carries the program version after "ver.=", which Jiku_List_File_Version reads back
// when the file is loaded.
std::vector<std::string> Jiku_List_File_Lines(const Project& p) {
    std::vector<std::string> lines{"軸組リスト <for Tarvelo> ver.=" + Version_Text()};
    for (int k = 1; k <= 10; ++k)
        lines.push_back(Item_Text(p.Lists.Grid_J(k, 1)) + "," + Integer_Cell_Item(p.Lists.Grid_J(k, 2), p.Jiku_Type(k)) +
                        "," + Single_Cell_Item(p.Lists.Grid_J(k, 3), p.Kabe_Bairitu(k)));
    return lines;
}

// The floor-list header carries no version, and no version is read from it.
std::vector<std::string> Yuka_List_File_Lines(const Project& p) {
    std::vector<std::string> lines{"床リスト <for Tarvelo>"};
    for (int k = 1; k <= 10; ++k)
        lines.push_back(Item_Text(p.Lists.Grid_F(k, 1)) + "," +
                        Single_Cell_Item(p.Lists.Grid_F(k, 2), p.Yuka_Type_Weight(k)) + "," +
                        Single_Cell_Item(p.Lists.Grid_F(k, 3), p.Yuka_Type_Height(k)));
    return lines;
}

float Jiku_List_File_Version(const std::string& line1) {
    std::size_t at = line1.find("ver.=");
    // The "ver.=" marker must have at least one character before it; at position 0 the result is
    // 0.
    if (at == std::string::npos || at == 0) return 0.0f;
    // The number is read from the text that follows the five characters of "ver.=".
    auto v = To_Single(Val(std::string_view(line1).substr(at + 5)));
    return v ? *v : 0.0f;
}

// The wall list takes its type from the Integer code and its factor from the third column. The
// floor list takes its weight and height from the second and third Singles.
bool Apply_List_File(Project& p, List_Kind list, const List_File_Data& d) {
    for (int k = 1; k <= 10; ++k) {
        const List_File_Row& row = d.rows[static_cast<std::size_t>(k)];
        auto& grid = list == List_Kind::Jiku ? p.Lists.Grid_J : p.Lists.Grid_F;
        for (int c = 1; c <= 3; ++c) grid(k, c) = row.cells[static_cast<std::size_t>(c - 1)];
        if (list == List_Kind::Jiku) {
            p.Jiku_Name(k) = row.cells[0];
            p.Jiku_Type(k) = row.code;
            p.Kabe_Bairitu(k) = row.v3;
        } else {
            p.Yuka_Type_Name(k) = row.cells[0];
            p.Yuka_Type_Weight(k) = row.v2;
            p.Yuka_Type_Height(k) = row.v3;
        }
    }
    // A wall-list file without "ver.=" reads as version 0 and is therefore reported as old format.
    return list == List_Kind::Jiku && Jiku_List_File_Version(d.line1) < 2.1f;
}

void Save_Jiku_List_File(Project& p) {
    Ask_And_Write(p, List_Kind::Jiku, "軸組リストを保存しますか？", Jiku_Filter, p.Last_Jiku_List_File, Jiku_List_File_Lines(p),
                  "軸組リストを保存できませんでした。");
}

void Save_Yuka_List_File(Project& p) {
    Ask_And_Write(p, List_Kind::Yuka, "床リストを保存しますか？", Yuka_Filter, p.Last_Yuka_List_File, Yuka_List_File_Lines(p),
                  "床リストを保存できませんでした。");
}

void Load_Jiku_List_File(Project& p) {
    // The step is opened before the question, but before_write runs only after a successful parse.
    Edit_Step step(p);
    auto d = Ask_And_Read(p, List_Kind::Jiku, "軸組リストを読み込みますか？", Jiku_Filter, p.Last_Jiku_List_File,
                          "軸組リストを読み込めませんでした。");
    if (!d) return;
    step.before_write();
    const bool old_format = Apply_List_File(p, List_Kind::Jiku, *d);
    p.Notify->lists_changed();
    Refresh_Editors(p);
    if (old_format)
        p.Dialog->message("読み込んだ軸組リストは旧形式です。\n壁(軸組)のタイプを新書式に合わせて下さい。", Dialog_Title);
}

void Load_Yuka_List_File(Project& p) {
    Edit_Step step(p);
    auto d = Ask_And_Read(p, List_Kind::Yuka, "床リストを読み込みますか？", Yuka_Filter, p.Last_Yuka_List_File,
                          "床リストを読み込めませんでした。");
    if (!d) return;
    step.before_write();
    Apply_List_File(p, List_Kind::Yuka, *d);
    // The floor load signals plan_changed, while the wall load refreshes the editors instead.
    p.Notify->lists_changed();
    p.Notify->plan_changed();
}

}  // namespace tarvelo
