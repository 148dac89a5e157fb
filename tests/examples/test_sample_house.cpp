#include <gtest/gtest.h>

#include <string>

#include "examples/sample_house.h"
#include "calc/chokka.h"
#include "calc/hensin.h"
#include "calc/kanamono.h"
#include "files/project_file.h"
#include "support/recording_hooks.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

const std::string Sample_Path = std::string(TARVELO_SOURCE_DIR) + "/examples/sample_house.tvf";

// The committed sample, opened as the command line opens it.
std::unique_ptr<Project> Open_Sample(Recording_Hooks& hooks) {
    auto p = Make_Project();
    Attach_Ui(*p, hooks);
    Set_Start_Controls(*p);
    Memory_Settings settings;
    Init_Data(*p, settings);
    p->Koushin_Flag = 0;
    File_Load(*p, settings, Sample_Path);
    return p;
}

}  // namespace

// After a change to the house, write the sample again with the writer the
// README names.
TEST(SampleHouse, TheCommittedFileHoldsTheHouseTheBuilderDraws) {
    Recording_Hooks hooks;
    auto loaded = Open_Sample(hooks);
    EXPECT_TRUE(hooks.messages.empty()) << (hooks.messages.empty() ? "" : hooks.messages[0]);
    EXPECT_EQ(loaded->Last_Project_File, Sample_Path);

    auto built = Build_Sample_House();
    const Project& a = *loaded;
    const Project& b = *built;
    EXPECT_EQ(a.Floor_Count, 2);
    EXPECT_EQ(a.Grid_NX, 12);
    EXPECT_EQ(a.Grid_NY, 9);
    EXPECT_TRUE(a.Kabe == b.Kabe);
    EXPECT_TRUE(a.Hashira == b.Hashira);
    EXPECT_TRUE(a.Gaiku_N == b.Gaiku_N);
    EXPECT_TRUE(a.Room_Count == b.Room_Count);
    EXPECT_TRUE(a.Room_Name == b.Room_Name);
    EXPECT_TRUE(a.Room_Type == b.Room_Type);
    EXPECT_TRUE(a.Gaiyou == b.Gaiyou);
    EXPECT_TRUE(a.Mituke_Row == b.Mituke_Row);

    // What the drawing holds: walls of several rows with their feet at both
    // ends, openings, general walls, through columns, several floor types.
    bool foot_low = false, foot_high = false, opening = false, general = false;
    for (int fl = 0; fl <= 1; ++fl)
        for (int d = 0; d <= 1; ++d)
            for (int i = 0; i <= 12; ++i)
                for (int j = 0; j <= 9; ++j) {
                    const int c = a.Kabe(fl, d, i, j);
                    foot_low |= c >= 1 && c <= 9;
                    foot_high |= c >= 11 && c <= 19;
                    opening |= c == Kabe_Opening;
                    general |= c == Kabe_General;
                }
    EXPECT_TRUE(foot_low && foot_high && opening && general);
    EXPECT_EQ(a.Hashira(0, 8, 9), Hashira_Toosi);
    EXPECT_EQ(a.Hashira(1, 8, 9), Hashira_Toosi);
    EXPECT_EQ(a.Hashira(0, 5, 7), 0);  // the column removed again
    EXPECT_EQ(a.Kabe(1, 1, 4, 3), 11);  // the two-point wall, foot at its first point
    EXPECT_EQ(a.Kabe(1, 0, 6, 5), Kabe_General);
}

TEST(SampleHouse, EveryCheckHasValues) {
    Recording_Hooks hooks;
    auto owner = Open_Sample(hooks);
    Project& p = *owner;
    ASSERT_TRUE(hooks.messages.empty());

    // Wall quantity and the 1/4 zones, with the error message on.
    Calc_Kabe_Ryou(p, 0);
    EXPECT_TRUE(hooks.messages.empty());
    const Kabe_Ryou_Result& k = p.Kabe_Ryou;
    ASSERT_TRUE(k.Calc_Complete);
    for (int fl = 0; fl <= 1; ++fl) {
        SCOPED_TRACE(fl);
        EXPECT_GT(k.Hituyo_Kabe_Jisin(fl), 0.0f);
        for (int d = 0; d <= 1; ++d) {
            EXPECT_GT(k.Sonzai_Kabe(fl, d), 0.0f);
            EXPECT_GT(k.Hituyo_Kabe_Kaze(fl, d), 0.0f);
            EXPECT_GT(k.Heki_Ritu_Hi(fl, d), 0.0f);
            EXPECT_GT(k.Span_Kabe_N(fl, d), 1);
        }
        for (int z = 0; z <= 3; ++z) {
            EXPECT_GT(k.Zone_Menseki(fl, z), 0.0f);
            EXPECT_GT(k.Hituyo_Kabe_Zone(fl, z), 0.0f);
            EXPECT_GT(k.Zone_Juusoku(fl, z), 0.0f);
        }
    }
    EXPECT_FALSE(k.Panel_Text.empty());

    // Centre of gravity by the rooms, rigidity and eccentricity.
    Calc_Jyuusin(p);
    Calc_Gousin(p);
    Calc_Hensin(p);
    for (int fl = 0; fl <= 1; ++fl) {
        SCOPED_TRACE(fl);
        EXPECT_GT(p.Hensin.Jyuusin_X(fl), 0.0f);
        EXPECT_GT(p.Hensin.Gousin_Y(fl), 0.0f);
        EXPECT_GE(p.Hensin.Hensin_Rx(fl), 0.0f);
        EXPECT_GE(p.Hensin.Hensin_Ry(fl), 0.0f);
    }

    // Joint hardware on every column of both storeys.
    Calc_Kanamono(p);
    int columns = 0, with_hardware = 0;
    for (int fl = 0; fl <= 1; ++fl)
        for (int i = 0; i <= 12; ++i)
            for (int j = 0; j <= 9; ++j)
                if (p.Hashira(fl, i, j) > 0) {
                    ++columns;
                    with_hardware += p.Kanamono.Kanamono(fl, i, j) > 0 ? 1 : 0;
                }
    EXPECT_EQ(columns, 40);
    EXPECT_GT(with_hardware, 0);

    // Direct-below ratios of the upper storey.
    EXPECT_GT(Calc_Chokkaritu_Hashira(p), 0.0f);
    EXPECT_GT(Calc_Chokkaritu_Kabe(p, 0), 0.0f);
    EXPECT_GT(Calc_Chokkaritu_Kabe(p, 1), 0.0f);
}
