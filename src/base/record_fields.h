#pragma once
// The fields of a plain record (a struct of public fields without a base
// class or a constructor of its own), one after another, without naming
// them: what is done with every field of a record through For_Each_Field
// is done with a field added to it later as well.

#include <cstddef>
#include <type_traits>

#include "base/record_fields_apply.h"

namespace tarvelo {

namespace record_fields_detail {

// Stands for the value of any field in a brace list.
struct Any_Field {
    template <typename T>
    operator T() const;  // only ever named in unevaluated contexts
};

template <typename T, typename... Fields>
constexpr std::size_t Count() {
    if constexpr (requires { T{Fields{}..., Any_Field{}}; })
        return Count<T, Fields..., Any_Field>();
    else
        return sizeof...(Fields);
}

}  // namespace record_fields_detail

// The number of fields of a plain record.
template <typename T>
constexpr std::size_t Field_Count() {
    static_assert(std::is_aggregate_v<T>, "a plain record: public fields only");
    return record_fields_detail::Count<T>();
}

// The most fields a record handed to For_Each_Field may have (set in
// scripts/generate_record_fields.sh, which writes a binding for each count).
inline constexpr std::size_t Max_Record_Fields = record_fields_detail::Max_Fields;

// A record For_Each_Field takes: a plain record of 1 to Max_Record_Fields fields.
template <typename T>
concept Record_Of_Fields =
    std::is_aggregate_v<T> && Field_Count<T>() >= 1 && Field_Count<T>() <= Max_Record_Fields;

// Calls f with each field of the record, in the order they are declared.
template <typename T, typename F>
    requires Record_Of_Fields<std::remove_cv_t<T>>
void For_Each_Field(T& r, F&& f) {
    record_fields_detail::Apply<Field_Count<std::remove_cv_t<T>>()>::to(r, [&f](auto&... field) { (f(field), ...); });
}

}  // namespace tarvelo
