// Reading a large background drawing: a DXF of about 80 MB with 500,000
// LINE, CIRCLE and ARC entities in the layout of a 2000-format CAD file
// (handles, owners, layers, subclass markers, extrusion groups). The whole
// file is scanned, as lines past the cap still move the minimum. Reported as
// bytes per second, with the growth of the process's peak memory while
// reading.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "files/background_reader.h"
#include "model/project.h"
#include "support/drawing_files.h"

using namespace tarvelo;

namespace {

// The resident memory now and its peak since the last reset, in kB, from
// the kernel's account of the process.
long Status_Kb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::strlen(key));
    return 0;
}
void Reset_Peak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The drawing is written once, in pieces, so that writing it does not raise
// the peak memory the benchmark reports.
struct Large_Dxf {
    std::string path;
    std::uintmax_t bytes = 0;

    Large_Dxf() {
        path = (std::filesystem::temp_directory_path() / "tarvelo_bench_large.dxf").string();
        std::ofstream out(path, std::ios::binary);
        test::Dxf_Writer w(test::Dxf_Version::R2000);
        w.line_extrusion = false;
        w.begin();
        w.begin_entities();
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> at0(0.0, 30000.0), r0(50.0, 2000.0), angle0(0.0, 360.0);
        // Coordinates to a hundredth of a millimetre, as drawings usually hold them.
        auto at = [&](std::mt19937& g) { return std::round(at0(g) * 100.0) / 100.0; };
        auto r = [&](std::mt19937& g) { return std::round(r0(g) * 100.0) / 100.0; };
        auto angle = [&](std::mt19937& g) { return std::round(angle0(g) * 100.0) / 100.0; };
        const char* layers[] = {"WALL", "GRID", "0", "FURNITURE"};
        const char* types[] = {"", "", "DASHED", "CENTER", "HIDDEN"};
        for (int k = 0; k < 500000; ++k) {
            const char* layer = layers[k % 4];
            const char* type = types[k % 5];
            if (k % 5 < 3) w.line(layer, type, at(rng), at(rng), at(rng), at(rng));
            else if (k % 5 == 3) w.circle(layer, type, at(rng), at(rng), r(rng));
            else w.arc(layer, type, at(rng), at(rng), r(rng), angle(rng), angle(rng));
            if (w.t.out.size() > (1 << 20)) {
                out << w.t.out;
                w.t.out.clear();
            }
        }
        w.end_section();
        w.end();
        out << w.t.out;
        out.close();
        bytes = std::filesystem::file_size(path);
    }
    ~Large_Dxf() { std::filesystem::remove(path); }
};

}  // namespace

static void BM_Load_Haikeizu_Dxf_80MB(benchmark::State& state) {
    static Large_Dxf file;
    auto p = Make_Project();
    const long before = Status_Kb("VmRSS:");
    Reset_Peak();
    for (auto _ : state) {
        Load_Haikeizu(*p, 0, file.path);
        benchmark::DoNotOptimize(p->Haikei(0).Haikei_Line_Count);
    }
    if (p->Haikei(0).Haikei_Line_Count != 20001 || p->Haikei(0).Haikei_Arc_Count != 8001)
        state.SkipWithError("the drawing was not read whole");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.bytes));
    state.counters["file_MB"] = static_cast<double>(file.bytes) / 1e6;
    state.counters["peak_MB_above"] = static_cast<double>(Status_Kb("VmHWM:") - before) / 1024.0;
}
BENCHMARK(BM_Load_Haikeizu_Dxf_80MB)->Unit(benchmark::kMillisecond)->MinTime(2.0);
