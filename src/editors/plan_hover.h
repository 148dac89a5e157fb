#pragma once
// Hover marks: while the pointer moves over the plan, the plan editor marks
// what a click would reach, drawn with the XOR pen on its overlay:
//   the grid point (columns, two-point input, module coordinates),
//   the run of spans an automatic wall input would fill,
//   the span row or column a module operation would act on,
//   the two spans a module merge would join.
// The session keeps the marked item as a hover code; to move the mark the
// old code is decoded and its mark drawn again (which takes it away), then
// the new one is drawn. A plan redraw clears the overlay and resets the codes.
//
// Codes: a grid point is ix * 100 + iy, -1 = none (Hover_Hashira); a span is
// direction * 10000 + line * 100 + span, 0 = none (Hover_Kabe, Hover_Moju).
// Decoding divides truncating towards zero, so the "none" codes decode to
// arguments for which the marks draw nothing: -1 gives (0, -1), 0 gives (0, 0, 0).

#include "editors/plan_overlay.h"
#include "model/project.h"

namespace tarvelo {

struct Grid_Point_Code {
    int ix = 0, iy = 0;
};
struct Span_Code {
    int dir = 0, line = 0, span = 0;
};

int Encode_Grid_Point(int ix, int iy);
Grid_Point_Code Decode_Grid_Point(int code);
int Encode_Span(int dir, int line, int span);
Span_Code Decode_Span(int code);

// The run of an automatic wall a span band outlines: from the nearest column
// below span wp on line wn (line 0 when there is none) to the nearest column
// at or beyond the span's upper line (the last line when there is none), of
// the current storey. Lines 0 and the last line are never searched. False
// when neither the span's upper line nor a line in between holds a column:
// then nothing is outlined.
bool Hover_Run(const Project& p, int nw, int wn, int wp, int& a, int& b);

// The four marks. Each draws its figure in XOR onto the overlay, or nothing
// for arguments outside the grid or meaning "none".
// A circle of radius 260 round grid point (px, py) in RGB(200, 10, 100).
void Set_Mark_C(const Project& p, Plan_Overlay& o, int px, int py);
// The outline of the run of span (nw, wn, wp), 150 units to each side, in
// RGB(68, 238, 68). A failure (an index outside the tables) draws nothing.
void Set_Mark_K(const Project& p, Plan_Overlay& o, int nw, int wn, int wp);
// The whole row of Y span wp (nw = 1) or column of X span wp (other nw),
// filled in RGB(68, 0, 68).
void Set_Mark_M(const Project& p, Plan_Overlay& o, int nw, int wp);
// The two spans on either side of line wn: X spans (nw != 0) or Y spans
// (nw = 0), filled in RGB(68, 0, 68); nothing on line 0 or the last line.
void Set_Mark_T(const Project& p, Plan_Overlay& o, int nw, int wn, int wp);

// What the pointer at plan position (x, y) marks in the current input mode:
// moves the mark when the item under the pointer changed, and stores its code.
// Modes 0, 9, 21, 23 and two-point wall input: the grid point; 8: the merge
// band; 20, 22 and automatic wall input: the wall run; 3, 4, 5, 7: the module
// strip. Other modes (the outer zone, the transfer, the background, rooms and
// no mode at all) show no mark.
void Follow_Hover(Project& p, Plan_Overlay& o, Single x, Single y);

// Takes every hover mark away and resets the codes (the pointer left the plan).
void Clear_Hover(Project& p, Plan_Overlay& o);

}  // namespace tarvelo
