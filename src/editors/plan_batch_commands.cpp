// The plan editor's menu commands that work on a storey or the grid as a
// whole: the automatic outer zone and its area, the module optimisation,
// and the copy and mirror of an X range.
#include "base/attempt.h"
#include "editors/grid_batch.h"
#include "editors/plan_editor.h"
#include "editors/zone_auto.h"

namespace tarvelo {

void Plan_Editor::Offer_Zone_Areas(Single a) {
    Project& p = p_;
    if (!Attempt([&] { tarvelo::Offer_Zone_Areas(p, p.Cur_Floor, a); })) p.Dialog->message(Zone_Trace_Failed, Program_Title);
}

void Plan_Editor::G_Inp_Auto_Click() {
    Project& p = p_;
    const int fl = p.Cur_Floor;
    if (fl < 0 || fl > 1) return;
    if (p.Dialog->question(Zone_Auto_Question(p, fl), Zone_Auto_Title, false, Answer::Yes) != Answer::Yes) return;
    std::optional<Single> a;
    if (!Attempt([&] { a = Auto_Outer_Zone(p, fl); }) || !a) {
        p.Dialog->message(Zone_Trace_Failed, Program_Title);
        return;
    }
    Form_Resize();
    Offer_Zone_Areas(*a);
}

void Plan_Editor::Re_Calc_G_Click() {
    Project& p = p_;
    if (p.Cur_Floor < 0 || p.Cur_Floor > 1) return;
    Single a = 0;
    if (!Attempt([&] { a = Recalc_Outer_Zone(p, p.Cur_Floor); })) return;
    Offer_Zone_Areas(a);
}

void Plan_Editor::Moj_saiteki_Click() {
    if (!Optimize_Modules(p_)) p_.Dialog->message(Optimize_Not_Needed, "Tarvelo 2");
}

namespace {

// The range typed into an input box, or nullopt when the box was cancelled,
// the answer could not be read or the range was refused (with its message).
template <typename Range, typename Read, typename Refusal>
std::optional<Range> Ask_Range(Project& p, const char* prompt, const char* title, const std::string& default_text,
                               Read read, Refusal refusal) {
    const std::optional<std::string> answer = p.Dialog->input_box(prompt, title, default_text);
    if (!answer) return std::nullopt;
    const std::optional<Range> r = read(*answer);
    if (!r) return std::nullopt;
    if (const std::optional<std::string> why = refusal(*r)) {
        p.Dialog->message(*why, Program_Title);
        return std::nullopt;
    }
    return r;
}

}  // namespace

void Plan_Editor::Past_Click() {
    Project& p = p_;
    if (const auto r = Ask_Range<Copy_Range>(p, "複写範囲及び複写先の指定", "伏図複写(表示階のみ)",
                                             Copy_Prompt_Default(p), Read_Copy_Range, Copy_Refusal))
        Copy_X_Range(p, p.Cur_Floor, *r);
}

void Plan_Editor::Riv_Click() {
    Project& p = p_;
    if (const auto r = Ask_Range<Mirror_Range>(p, "反転する範囲を指定して下さい", "伏図左右反転(全階連動)",
                                               Mirror_Prompt_Default(p), Read_Mirror_Range, Mirror_Refusal))
        Mirror_X_Range(p, *r);
}

}  // namespace tarvelo
