// Fuzzes the project-file reader. Any bytes must either be refused with a
// reason or parse; a file that parses is applied to a project as an open
// does, and the file that project saves must parse again unless it lies
// beyond the reader's limits. One project serves every run: no window, no
// disk, nothing allocated per run but the parse.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/project_file_read.h"
#include "files/project_file_write.h"
#include "model/project.h"
#include "reused_project.h"
#include "ports/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarvelo::File_Error error;
    auto d = tarvelo::Parse_Project_File(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!d) {
        if (error.reason.empty()) std::abort();
        return 0;
    }
    tarvelo::Project& p = tarvelo::fuzz::Reused_Project();
    tarvelo::Apply_Project_File(p, tarvelo::Memory_Settings{}, *d);
    const std::string saved = tarvelo::Project_File_Bytes(p);
    // The program's save puts the bytes through this reader and writes none
    // it refuses, whatever the reason; the previous file stays. Bytes beyond
    // the reader's limits (the size, a line not CP932 or too long) may be
    // refused so; any other refusal is a project that opened but cannot be
    // saved, and stops the run.
    if (tarvelo::Fits_Read_Limits(saved, tarvelo::Max_Project_File_Bytes, error) &&
        !tarvelo::Parse_Project_File(saved, error))
        std::abort();
    return 0;
}
