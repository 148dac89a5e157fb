/*
 * Fills the program's table of report page functions once, and maps a preview kind 0..8 to the
 * page in its slot.
 */
#include "checks/report_pages.h"

#include "checks/kabe_page.h"
#include "checks/title_page.h"
#include "drawings/chokkaritu.h"
#include "drawings/fusezu.h"
#include "drawings/jikugumizu.h"
#include "eccentricity/hensin_page.h"
#include "eccentricity/jyuusin_page.h"
#include "eccentricity/kanamono_pages.h"
#include "wind/mituke_sheet.h"

namespace tarvelo {

const Report_Pages& Program_Report_Pages() {
    // Each page, once written, takes its slot here, for example
    //     pages.Title = Draw_Title;   // checks/title_page.h
    static const Report_Pages pages = [] {
        Report_Pages r;
        r.Title = Draw_Title;
        r.Kabe = Draw_Kabe;
        r.Jyuusin = Draw_Jyuusin_Page;
        r.Hensin = Draw_Hensin_Page;
        r.Kanamono = Draw_Kanamono_Pages;
        r.Fusezu = Draw_Fusezu;
        r.Jikugumizu = Draw_Jikugumizu;
        r.Chokkaritu = Draw_Chokkaritu;
        r.Mitukemenseki = Draw_Mitukemenseki;
        return r;
    }();
    return pages;
}

Page_Fn Preview_Page(const Report_Pages& pages, int kind) {
    // Checks the range before indexing the nine-entry Preview_Slots; for example, kind 6 reads
    // pages.Kanamono.
    if (kind < 0 || kind > 8) return nullptr;
    return pages.*Preview_Slots[kind];
}

}  // namespace tarvelo
