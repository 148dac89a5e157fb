#pragma once
// The choices of the print dialog, kept in the project as one value: the
// dialog edits it, the print run and the report pages read it. None of it is
// stored in a file; it lasts until the program ends.

#include <cstdint>
#include <string>

#include "base/table.h"

namespace tarvelo {

// Paper of a sheet (Paper_Code): 0 A4 portrait 210 x 297 mm, 1 A4 landscape
// 297 x 210 mm, 2 A3 landscape 419 x 297 mm.
enum : std::int16_t { Paper_A4_Portrait = 0, Paper_A4_Landscape = 1, Paper_A3_Landscape = 2 };

// The paper groups of the dialog, numbered as their preview buttons PV_ON(i).
enum : int { Group_Fusezu = 0, Group_Jikugumi = 1, Group_Kentou = 2, Group_Mituke = 3, Group_Chokka = 4 };

// The report boxes Check1(i), in the order of the run.
enum : int {
    Box_Title = 0,        // "ﾀｲﾄﾙ 筋違壁量，配置の検討書"
    Box_Haiti = 1,        // "偏心率の検討書" / "面積表 存在壁量の算定書"
    Box_Kanamono = 2,     // "接合金物 算定 計算書"
    Box_Fusezu = 3,       // "伏 図，筋違リスト"
    Box_Jikugumizu = 4,   // "軸 組 図"
    Box_Mituke = 5,       // "見付面積算定書"
    Box_Chokka = 6,       // "直下率算定書"
};

struct Print_Options {
    Table<bool, Upto<6>> Check1;      // report boxes; none ticked at start
    std::int16_t HaitiOpt = 0;        // 0 "偏心率", 1 "1/4ゾーン"
    std::int16_t Opt_Tai = 0;         // 0 "金物表より", 1 "5.3xN"
    // Paper_Code of each group (index Group_...); Group_Kentou stays A4 portrait.
    Table<std::int16_t, Upto<4>> Paper;
    bool Col_Chk_F = true;            // "カラー印刷" of the plans
    bool Col_Chk_J = true;            // "カラー印刷" of the elevations
    bool Check2 = false;              // "階毎に用紙を分ける"
    // Scale boxes ("縮　尺 = １／") as their texts: plans, elevations, wind
    // area, direct-below.
    std::string Combo1 = "100";
    std::string Combo2 = "100";
    std::string Combo4 = "100";
    std::string Combo5 = "100";
};

// The caption of a report box Check1(i) as the dialog shows it (Check1(1)
// by the arrangement choice: "偏心率" or "1/4ゾーン"); empty for a box
// outside 0..6.
const char* Check1_Caption(const Print_Options& o, int box);

struct Sheet_Size {
    float width = 210;
    float height = 297;
};
// Width and height in mm of a Paper_Code (codes outside 0..2 as A4 portrait).
Sheet_Size Paper_Size(int paper_code);
// The Paper_Code of a group (A4 portrait for the cover group and for groups
// outside 0..4).
int Group_Paper(const Print_Options& o, int group);

}  // namespace tarvelo
