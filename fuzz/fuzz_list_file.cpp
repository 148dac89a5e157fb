// Fuzzes the wall-list and floor-list file readers. The first byte chooses
// the list (even: wall list, odd: floor list), the rest is the file. Any bytes
// must either be refused with a reason or parse; a file that parses is loaded
// into a project, and the list file that project saves must parse again
// unless it lies beyond the reader's limits.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/text.h"
#include "files/list_files.h"
#include "model/project.h"
#include "reused_project.h"
#include "ports/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto list = data[0] % 2 == 0 ? tarvelo::List_Kind::Jiku : tarvelo::List_Kind::Yuka;
    tarvelo::File_Error error;
    auto d = tarvelo::Parse_List_File(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), list, error);
    if (!d) {
        if (error.reason.empty()) std::abort();
        return 0;
    }
    tarvelo::Project& p = tarvelo::fuzz::Reused_Project();
    tarvelo::Apply_List_File(p, list, *d);
    std::string text;
    const auto lines = list == tarvelo::List_Kind::Jiku ? tarvelo::Jiku_List_File_Lines(p) : tarvelo::Yuka_List_File_Lines(p);
    for (const auto& line : lines) text += line + "\r\n";
    const std::string saved = tarvelo::To_Cp932(text);
    // The program's save puts the bytes through the list reader and writes
    // none it refuses, whatever the reason; the previous file stays. Bytes
    // beyond the reader's limits (the size, a line not CP932 or too long)
    // may be refused so; any other refusal is a list that was read but
    // cannot be saved, and stops the run.
    if (tarvelo::Fits_Read_Limits(saved, tarvelo::Max_List_File_Bytes, error) &&
        !tarvelo::Parse_List_File(saved, list, error))
        std::abort();
    return 0;
}
