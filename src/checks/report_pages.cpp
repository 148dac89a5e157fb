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
    switch (kind) {
    case 0: return pages.Fusezu;
    case 1: return pages.Jikugumizu;
    case 2: return pages.Title;
    case 3: return pages.Kabe;
    case 4: return pages.Jyuusin;
    case 5: return pages.Hensin;
    case 6: return pages.Kanamono;
    case 7: return pages.Mitukemenseki;
    case 8: return pages.Chokkaritu;
    default: return nullptr;
    }
}

}  // namespace tarvelo
