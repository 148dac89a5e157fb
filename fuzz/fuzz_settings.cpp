// Fuzzes the settings values the program reads. The input is split at line
// breaks into one value for each key, in the order of Keys. The start of a
// new project reads the main window's place and the office and designer
// names; the preferences read their flags; the windows read their places and
// sizes as numbers. Nothing may fail, and the names a project took must read
// back from the lines the project file keeps them in.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"
#include "files/file_items.h"
#include "files/project_file_read.h"
#include "main_window/start_stop.h"
#include "model/init_data.h"
#include "model/project.h"
#include "reused_project.h"
#include "ports/settings_store.h"

namespace {

struct Key {
    const char* app;
    const char* section;
    const char* name;
};

using tarvelo::Settings_App, tarvelo::Settings_Section, tarvelo::Settings_Title_App, tarvelo::Settings_Title_Section;

const Key Keys[] = {
    {Settings_Title_App, Settings_Title_Section, "MainLeft"},
    {Settings_Title_App, Settings_Title_Section, "MainTop"},
    {Settings_App, Settings_Section, "事務所名"},
    {Settings_App, Settings_Section, "設計者名"},
    {Settings_App, Settings_Section, "Palet_on"},
    {Settings_App, Settings_Section, "Size_on"},
    {Settings_App, Settings_Section, "TaskView"},
};
// The places and sizes of the windows, read as numbers.
const char* const Geometry_Keys[] = {
    "Comm_Height", "Comm_Left", "Comm_Top", "Comm_Width", "Copy_Left", "Copy_Top", "Ejiku_Height", "Ejiku_Left",
    "Ejiku_Top", "Ejiku_Width", "Menu_Left", "Menu_Top", "Mituke_Left", "Mituke_Top", "Mojyu_Left", "Mojyu_Top",
    "PV_Left", "PV_Top", "Screen_Height", "Screen_Left", "Screen_Top", "Screen_Width", "Sdisp_Height", "Sdisp_Left",
    "Sdisp_Top", "Sdisp_Width", "bord_Height", "bord_Width"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    auto next = [&rest] {
        const std::size_t at = rest.find('\n');
        std::string value(rest.substr(0, at));
        rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
        return value;
    };
    tarvelo::Memory_Settings s;
    for (const Key& k : Keys) s.set(k.app, k.section, k.name, next());
    volatile double sink = 0;
    for ([[maybe_unused]] const char* k : Geometry_Keys) sink = sink + tarvelo::Val(next());
    const std::string drag = next();

    tarvelo::Project& p = tarvelo::fuzz::Reused_Project();
    tarvelo::Init_Data(p, s);
    sink = sink + tarvelo::Read_Palet_On(s) + tarvelo::Read_Size_On(s) + tarvelo::Read_Task_View(s) +
           tarvelo::Drag_Full_Windows_Off(drag);

    // The names go into the project file as lines of their own: such a
    // line, within the reader's limits, reads back as the name in one line
    // and in CP932.
    for (const std::string* name : {&p.Gaiyou.Title_Jimusyo, &p.Gaiyou.Title_Sekkeisya}) {
        const std::string line = tarvelo::Line_Text(*name);
        std::vector<std::string> lines;
        tarvelo::File_Error error;
        if (!tarvelo::Decode_File_Lines(tarvelo::To_Cp932(line + "\r\n"), tarvelo::Max_Project_File_Bytes, 2, lines,
                                        error)) {
            if (error.reason.empty()) std::abort();
            continue;
        }
        if (lines.size() > 1 || (lines.empty() ? std::string() : lines[0]) != tarvelo::From_Cp932(tarvelo::To_Cp932(line)))
            std::abort();
    }
    return 0;
}
