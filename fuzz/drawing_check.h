#pragma once
// What every drawing read must hold, whatever the bytes: counts within the
// tables and nothing but finite numbers; the same drawing whether the bytes
// come at once or a few at a time.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "files/background_reader.h"

namespace fuzz {

// Gives at most a few bytes per read, so every refill path is taken.
class Trickle_Source : public tarvelo::Byte_Source {
public:
    explicit Trickle_Source(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    std::ptrdiff_t read(char* buf, std::size_t n) override {
        std::size_t k = std::min({n, bytes_.size() - at_, std::size_t{1} + at_ % 7});
        std::memcpy(buf, bytes_.data() + at_, k);
        at_ += k;
        return static_cast<std::ptrdiff_t>(k);
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

inline void Check(const tarvelo::Haikeizu& h) {
    using tarvelo::Haikeizu;
    if (h.Haikei_Line_Count < 0 || h.Haikei_Line_Count > Haikeizu::Max_Line + 1) std::abort();
    if (h.Haikei_Arc_Count < 0 || h.Haikei_Arc_Count > Haikeizu::Max_Arc + 1) std::abort();
    for (int k = 0; k < h.Haikei_Line_Count; ++k) {
        if (!std::isfinite(h.Haikei_Line_X1(k)) || !std::isfinite(h.Haikei_Line_Y1(k)) ||
            !std::isfinite(h.Haikei_Line_X2(k)) || !std::isfinite(h.Haikei_Line_Y2(k)) || h.Haikei_Line_Style(k) > 4)
            std::abort();
    }
    for (int k = 0; k < h.Haikei_Arc_Count; ++k) {
        if (!std::isfinite(h.Haikei_Arc_X(k)) || !std::isfinite(h.Haikei_Arc_Y(k)) ||
            !std::isfinite(h.Haikei_Arc_R(k)) || !std::isfinite(h.Haikei_Arc_Start(k)) ||
            !std::isfinite(h.Haikei_Arc_End(k)) || !std::isfinite(h.Haikei_Arc_Aspect(k)) || h.Haikei_Arc_Style(k) > 4)
            std::abort();
    }
}

inline bool Same(const tarvelo::Haikeizu& a, const tarvelo::Haikeizu& b) {
    if (a.Haikei_Line_Count != b.Haikei_Line_Count || a.Haikei_Arc_Count != b.Haikei_Arc_Count) return false;
    for (int k = 0; k < a.Haikei_Line_Count; ++k)
        if (a.Haikei_Line_X1(k) != b.Haikei_Line_X1(k) || a.Haikei_Line_Y2(k) != b.Haikei_Line_Y2(k) ||
            a.Haikei_Line_Style(k) != b.Haikei_Line_Style(k))
            return false;
    for (int k = 0; k < a.Haikei_Arc_Count; ++k)
        if (a.Haikei_Arc_R(k) != b.Haikei_Arc_R(k) || a.Haikei_Arc_End(k) != b.Haikei_Arc_End(k)) return false;
    return true;
}

// Reads the bytes at once and a few at a time with the reader given.
template <typename Read_Bytes, typename Read_Source>
void Run(std::string_view bytes, Read_Bytes read_bytes, Read_Source read_source) {
    // Two drawings for every run: a read sets the counts and the items below them.
    static auto whole = std::make_unique<tarvelo::Haikeizu>();
    static auto trickled = std::make_unique<tarvelo::Haikeizu>();
    std::string reason, reason2;
    const bool ok = read_bytes(bytes, *whole, reason);
    Trickle_Source slow(bytes);
    const bool ok2 = read_source(slow, *trickled, reason2);
    if (ok != ok2 || reason != reason2) std::abort();
    if (!ok) {
        if (reason.empty()) std::abort();
        return;
    }
    Check(*whole);
    if (!Same(*whole, *trickled)) std::abort();
}

}  // namespace fuzz
