/*
 * Keeps the module-coordinate palette's state in Project::Moju_Ctl: the origin line and label of
 * each axis, the DX and DY texts with their ticks, and the pointer readout of input mode 9. Every
 * setter except Set_Moju_Check ends by calling moju_palette_changed so the window shows the
 * controls again. Module_Input's Place_Line later reads the ticks and texts written here.
 */
#include "editors/module_palette.h"

#include <cstdio>

#include "base/numbers.h"
#include "calc/geometry.h"

namespace tarvelo {

namespace {

void Check_Index(int index) {
    if (index < 0 || index > 1) throw Index_Error("palette control index out of range");
}

}  // namespace

std::string Double_Text(double v) {
    char buf[40];
    // %.15G writes at most 15 significant digits, and adding 0.0 turns -0.0 into +0.0, so "-0"
    // never appears.
    std::snprintf(buf, sizeof buf, "%.15G", v + 0.0);
    return buf;
}

void Set_Moju_Origin(Project& p, int axis, int value) {
    Check_Index(axis);
    if (value < 0 || value > 40) throw Index_Error("origin line out of range");
    Moju_Palette_Controls& c = p.Moju_Ctl;
    (axis == 0 ? c.HScroll1 : c.VScroll1) = static_cast<Integer>(value);
    c.Label1(axis) = (axis == 0 ? "X" : "Y") + std::to_string(value);
    p.Notify->moju_palette_changed();
}

void Set_Moju_Text(Project& p, int index, const std::string& text) {
    Check_Index(index);
    Moju_Palette_Controls& c = p.Moju_Ctl;
    // Identical text returns before the tick is set, so rewriting the same value neither ticks the
    // direction nor notifies the window.
    if (c.Text1(index) == text) return;
    c.Text1(index) = text;
    c.Check1(index) = true;
    p.Notify->moju_palette_changed();
}

void Negate_Moju_Text(Project& p, int index) {
    Check_Index(index);
    // This goes through Set_Moju_Text, so negating also ticks the direction, unless the new text
    // equals the old.
    Set_Moju_Text(p, index, Double_Text(-Val(p.Moju_Ctl.Text1(index))));
}

void Set_Moju_Check(Project& p, int index, bool ticked) {
    Check_Index(index);
    // Unlike the other setters, this one does not notify the window.
    p.Moju_Ctl.Check1(index) = ticked;
}

void Moju_Readout(Project& p, Single x, Single y) {
    if (p.Edit.Edit_Mode != 9) return;
    Integer ix = 0, iy = 0;
    Pick_Grid_Point(p, x, y, ix, iy);
    Moju_Palette_Controls& c = p.Moju_Ctl;
    const Single dx = p.Grid_X(ix) - p.Grid_X(c.HScroll1);
    const Single dy = p.Grid_Y(iy) - p.Grid_Y(c.VScroll1);
    c.Label1(2) = "X" + std::to_string(ix);
    c.Label1(3) = "Y" + std::to_string(iy);
    c.Label1(4) = Format_Pattern(dx, "###,##0");
    c.Label1(5) = Format_Pattern(dy, "###,##0");
    p.Notify->moju_palette_changed();
}

}  // namespace tarvelo
