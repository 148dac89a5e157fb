// Saving and opening the largest project: what File_Save and File_Load do
// between the dialog and the disk.
#include <benchmark/benchmark.h>

#include "files/project_file_read.h"
#include "files/project_file_write.h"
#include "largest_model.h"
#include "model/init_data.h"
#include "ports/settings_store.h"

using namespace tarvelo;

namespace {

// Each benchmark builds its own project, so no benchmark sees another's edits.
std::unique_ptr<Project> Largest() {
    auto p = Make_Project();
    bench::Fill_Largest_Model(*p);
    return p;
}

}  // namespace

// Times serialising alone; the model never changes, so every iteration writes the same bytes.
static void BM_Project_File_Write(benchmark::State& state) {
    auto p = Largest();
    for (auto _ : state) benchmark::DoNotOptimize(Project_File_Bytes(*p));
}
BENCHMARK(BM_Project_File_Write)->Unit(benchmark::kMicrosecond);

static void BM_Project_File_Parse(benchmark::State& state) {
    // The model lives only for this line; just its serialised bytes are kept.
    const std::string bytes = Project_File_Bytes(*Largest());
    File_Error error;
    // Parses once before timing, so a file that does not parse shows its reason as the run's
    // error.
    if (!Parse_Project_File(bytes, error)) state.SkipWithError(error.reason.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(Parse_Project_File(bytes, error));
}
BENCHMARK(BM_Project_File_Parse)->Unit(benchmark::kMicrosecond);

// Times parse plus apply, as opening a file does; the same started project and settings take every
// result, each apply writing over the last.
static void BM_Project_File_Open(benchmark::State& state) {
    const std::string bytes = Project_File_Bytes(*Largest());
    auto p = Make_Project();
    Set_Start_Controls(*p);
    Memory_Settings settings;
    File_Error error;
    for (auto _ : state) {
        auto d = Parse_Project_File(bytes, error);
        // A failed parse ends the run with its reason instead of applying nothing.
        if (!d) {
            state.SkipWithError(error.reason.c_str());
            break;
        }
        Apply_Project_File(*p, settings, *d);
    }
}
BENCHMARK(BM_Project_File_Open)->Unit(benchmark::kMicrosecond);
