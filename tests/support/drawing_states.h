#pragma once
// Drawing states that differ from a given one in one field, or in all, for
// tests that every field of the state counts: taken field by field from the
// record, so that a field added to it is changed too (a field of a type not
// known here does not compile until it is).

#include <cstddef>
#include <string>

#include "base/record_fields.h"
#include "draw/surface.h"

namespace tarvelo::test {

namespace drawing_states_detail {

inline void Change(float& v) { v += 1.25f; }
inline void Change(int& v) { v += 1; }
inline void Change(bool& v) { v = !v; }
inline void Change(std::string& v) { v += "x"; }
inline void Change(Pen_Mode& v) { v = v == Pen_Mode::Copy ? Pen_Mode::Xor : Pen_Mode::Copy; }
inline void Change(Drawing_State::Cad_Attr& v) {
    v.layer = static_cast<std::uint8_t>(v.layer + 1);
    v.pen = static_cast<std::uint8_t>(v.pen + 1);
}

}  // namespace drawing_states_detail

// The number of fields of the drawing state.
inline constexpr std::size_t Drawing_State_Fields = Field_Count<Drawing_State>();

// `s` with field `field` (0 .. Drawing_State_Fields - 1) changed.
inline Drawing_State Changed_Field(Drawing_State s, std::size_t field) {
    std::size_t i = 0;
    For_Each_Field(s, [&](auto& v) {
        if (i++ == field) drawing_states_detail::Change(v);
    });
    return s;
}

// `s` with every field changed.
inline Drawing_State Every_Field_Changed(Drawing_State s) {
    For_Each_Field(s, [](auto& v) { drawing_states_detail::Change(v); });
    return s;
}

}  // namespace tarvelo::test
