// The calculations every plan redraw runs, on the largest model the tables
// allow: 50 x 50 modules, two storeys, a column on every grid point, walls on
// every span, 101 rooms per storey and outer zones of 49 vertices.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "model/chokka.h"
#include "model/hensin.h"
#include "model/kanamono.h"

using namespace tarvelo;

namespace {

// A clockwise staircase outline of exactly 49 vertices over the whole grid.
std::vector<std::pair<int, int>> Staircase() {
    std::vector<std::pair<int, int>> v = {{0, 0}, {0, 50}};
    int x = 0, y = 50;
    while (v.size() < 44) {
        x += 2;
        v.emplace_back(x, y);
        y -= 2;
        v.emplace_back(x, y);
    }
    v.emplace_back(50, y);
    v.emplace_back(50, 0);
    for (int k = 40; v.size() < 49; k -= 10) v.emplace_back(k, 0);
    return v;
}

std::unique_ptr<Project> Largest_Model() {
    auto p = Make_Project();
    p->Grid_NX = p->Grid_NY = 50;
    p->Floor_Count = 2;
    for (int i = 1; i <= 50; ++i) {
        p->Moju_X(i) = i % 3 == 0 ? 455.0f : 910.0f;
        p->Moju_Y(i) = i % 4 == 0 ? 1820.0f : 910.0f;
    }
    Calc_Grid_Lines(*p);
    const Integer kinds[] = {0, 1, 2, 3, 4, 12, 20, 22, 33, 14};
    for (int r = 1; r <= 9; ++r) {
        p->Jiku_Type(r) = kinds[r];
        p->Kabe_Bairitu(r) = 0.5f * static_cast<Single>(r);
        p->Yuka_Type_Weight(r) = 1.0f + 0.1f * static_cast<Single>(r);
        p->Yuka_Type_Height(r) = r % 2 ? 2.4f : 1.4f;
    }
    const auto outline = Staircase();
    for (int fl = 0; fl <= 1; ++fl) {
        for (int x = 0; x <= 50; ++x) {
            for (int y = 0; y <= 50; ++y) {
                // Every 1F point has a column; the 2F leaves every third one
                // out so that the lower columns search for shifted ones.
                p->Hashira(fl, x, y) = fl == 1 && (x + y) % 3 == 0 ? 0 : Hashira_Kuda;
                for (int d = 0; d <= 1; ++d) p->Kabe(fl, d, x, y) = static_cast<Integer>((x * 7 + y * 3 + d) % 20);
            }
        }
        for (std::size_t k = 0; k < outline.size(); ++k) {
            p->Gaiku_X(fl, static_cast<int>(k)) = static_cast<Integer>(outline[k].first);
            p->Gaiku_Y(fl, static_cast<int>(k)) = static_cast<Integer>(outline[k].second);
        }
        p->Gaiku_N(fl) = static_cast<Integer>(outline.size());
        for (int r = 0; r <= 100; ++r) {
            p->Room_Type(fl, r) = static_cast<Integer>(r % 9 + 1);
            p->Room_X1(fl, r) = static_cast<Integer>(r % 10 * 5);
            p->Room_Y1(fl, r) = static_cast<Integer>(r / 10 * 5);
            p->Room_X2(fl, r) = static_cast<Integer>(r % 10 * 5 + 5);
            p->Room_Y2(fl, r) = static_cast<Integer>(r / 10 * 5 + 5);
        }
        p->Room_Count(fl) = 101;
    }
    p->Gaiyou.Omomi(0) = "18";
    p->Gaiyou.Omomi(1) = "11";
    return p;
}

}  // namespace

static void BM_Calc_Kanamono(benchmark::State& state) {
    auto p = Largest_Model();
    Calc_Kanamono(*p);
    if (p->Gaiku_N(1) != 49 || p->Kanamono.Kanamono(0, 25, 25) == Kanamono_Not_Computed)
        state.SkipWithError("the model was not computed");
    for (auto _ : state) {
        Calc_Kanamono(*p);
        benchmark::DoNotOptimize(p->Kanamono.Kanamono(0, 25, 25));
    }
}
BENCHMARK(BM_Calc_Kanamono)->Unit(benchmark::kMillisecond);

// Centre of gravity (both methods), centre of rigidity and eccentricity, as
// one plan redraw runs them.
static void BM_Jyuusin_Gousin_Hensin(benchmark::State& state) {
    auto p = Largest_Model();
    for (auto _ : state) {
        Calc_Jyuusin(*p);
        Calc_Zusin(*p);
        Calc_Gousin(*p);
        Calc_Hensin(*p);
        benchmark::DoNotOptimize(p->Hensin.Hensin_Rx(0));
    }
}
BENCHMARK(BM_Jyuusin_Gousin_Hensin)->Unit(benchmark::kMicrosecond);

static void BM_Chokkaritu(benchmark::State& state) {
    auto p = Largest_Model();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calc_Chokkaritu_Hashira(*p));
        benchmark::DoNotOptimize(Calc_Chokkaritu_Kabe(*p, 0));
        benchmark::DoNotOptimize(Calc_Chokkaritu_Kabe(*p, 1));
    }
}
BENCHMARK(BM_Chokkaritu)->Unit(benchmark::kMicrosecond);
