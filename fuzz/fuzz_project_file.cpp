// Fuzzes the project-file reader. Any bytes must either be refused with a
// reason or give a project; a project read from a file must save into a file
// that reads again, and saving that one gives the same bytes back.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/init_data.h"
#include "model/project.h"
#include "files/project_file_read.h"
#include "files/project_file_write.h"
#include "ports/settings_store.h"

namespace {

std::unique_ptr<tarvelo::Project> Read(std::string_view bytes, bool must_read) {
    tarvelo::File_Error error;
    auto data = tarvelo::Parse_Project_File(bytes, error);
    if (!data) {
        if (must_read || error.reason.empty()) std::abort();
        return nullptr;
    }
    auto p = tarvelo::Make_Project();
    tarvelo::Set_Start_Controls(*p);
    tarvelo::Apply_Project_File(*p, tarvelo::Memory_Settings{}, *data);
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto first = Read(std::string_view(reinterpret_cast<const char*>(data), size), false);
    if (!first) return 0;
    std::string saved = tarvelo::Project_File_Bytes(*first);
    auto second = Read(saved, true);
    std::string again = tarvelo::Project_File_Bytes(*second);
    auto third = Read(again, true);
    if (tarvelo::Project_File_Bytes(*third) != again) std::abort();
    return 0;
}
