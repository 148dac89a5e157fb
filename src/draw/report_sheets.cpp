/*
 * Tracks which sheet of a multi-sheet report is being laid out and moves on to the next, with page
 * breaks and a repeated heading going out only where sheets are drawn.
 */
#include "draw/report_sheets.h"

#include "draw/report_text.h"

namespace tarvelo {

float Drawable_Bottom(const Surface& s) {
    if (s.scale_height() > 0) return s.to_user_y(s.device_height_px());
    const double dpm = s.dots_per_mm();
    // A resolution that is zero, negative or NaN yields 1e9, a bottom no table reaches.
    if (!(dpm > 0)) return 1e9f;
    return static_cast<float>(s.device_height_px() / dpm);
}

bool Report_Sheets::enter(int n) {
    if (n > sheet_) {
        sheet_ = n;
        if (only_ == 0) s_.new_page();
    }
    return shown();
}

float Report_Sheets::next(const std::string& heading) {
    return next([&](float top) {
        if (!heading.empty()) Report_Text(s_, pp_, heading, 25, top - 1.5f, 3.8f, 100, 1, 10);
    });
}

float Report_Sheets::next(const std::function<void(float top)>& heading) {
    enter(sheet_ + 1);
    if (only_ == 0) Begin_Report_Page(s_, pp_);
    if (shown()) heading(Continued_Heading_Y);
    return Continued_Heading_Y;
}

}  // namespace tarvelo
