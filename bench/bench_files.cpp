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

// The largest model with its rooms kept on the grid lines 0..50, as a file
// holds them.
std::unique_ptr<Project> Largest() {
    auto p = Make_Project();
    bench::Fill_Largest_Model(*p);
    for (int fl = 0; fl <= 1; ++fl)
        for (int r = 0; r <= 100; ++r)
            for (Integer* c : {&p->Room_X1(fl, r), &p->Room_Y1(fl, r), &p->Room_X2(fl, r), &p->Room_Y2(fl, r)})
                if (*c > 50) *c = 50;
    return p;
}

}  // namespace

static void BM_Project_File_Write(benchmark::State& state) {
    auto p = Largest();
    for (auto _ : state) benchmark::DoNotOptimize(Project_File_Bytes(*p));
}
BENCHMARK(BM_Project_File_Write)->Unit(benchmark::kMicrosecond);

static void BM_Project_File_Parse(benchmark::State& state) {
    const std::string bytes = Project_File_Bytes(*Largest());
    File_Error error;
    if (!Parse_Project_File(bytes, error)) state.SkipWithError(error.reason.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(Parse_Project_File(bytes, error));
}
BENCHMARK(BM_Project_File_Parse)->Unit(benchmark::kMicrosecond);

static void BM_Project_File_Open(benchmark::State& state) {
    const std::string bytes = Project_File_Bytes(*Largest());
    auto p = Make_Project();
    Set_Start_Controls(*p);
    Memory_Settings settings;
    File_Error error;
    for (auto _ : state) {
        auto d = Parse_Project_File(bytes, error);
        if (!d) {
            state.SkipWithError(error.reason.c_str());
            break;
        }
        Apply_Project_File(*p, settings, *d);
    }
}
BENCHMARK(BM_Project_File_Open)->Unit(benchmark::kMicrosecond);
