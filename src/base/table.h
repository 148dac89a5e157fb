#pragma once
// Fixed-size tables with inclusive index ranges and checked access.
//
// Every model table keeps its declared ranges; an index outside them raises
// Index_Error instead of touching memory it does not own. Routines that stop
// at their first error catch it at their boundary.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tarvelo {

struct Index_Error : std::out_of_range {
    using std::out_of_range::out_of_range;
};

// An inclusive index range Lo..Hi of one dimension.
template <int Lo, int Hi>
struct Dim {
    static_assert(Lo <= Hi);
    static constexpr int lo = Lo;
    static constexpr int hi = Hi;
    static constexpr std::size_t size = static_cast<std::size_t>(Hi - Lo + 1);
};

// Range 0..Hi, the common case.
template <int Hi>
using Upto = Dim<0, Hi>;

template <typename T, typename... D>
class Table {
    static_assert(sizeof...(D) >= 1);

public:
    using value_type = T;
    static constexpr std::size_t rank = sizeof...(D);
    static constexpr std::size_t count = (D::size * ...);

    template <typename... I>
        requires(sizeof...(I) == sizeof...(D))
    T& operator()(I... idx) { return data_[offset(static_cast<long long>(idx)...)]; }

    template <typename... I>
        requires(sizeof...(I) == sizeof...(D))
    const T& operator()(I... idx) const { return data_[offset(static_cast<long long>(idx)...)]; }

    // True when every index lies inside its declared range.
    template <typename... I>
        requires(sizeof...(I) == sizeof...(D))
    static bool in_range(I... idx) {
        return in_range_impl<D...>(static_cast<long long>(idx)...);
    }

    // Low and high bound of dimension K (0-based).
    template <std::size_t K>
    static constexpr int lo() { return nth<K, D...>::lo; }
    template <std::size_t K>
    static constexpr int hi() { return nth<K, D...>::hi; }

    // Erasing a table sets every element back to 0 or the empty text.
    void erase() { data_.fill(T{}); }
    void fill(const T& v) { data_.fill(v); }

    friend bool operator==(const Table&, const Table&) = default;

    // Raw storage for bulk copies between tables of the same shape.
    std::array<T, count>& raw() { return data_; }
    const std::array<T, count>& raw() const { return data_; }

private:
    std::array<T, count> data_{};

    template <std::size_t K, typename First, typename... Rest>
    struct nth_impl { using type = typename nth_impl<K - 1, Rest...>::type; };
    template <typename First, typename... Rest>
    struct nth_impl<0, First, Rest...> { using type = First; };
    template <std::size_t K, typename... Ds>
    using nth = typename nth_impl<K, Ds...>::type;

    template <typename Dh, typename... Dt, typename... I>
    static bool in_range_impl(long long i, I... rest) {
        if (i < Dh::lo || i > Dh::hi) return false;
        if constexpr (sizeof...(Dt) == 0) return true;
        else return in_range_impl<Dt...>(rest...);
    }

    template <typename... I>
    static std::size_t offset(I... idx) {
        std::size_t off = 0;
        bool ok = true;
        ((ok = ok && idx >= D::lo && idx <= D::hi,
          off = off * D::size + static_cast<std::size_t>(ok ? idx - D::lo : 0)), ...);
        if (!ok) throw Index_Error("table index out of range");
        return off;
    }
};

}  // namespace tarvelo
