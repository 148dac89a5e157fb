/*
 * Computes each wind row's area and storey from its comma-separated text and adds the areas into a
 * direction's two storey sums. Calc_Mituke_Sum rebuilds the sums from the stored rows, and
 * Transfer_Mituke, after a yes, writes the totals into the overview boxes.
 */
#include "wind/mituke_sum.h"

#include <cmath>
#include <string>

#include "base/numbers.h"
#include "model/overview.h"
#include "base/text.h"

namespace tarvelo {

namespace {

// A field as a Single; a value beyond the Single range reads as 0.
Single Field(std::string_view row, int n) { return To_Single(Val(Get_Csv_Field(row, n))).value_or(0.0f); }

}  // namespace

Single Mituke_Area(std::string_view row) {
    const Single w1 = Field(row, 2);
    const Single h = Field(row, 3);
    const Single w2 = Field(row, 4);
    // Every kind uses the trapezoid formula, since a triangle has one width 0: W1 4, W2 2, H 3
    // gives 9.00; the absolute value keeps a negative height from giving a negative area.
    const Single a = (w1 + w2) / 2.0f * h;
    if (!std::isfinite(a)) return 0.0f;
    return std::fabs(Round_Half_Even(a, 2));
}

int Mituke_Storey(std::string_view row) {
    // A first field of 1 or 2 gives index 0 or 1; anything else, such as 3, gives -1, and
    // Add_Mituke_Row then leaves the row out of both sums.
    const auto index = To_Integer(Val(Get_Csv_Field(row, 1)) - 1.0);
    return index && (*index == 0 || *index == 1) ? *index : -1;
}

std::string Mituke_Area_Text(std::string_view row) {
    const Single a = Mituke_Area(row);
    if (a == 0.0f) return {};
    if (Get_Csv_Field(row, 1).empty()) return "----";
    return Format_Pattern(a, "#,##0.00");
}

int Add_Mituke_Row(Project& p, int d, std::string_view row) {
    const int fl = Mituke_Storey(row);
    if (fl < 0) return fl;
    const Single sum = p.Mituke_Sum(d, fl) + Mituke_Area(row);
    if (std::isfinite(sum)) p.Mituke_Sum(d, fl) = sum;
    return fl;
}

void Calc_Mituke_Sum(Project& p, int d) {
    p.Mituke_Sum(d, 0) = 0.0f;
    p.Mituke_Sum(d, 1) = 0.0f;
    const int n = p.Mituke_N(d) < 0 ? 0 : p.Mituke_N(d) > 50 ? 50 : p.Mituke_N(d);
    for (int r = 1; r <= n; ++r) Add_Mituke_Row(p, d, p.Mituke_Row(d, r));
}

bool Transfer_Mituke(Project& p, int d) {
    if (d < 0 || d > 1) throw Index_Error("direction out of range");
    const std::string question = std::string(d == 1 ? "Y" : "X") + Mituke_Transfer_Question;
    if (p.Dialog->question(question, Mituke_Title, false, Answer::Yes) != Answer::Yes) return false;
    Set_Overview_Text(p, Overview_Box::MitukeMenseki, d, Shown_Single(Mituke_1F(p, d)));
    Set_Overview_Text(p, Overview_Box::MitukeMenseki, d + 2, Shown_Single(Mituke_2F(p, d)));
    return true;
}

}  // namespace tarvelo
