// The wall quantity runs after every edit and with every real-time check.
// The largest model: 50 x 50 spans on both storeys, a column on every grid
// point and a wall on every span, so every span is a run of its own.
#include <benchmark/benchmark.h>

#include "calc/kabe_ryou.h"

using namespace tarvelo;

static std::unique_ptr<Project> Largest_Model() {
    auto p = Make_Project();
    p->Floor_Count = 2;
    p->Grid_NX = p->Grid_NY = 50;
    for (int i = 1; i <= 50; ++i) p->Moju_X(i) = p->Moju_Y(i) = 910.0f;
    Calc_Grid_Lines(*p);
    for (int r = 1; r <= 9; ++r) p->Kabe_Bairitu(r) = 0.5f * static_cast<float>(r);
    for (int fl = 0; fl <= 1; ++fl) {
        const int corner[4][2] = {{0, 0}, {0, 50}, {50, 50}, {50, 0}};
        p->Gaiku_N(fl) = 4;
        for (int k = 0; k < 4; ++k) {
            p->Gaiku_X(fl, k) = static_cast<Integer>(corner[k][0]);
            p->Gaiku_Y(fl, k) = static_cast<Integer>(corner[k][1]);
        }
        for (int i = 0; i <= 50; ++i)
            for (int j = 0; j <= 50; ++j) {
                p->Hashira(fl, i, j) = Hashira_Kuda;
                const auto code = static_cast<Integer>((i + j) % 9 + 1 + ((i + j) % 2) * 10);
                if (i >= 1) p->Kabe(fl, 0, i, j) = code;
                if (j >= 1) p->Kabe(fl, 1, i, j) = code;
            }
        p->Gaiyou.YukaMenseki(fl) = "2070";
        p->Gaiyou.JisinKeisuu(fl) = fl == 0 ? "29" : "15";
        p->Gaiyou.MitukeMenseki(fl * 2) = "120";
        p->Gaiyou.MitukeMenseki(fl * 2 + 1) = "130";
        for (int z = 0; z <= 3; ++z) {
            p->Gaiyou.ZoonMenkeki(fl * 4 + z) = "517.5";
            p->Gaiyou.ZoonKeisuu(fl * 4 + z) = fl == 0 ? "29" : "15";
        }
    }
    p->Gaiyou.HuuatuKeisuu = "50";
    return p;
}

static void BM_Calc_Kabe_Ryou(benchmark::State& state) {
    auto p = Largest_Model();
    Calc_Kabe_Ryou(*p, -1);
    if (!p->Kabe_Ryou.Calc_Complete) {
        state.SkipWithError("the model does not calculate through");
        return;
    }
    for (auto _ : state) {
        Calc_Kabe_Ryou(*p, -1);
        benchmark::DoNotOptimize(p->Kabe_Ryou.Sonzai_Kabe(0, 0));
    }
}
BENCHMARK(BM_Calc_Kabe_Ryou);
