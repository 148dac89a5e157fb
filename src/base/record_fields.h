#pragma once
// The fields of a plain record (a struct of public fields without a base
// class or a constructor of its own), one after another, without naming
// them: what is done with every field of a record through For_Each_Field
// is done with a field added to it later as well.

#include <cstddef>
#include <type_traits>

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

// Calls f with each field of the record, in the order they are declared.
template <typename T, typename F>
void For_Each_Field(T& r, F&& f) {
    constexpr std::size_t n = Field_Count<std::remove_cv_t<T>>();
    static_assert(n >= 1 && n <= 16, "For_Each_Field takes records of 1 to 16 fields");
    // clang-format off
    if constexpr (n == 1) { auto& [a] = r; f(a); }
    else if constexpr (n == 2) { auto& [a, b] = r; f(a); f(b); }
    else if constexpr (n == 3) { auto& [a, b, c] = r; f(a); f(b); f(c); }
    else if constexpr (n == 4) { auto& [a, b, c, d] = r; f(a); f(b); f(c); f(d); }
    else if constexpr (n == 5) { auto& [a, b, c, d, e] = r; f(a); f(b); f(c); f(d); f(e); }
    else if constexpr (n == 6) { auto& [a, b, c, d, e, g] = r; f(a); f(b); f(c); f(d); f(e); f(g); }
    else if constexpr (n == 7) { auto& [a, b, c, d, e, g, h] = r; f(a); f(b); f(c); f(d); f(e); f(g); f(h); }
    else if constexpr (n == 8) {
        auto& [a, b, c, d, e, g, h, i] = r;
        f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i);
    } else if constexpr (n == 9) {
        auto& [a, b, c, d, e, g, h, i, j] = r;
        f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j);
    } else if constexpr (n == 10) {
        auto& [a, b, c, d, e, g, h, i, j, k] = r;
        f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); f(k);
    } else if constexpr (n == 11) {
        auto& [a, b, c, d, e, g, h, i, j, k, l] = r;
        f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); f(k); f(l);
    } else if constexpr (n == 12) {
        auto& [a, b, c, d, e, g, h, i, j, k, l, m] = r;
        f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); f(k); f(l); f(m);
    } else if constexpr (n == 13) {
        auto& [a, b, c, d, e, g, h, i, j, k, l, m, o] = r;
        f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); f(k); f(l); f(m); f(o);
    } else if constexpr (n == 14) {
        auto& [a, b, c, d, e, g, h, i, j, k, l, m, o, p] = r;
        f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); f(k); f(l); f(m); f(o); f(p);
    } else if constexpr (n == 15) {
        auto& [a, b, c, d, e, g, h, i, j, k, l, m, o, p, q] = r;
        f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); f(k); f(l); f(m); f(o); f(p); f(q);
    } else {
        auto& [a, b, c, d, e, g, h, i, j, k, l, m, o, p, q, s] = r;
        f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); f(k); f(l); f(m); f(o); f(p); f(q); f(s);
    }
    // clang-format on
}

}  // namespace tarvelo
