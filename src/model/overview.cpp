/*
 * Reads and writes the text boxes of the building overview and the tab's controls, and runs the
 * rule each change triggers. Box_Text resolves a box and index to its stored string;
 * Set_Overview_Text writes only on a real change, notifies, then Run_Change_Rule marks the project
 * modified and, by box, refreshes the plan, moves the module-count scroll bar or schedules the
 * real-time check. Set_HScroll and the MJ_Count box feed each other until the value matches. The
 * storey option and roof choice feed Run_Roof_Presets, which fills coefficient boxes through
 * Set_Overview_Text.
 */
#include "model/overview.h"

#include <optional>

#include "base/numbers.h"

namespace tarvelo {

namespace {

// Boxes holding one value return their string; boxes with several return nullptr and are indexed
// in Box_Text.
std::string* Single_Box(Tatemono_Gaiyou& g, Overview_Box box) {
    switch (box) {
    case Overview_Box::Title: return &g.Title;
    case Overview_Box::Title_Jimusyo: return &g.Title_Jimusyo;
    case Overview_Box::Title_Sekkeisya: return &g.Title_Sekkeisya;
    case Overview_Box::HuuatuKeisuu: return &g.HuuatuKeisuu;
    default: return nullptr;
    }
}

std::string& Box_Text(Tatemono_Gaiyou& g, Overview_Box box, int index) {
    if (std::string* s = Single_Box(g, box)) {
        // A single box accepts index 0 only; Overview_Size gives the counts of the indexed boxes.
        if (index != 0) throw Index_Error("overview box index out of range");
        return *s;
    }
    switch (box) {
    case Overview_Box::MJ_Count: return g.MJ_Count(index);
    case Overview_Box::YukaMenseki: return g.YukaMenseki(index);
    case Overview_Box::JisinKeisuu: return g.JisinKeisuu(index);
    case Overview_Box::MitukeMenseki: return g.MitukeMenseki(index);
    case Overview_Box::ZoonMenkeki: return g.ZoonMenkeki(index);
    case Overview_Box::ZoonKeisuu: return g.ZoonKeisuu(index);
    case Overview_Box::MonookiMenkeki: return g.MonookiMenkeki(index);
    case Overview_Box::Omomi: return g.Omomi(index);
    default: throw Index_Error("unknown overview box");
    }
}

// The count a module-count text asks for, when it is an Integer at all.
std::optional<Integer> Count_Of(const std::string& text) { return To_Integer(Val(text)); }

void Run_Change_Rule(Project& p, Overview_Box box, int index) {
    switch (box) {
    case Overview_Box::Title:
    case Overview_Box::Title_Jimusyo:
    case Overview_Box::Title_Sekkeisya:
        p.Koushin_Flag = 1;
        break;
    case Overview_Box::Omomi:
        // The weights are saved with the project.
        p.Notify->plan_changed();
        p.Koushin_Flag = 1;
        break;
    case Overview_Box::MJ_Count: {
        // The scroll bar refuses a count outside 1..50 or one that is no
        // Integer at all; the box keeps what was typed.
        if (auto n = Count_Of(p.Gaiyou.MJ_Count(index))) Set_HScroll(p, index, *n);
        p.Koushin_Flag = 1;
        break;
    }
    default:  // areas, coefficients and the wind boxes
        if (p.Ctl.Rt_Chk) p.Notify->realtime_check_due(p);
        p.Koushin_Flag = 1;
        break;
    }
}

}  // namespace

// Index range of each box is 0..size-1, e.g. MitukeMenseki 0..3, ZoonKeisuu 0..7.
int Overview_Size(Overview_Box box) {
    switch (box) {
    case Overview_Box::MJ_Count:
    case Overview_Box::YukaMenseki:
    case Overview_Box::JisinKeisuu:
    case Overview_Box::Omomi: return 2;
    case Overview_Box::MitukeMenseki: return 4;
    case Overview_Box::ZoonMenkeki:
    case Overview_Box::ZoonKeisuu:
    case Overview_Box::MonookiMenkeki: return 8;
    default: return 1;
    }
}

const std::string& Overview_Text(const Project& p, Overview_Box box, int index) {
    return Box_Text(const_cast<Tatemono_Gaiyou&>(p.Gaiyou), box, index);
}

void Set_Overview_Text(Project& p, Overview_Box box, int index, const std::string& text) {
    std::string& slot = Box_Text(p.Gaiyou, box, index);
    // Returning on equal text, before notifying, is what ends the round trip through Set_HScroll.
    if (slot == text) return;
    slot = text;
    p.Notify->overview_text_changed(box, index);
    Run_Change_Rule(p, box, index);
}

// Typing "12" in box 0 runs Set_HScroll(0, 12): the bar takes 12, the box is rewritten with "12"
// (a second pass then stops at the bar's equality check), Grid_NX becomes 12 and the editors
// refresh.
bool Set_HScroll(Project& p, int index, int value) {
    if (index < 0 || index > 1) throw Index_Error("scroll bar index out of range");
    if (value < 1 || value > 50) return false;
    // An unchanged value returns true before Grid_NX/Grid_NY and the refresh are reached.
    if (p.Ctl.HScroll(index) == value) return true;
    p.Ctl.HScroll(index) = static_cast<Integer>(value);
    p.Notify->controls_changed();
    // The box shows the scroll bar's value; rewriting it runs the box's rule
    // once more, which finds the same value and stops.
    Set_Overview_Text(p, Overview_Box::MJ_Count, index, std::to_string(value));
    auto n = Count_Of(p.Gaiyou.MJ_Count(index));
    if (n) (index == 0 ? p.Grid_NX : p.Grid_NY) = *n;
    Refresh_Editors(p);
    return true;
}

void Set_KAI_Opt(Project& p, int index) {
    if (index < 0 || index > 1) throw Index_Error("storey option index out of range");
    p.Ctl.KAI_Opt = static_cast<Integer>(index);
    p.Notify->controls_changed();
    // Index 0 is one storey and index 1 two: Floor_Count is index + 1.
    p.Floor_Count = static_cast<Integer>(index + 1);
    p.Notify->storey_count_changed(index == 0 ? 1 : 2);
    // Presets run only while a roof is chosen; -1 means none.
    if (p.Ctl.Combo1_Index != -1) Run_Roof_Presets(p);
    Refresh_Editors(p);
    if (p.Ctl.Rt_Chk) p.Notify->realtime_check_due(p);
    p.Koushin_Flag = 1;
}

void Set_Combo1(Project& p, int index) {
    if (index < -1 || index > 1) throw Index_Error("roof choice out of range");
    p.Ctl.Combo1_Index = static_cast<Integer>(index);
    p.Notify->controls_changed();
    if (index != -1) Run_Roof_Presets(p);
}

void Run_Roof_Presets(Project& p) {
    // Any index other than 0, including -1 when called directly, gets the light-roof texts.
    const bool heavy = p.Ctl.Combo1_Index == 0;  // "重い屋根"; anything else is the light roof
    const bool linked = p.Ctl.Check1;
    const bool one_storey = p.Ctl.KAI_Opt == 0;
    auto put = [&p](Overview_Box box, int i, const char* text) { Set_Overview_Text(p, box, i, text); };
    // Each put runs that box's change rule, so with the real-time check ticked a preset run
    // schedules it once per box that changes.
    if (one_storey) {
        const char* first = heavy ? "15" : "11";
        put(Overview_Box::JisinKeisuu, 1, "");
        if (linked)
            for (int z = 4; z <= 7; ++z) put(Overview_Box::ZoonKeisuu, z, "");
        put(Overview_Box::JisinKeisuu, 0, first);
        if (linked)
            for (int z = 0; z <= 3; ++z) put(Overview_Box::ZoonKeisuu, z, first);
    } else {
        const char* second = heavy ? "21" : "15";
        const char* first = heavy ? "33" : "29";
        put(Overview_Box::JisinKeisuu, 1, second);
        put(Overview_Box::JisinKeisuu, 0, first);
        if (linked) {
            for (int z = 4; z <= 7; ++z) put(Overview_Box::ZoonKeisuu, z, second);
            for (int z = 0; z <= 3; ++z) put(Overview_Box::ZoonKeisuu, z, first);
        }
    }
}

void Set_Check1(Project& p, bool ticked) {
    p.Ctl.Check1 = ticked;
    p.Notify->controls_changed();
}

void Set_Check2(Project& p, bool ticked) {
    p.Ctl.Check2 = ticked;
    p.Notify->controls_changed();
}

void Set_D_Chk(Project& p, int index, bool ticked) {
    bool& box = p.Ctl.D_Chk(index);
    // An unchanged box returns before any notification.
    if (box == ticked) return;
    box = ticked;
    p.Notify->controls_changed();
    p.Notify->plan_changed();
    // "図心⇒重心" is saved with the project; the other display options are not.
    if (index == 3) p.Koushin_Flag = 1;
}

void Set_Rt_Chk(Project& p, bool ticked) {
    if (p.Ctl.Rt_Chk == ticked) return;
    p.Ctl.Rt_Chk = ticked;
    p.Notify->controls_changed();
    // Ticking schedules a check at once; unticking only stores the state.
    if (ticked) p.Notify->realtime_check_due(p);
}

void Set_Chk_Size(Project& p, Integer value) {
    if (value < 0 || value > 2) throw Index_Error("check box value out of range");
    if (p.Ctl.Chk_Size == value) return;
    p.Ctl.Chk_Size = value;
    p.Notify->controls_changed();
    // Only value 1 signals an editor size change; 0 and 2 are stored without it.
    if (value == 1) p.Notify->editor_size_changed();
}

}  // namespace tarvelo
