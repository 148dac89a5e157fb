#include "editors/elevation_input.h"

#include <cctype>
#include <cmath>

#include "base/attempt.h"
#include "base/numbers.h"
#include "model/undo_ring.h"

namespace tarvelo {

namespace {

constexpr Single Floor2_Y = 3500;

// Column input at the nearest crossing line: the current column type, or a
// removal with the right button.
void Column_Input(Project& p, Elevation_Line line, int fl, Elevation_Place at, Integer button) {
    Edit_Step step(p);
    step.before_write();
    const Integer c = button == Button_Right ? Integer{Hashira_None} : p.Edit.Cur_Hashira_Type;
    Place_Column(p, fl, line.Point_X(at.n), line.Point_Y(at.n), c);
}

// Wall input on the run of spans between the nearest columns around the span
// under the click. A click in the lower half of the storey marks the brace
// foot end, one in the upper half the head end.
void Wall_Input(Project& p, Elevation_Line line, int fl, Elevation_Place at, const Elevation_Click& c, int mode,
                Single dx) {
    Edit_Step step(p);
    const int last = line.Last(p);
    const Wall_Run run = Find_Wall_Run(p, fl, line.txy, line.tn, at.e + 1, last);
    Integer code = p.Edit.Cur_Kabe_Type;
    if (code >= 0) {
        const bool upper = c.y < (fl == 1 ? 2000.0f : 5000.0f);
        const bool far = std::fabs(line.Offset(p, run.hi) - dx) < std::fabs(line.Offset(p, run.lo) - dx);
        if (upper != far) code = static_cast<Integer>(code + 10);
    }
    if (mode == 20) code = Kabe_Opening;
    if (mode == 22) code = Kabe_General;
    if (c.button == Button_Right) code = 0;
    step.before_write();
    // An opening or general wall chosen in this editor has no side to flip.
    const bool flip = p.Edit.Cur_Kabe_Type >= 0 && (c.button == Button_Middle || c.shift == Key_Shift);
    Write_Wall_Run(p, fl, line.txy, line.tn, run, code, flip);
}

}  // namespace

Elevation_Place Locate_On_Line(const Project& p, Elevation_Line line, Single dx) {
    if (dx < 0.0f) return {0, 0};
    const int last = line.Last(p);
    for (int i = 1; i <= last; ++i) {
        const Single hi = line.Offset(p, i);
        if (dx < hi) {
            const Single lo = line.Offset(p, i - 1);
            return {i - 1, std::fabs(lo - dx) <= std::fabs(hi - dx) ? i - 1 : i};
        }
    }
    return {last > 0 ? last - 1 : 0, last};
}

bool Elevation_Mouse_Down(Project& p, Elevation_Line line, const Elevation_Click& c) {
    Single xe = 0;
    if (!Attempt([&] { xe = line.Offset(p, line.Last(p)) + 500.0f; })) return true;
    if (!(c.x <= xe + 500.0f && 500.0f <= c.y && c.y <= 6500.0f)) return false;
    const int fl = c.y < Floor2_Y ? 1 : 0;
    const Single dx = c.x - 500.0f;
    int mode = p.Edit.Edit_Mode;
    if (c.shift == Key_Shift || c.button == Button_Middle) mode = 1;
    switch (mode) {
        case 0:
            Attempt([&] { Column_Input(p, line, fl, Locate_On_Line(p, line, dx), c.button); });
            return true;
        case 1: case 20: case 22:
            if (!(500.0f <= c.x && c.x <= xe)) return false;
            Attempt([&] { Wall_Input(p, line, fl, Locate_On_Line(p, line, dx), c, mode, dx); });
            return true;
        default:
            return false;
    }
}

std::optional<int> Line_Number_Of(std::string_view text) {
    auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::size_t k = 0;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
    std::size_t digits = 0;
    while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) ++k, ++digits;
    if (k < text.size() && text[k] == '.') {
        ++k;
        while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) ++k, ++digits;
    }
    if (digits == 0 || k != text.size()) return std::nullopt;
    const std::optional<Integer> n = To_Integer(Val(text));
    if (!n || *n < 0 || *n > 50) return std::nullopt;
    return *n;
}

}  // namespace tarvelo
