#include <gtest/gtest.h>

#include "framing/wall_runs.h"
#include "support/new_project.h"

using namespace tarvelo;

namespace {

// The runs of storey 0 along Y line 0 for spans (code per span 1..n) and columns at the lines given.
std::vector<std::tuple<int, int, int, int>> Runs(std::vector<Integer> spans, std::vector<int> columns) {
    auto p = test::New_Project();
    for (std::size_t k = 0; k < spans.size(); ++k) p->Kabe(0, 0, static_cast<int>(k) + 1, 0) = spans[k];
    for (int c : columns) p->Hashira(0, c, 0) = 1;
    Framed_Run_Walker w;
    std::vector<std::tuple<int, int, int, int>> r;
    for (int s = 1; s <= p->Grid_NX; ++s)
        if (auto run = w.step(*p, 0, 0, 0, s)) r.emplace_back(run->a, run->b, run->first, run->last);
    return r;
}

using R = std::vector<std::tuple<int, int, int, int>>;

}  // namespace

TEST(FramedRuns, RunsFormBetweenColumnsAcrossOpeningsAndStopUnclosed) {
    const Integer O = Kabe_Opening, G = Kabe_General;
    // Two spans between two columns: one run, kind from the first, symbol from the last.
    EXPECT_EQ(Runs({9, 15}, {0, 2}), (R{{0, 2, 9, 15}}));
    // An opening inside the run is covered by it.
    EXPECT_EQ(Runs({1, O, 3}, {0, 3}), (R{{0, 3, 1, 3}}));
    // A wall after an opening, with no column at its start, opens no run.
    EXPECT_EQ(Runs({O, 2}, {2}), R{});
    // A run that no later span closes is not drawn.
    EXPECT_EQ(Runs({1, G}, {0}), R{});
    // A run ends before an empty span; the next wall opens a new one.
    EXPECT_EQ(Runs({1, 0, 2}, {}), (R{{0, 1, 1, 1}, {2, 3, 2, 2}}));
}
