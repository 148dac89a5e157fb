/*
 * Draws the report's cover page from the project's overview and print options. The head is fixed
 * text placed at set positions, with the version line built from the three version numbers. Two
 * tables follow it, and each table is drawn starting at the y where the one before it ended.
 * HaitiOpt selects the tail of the page: either the existing walls by direction, or the balance
 * table followed by the zone key.
 */
#include "checks/title_page.h"

#include "checks/balance_table.h"
#include "checks/check_table_text.h"
#include "checks/kabe_ryou_table.h"
#include "checks/span_kabe_table.h"
#include "checks/zone_diagram.h"
#include "draw/report_text.h"
#include "model/program_version.h"

namespace tarvelo {

std::string Title_Version_Line() {
    return "by Tarvelo ver. " + std::to_string(Version_Major) + "." + std::to_string(Version_Minor) + "." +
           std::to_string(Version_Revision);
}

void Draw_Title(const Project& p, Surface& s, const Page_Profile& pp) {
    Begin_Report_Page(s, pp);
    // HaitiOpt 0 is the first arrangement choice; every other value draws the wall-arrangement
    // variant of the head line and the page tail.
    const bool hensin_mode = p.Print.HaitiOpt == 0;

    Table_Text(s, pp, "木造構造計算書", 100, 25, 6, 2, 100);
    s.box(52, 28.5f, 147, 30, pp.Main_Line_Color);
    Table_Text(s, pp, Title_Version_Line(), 190, 30, 3, 3, 5);
    Table_Text(s, pp, "工 事 名  " + p.Gaiyou.Title, 30, 45, 3.8f, 1, 10);
    Table_Text(s, pp, "事務所名  " + p.Gaiyou.Title_Jimusyo, 30, 51, 3.8f, 1, 10);
    Table_Text(s, pp, "設計者名  " + p.Gaiyou.Title_Sekkeisya, 30, 57, 3.8f, 1, 10);
    Table_Text(s, pp, "設計概要", 30, 63, 3.8f, 1, 10);
    Table_Text(s, pp, "１．壁量の検討(建築基準法施行令第４６条４項に準ずる)", 35, 69, 3.5f, 1, 10);
    Table_Text(s, pp,
               hensin_mode ? "２．偏心率の検討(建築基準法施行令第８２条の６第二号ロに準ずる)"
                           : "２．壁配置の検討(国土交通省告示第１３５２号に準ずる)",
               35, 75, 3.5f, 1, 10);
    Table_Text(s, pp, "３．接合金物の検討(国土交通省告示第１４６０号に準ずる)", 35, 81, 3.5f, 1, 10);
    Table_Text(s, pp, "計算方法は、Ｎ値法による", 40, 87, 3.2f, 1, 10);
    Table_Text(s, pp, "算定式", 44, 93, 3.2f, 1, 10);
    Table_Text(s, pp, "平屋建て       N1=(A1+α)･B1-L1             N値=N1", 60, 93, 3.2f, 1, 10);
    Table_Text(s, pp, "２階建ての２階 N2=(A2+α)･B2-L2             N値=N2", 60, 99, 3.2f, 1, 10);
    Table_Text(s, pp, "２階建ての１階 N1=(A1+α)･B1-L1 《L1=L-L2》 N値=N1+N2", 60, 105, 3.2f, 1, 10);
    Table_Text(s, pp, "※２階柱の軸力は直下に柱がない場合(柱ズレ)１ｍ以内に限り１階最寄りの柱に伝達させる", 40, 111,
               3.2f, 1, 10);

    float Page_Y = 123;
    // The wall table returns the y where it ended, and the next block starts 12.5 below it; a
    // table ending at 200 puts the next one at 212.5.
    Page_Y = Draw_Kabe_Ryou_Table(p, s, pp, Page_Y) + 12.5f;
    if (hensin_mode) {
        // Its returned y is dropped because nothing follows it on the page.
        Draw_Span_Kabe_Table(p, s, pp, Page_Y);
    } else {
        const float B2 = Draw_Balance_Table(p, s, pp, Page_Y);
        // The zone key goes 10 below the y where the balance table ended.
        Draw_Zone_Diagram(s, pp, B2 + 10);
    }
}

}  // namespace tarvelo
