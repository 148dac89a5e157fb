/*
 * Turns print-dialog choices into what the dialog and the print run show: report-box captions,
 * sheet sizes in mm, and each group's paper code.
 */
#include "model/print_options.h"

namespace tarvelo {

const char* Check1_Caption(const Print_Options& o, int box) {
    static const char* const captions[7] = {"ﾀｲﾄﾙ 筋違壁量，配置の検討書", nullptr, "接合金物 算定 計算書",
                                            "伏 図，筋違リスト", "軸 組 図", "見付面積算定書", "直下率算定書"};
    if (box < Box_Title || box > Box_Chokka) return "";
    // Box 1's slot in the table is null, so its caption always comes from HaitiOpt: 0 gives one
    // title, any other value the other.
    if (box == Box_Haiti) return o.HaitiOpt == 0 ? "偏心率の検討書" : "面積表 存在壁量の算定書";
    return captions[box];
}

Sheet_Size Paper_Size(int paper_code) {
    switch (paper_code) {
    case Paper_A4_Landscape: return {297, 210};
    case Paper_A3_Landscape: return {419, 297};
    default: return {210, 297};
    }
}

int Group_Paper(const Print_Options& o, int group) {
    if (group < 0 || group > 4 || group == Group_Kentou) return Paper_A4_Portrait;
    const int code = o.Paper(group);
    return code >= 0 && code <= 2 ? code : Paper_A4_Portrait;
}

}  // namespace tarvelo
