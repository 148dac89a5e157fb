#include "base/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace tarvelo {

namespace {

bool Digit(std::string_view s, std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }

// Whether s holds, from i on, "inf" or "infinity" in any letter case, not
// followed by a letter or a digit.
bool Infinity_At(std::string_view s, std::size_t i) {
    auto word = [&](std::string_view w) {
        if (s.size() - i < w.size()) return false;
        for (std::size_t k = 0; k < w.size(); ++k)
            if ((s[i + k] | 0x20) != w[k]) return false;
        return true;
    };
    std::size_t end;
    if (word("infinity")) end = i + 8;
    else if (word("inf")) end = i + 3;
    else return false;
    const char c = end < s.size() ? static_cast<char>(s[end] | 0x20) : ' ';
    return !((c >= 'a' && c <= 'z') || Digit(s, end));
}

// The number that starts s, as Val reads it; beyond is set (and 0 returned)
// when that number lies beyond a Double.
double Read_Number(std::string_view s, bool& beyond) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    // The common case, a short whole number, exactly and without strtod.
    {
        std::size_t k = i;
        const bool minus = k < s.size() && s[k] == '-';
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        const std::size_t first = k;
        long long n = 0;
        while (Digit(s, k) && k - first < 15) n = n * 10 + (s[k++] - '0');
        const bool ends = k == s.size() || !(Digit(s, k) || s[k] == '.' || s[k] == 'E' || s[k] == 'e' ||
                                              s[k] == 'D' || s[k] == 'd');
        if (k > first && ends) return minus ? -static_cast<double>(n) : static_cast<double>(n);
    }
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
    const std::size_t unsigned_at = i;
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        num += s[i++];
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        num += s[i++];
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            num += s[i++];
            digits = true;
        }
    }
    if (!digits) {
        // No digits: an infinity written out is a number beyond a Double.
        beyond = Infinity_At(s, unsigned_at);
        return 0.0;
    }
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string ex = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex += s[j++];
        bool exp_digits = false;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            ex += s[j++];
            exp_digits = true;
        }
        if (exp_digits) num += ex;
    }
    double v = std::strtod(num.c_str(), nullptr);
    if (!std::isfinite(v)) {
        beyond = true;
        return 0.0;
    }
    return v;
}

}  // namespace

double Val(std::string_view s) {
    bool beyond = false;
    return Read_Number(s, beyond);
}

std::optional<double> File_Val(std::string_view s) {
    bool beyond = false;
    const double v = Read_Number(s, beyond);
    if (beyond) return std::nullopt;
    return v;
}

std::optional<std::int16_t> To_Integer(double v) {
    // Whole numbers in range need no rounding.
    if (v >= -32768.0 && v <= 32767.0 && v == static_cast<double>(static_cast<int>(v))) return static_cast<std::int16_t>(v);
    if (!std::isfinite(v)) return std::nullopt;
    double r = std::nearbyint(v);  // the default rounding mode: half to even
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::int16_t To_Integer_Or(double v, std::int16_t failure) {
    auto r = To_Integer(v);
    return r ? *r : failure;
}

std::optional<std::int32_t> To_Long(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    double r = std::nearbyint(v);
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(r);
}

std::optional<float> To_Single(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    constexpr double max = static_cast<double>(std::numeric_limits<float>::max());
    // Up to half a unit beyond the largest Single still rounds to it.
    const double limit = max + std::ldexp(1.0, 103);
    if (std::fabs(v) >= limit) return std::nullopt;
    if (std::fabs(v) > max) return static_cast<float>(v < 0 ? -max : max);
    return static_cast<float>(v);
}

float Round_Half_Even(double v, int decimals) {
    if (!std::isfinite(v)) return static_cast<float>(v);
    static constexpr double Powers[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0};
    const double scale = decimals >= 0 && decimals <= 6 ? Powers[decimals] : std::pow(10.0, decimals);
    double r = std::nearbyint(v * scale) / scale;
    return static_cast<float>(r);
}

namespace {

struct Pattern {
    int int_zeros = 0;       // forced integer digits
    bool separators = false; // "," in the integer part
    int dec_zeros = 0;       // forced decimals
    int dec_hashes = 0;      // optional decimals
    bool percent = false;
};

Pattern Parse_Pattern(std::string_view p) {
    Pattern r;
    bool in_dec = false;
    for (char c : p) {
        if (c == '.') in_dec = true;
        else if (c == '%') r.percent = true;
        else if (c == ',' && !in_dec) r.separators = true;
        else if (c == '0') (in_dec ? r.dec_zeros : r.int_zeros)++;
        else if (c == '#' && in_dec) r.dec_hashes++;
    }
    return r;
}

// Decimal digits of |v| rounded half away from zero to `decimals` places,
// starting from its decimal form with `sig` significant digits.
std::string Round_Decimal(double v, int sig, int decimals, bool& negative) {
    negative = std::signbit(v) && v != 0.0;
    double a = std::fabs(v);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", sig - 1, a);
    // buf: d.ddddde[+-]xx
    std::string mant;
    for (const char* q = buf; *q && *q != 'e'; ++q)
        if (*q != '.') mant += *q;
    int exp10 = std::atoi(std::strchr(buf, 'e') + 1);
    // Digits with the decimal point after position exp10 + 1.
    int point = exp10 + 1;
    std::string digits = mant;
    if (point <= 0) {
        digits.insert(0, static_cast<std::size_t>(-point + 1), '0');
        point = 1;
    }
    if (static_cast<int>(digits.size()) < point) digits += std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    int keep = point + decimals;  // digits to keep
    if (static_cast<int>(digits.size()) < keep + 1) digits += std::string(static_cast<std::size_t>(keep + 1) - digits.size(), '0');
    bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int k = keep - 1;
        while (k >= 0) {
            if (digits[static_cast<std::size_t>(k)] == '9') {
                digits[static_cast<std::size_t>(k)] = '0';
                --k;
            } else {
                ++digits[static_cast<std::size_t>(k)];
                break;
            }
        }
        if (k < 0) {
            digits.insert(digits.begin(), '1');
            ++point;
        }
    }
    std::string out = digits.substr(0, static_cast<std::size_t>(point));
    out += '.';
    out += digits.substr(static_cast<std::size_t>(point));
    return out;
}

std::string Apply_Pattern(double v, int sig, std::string_view pattern) {
    Pattern p = Parse_Pattern(pattern);
    if (!std::isfinite(v)) return {};
    if (p.percent) v *= 100.0;
    int decimals = p.dec_zeros + p.dec_hashes;
    bool negative = false;
    std::string d = Round_Decimal(v, sig, decimals, negative);
    std::size_t dot = d.find('.');
    std::string ip = d.substr(0, dot);
    std::string fp = d.substr(dot + 1);
    // Strip leading zeros of the integer part, keep the forced digits.
    std::size_t nz = ip.find_first_not_of('0');
    ip = nz == std::string::npos ? std::string() : ip.substr(nz);
    if (static_cast<int>(ip.size()) < p.int_zeros) ip.insert(0, static_cast<std::size_t>(p.int_zeros) - ip.size(), '0');
    // Optional decimals drop trailing zeros.
    while (static_cast<int>(fp.size()) > p.dec_zeros && !fp.empty() && fp.back() == '0') fp.pop_back();
    bool is_zero = ip.find_first_not_of('0') == std::string::npos && fp.find_first_not_of('0') == std::string::npos;
    if (p.separators && ip.size() > 3) {
        std::string s;
        int n = static_cast<int>(ip.size());
        for (int k = 0; k < n; ++k) {
            s += ip[static_cast<std::size_t>(k)];
            int rest = n - 1 - k;
            if (rest > 0 && rest % 3 == 0) s += ',';
        }
        ip = s;
    }
    std::string out = ip;
    if (decimals > 0 && (!fp.empty() || pattern.find('.') != std::string_view::npos)) {
        out += '.';
        out += fp;
    }
    if (p.percent) out += "%";
    if (negative && !is_zero) out.insert(out.begin(), '-');
    return out;
}

}  // namespace

std::string Format_Pattern(float value, std::string_view pattern) {
    return Apply_Pattern(static_cast<double>(value), 7, pattern);
}

std::string Format_Pattern_Double(double value, std::string_view pattern) {
    return Apply_Pattern(value, 15, pattern);
}

std::string Format_Value(float value, int decimals, int blank_if_zero) {
    if (blank_if_zero != 0 && value == 0.0f) return {};
    // A value that is no number shows nothing rather than a made-up 0.
    if (!std::isfinite(value)) return {};
    if (decimals < 0) decimals = 0;
    if (decimals > 9) decimals = 9;
    static constexpr double Powers[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0};
    const double scale = decimals <= 6 ? Powers[decimals] : std::pow(10.0, decimals);
    const double t = std::floor(scale * (static_cast<double>(value) + 0.00001)) / scale;
    // Cutting the largest Singles may step just past the range: keep the value.
    const float v = To_Single(t).value_or(value);
    if (decimals == 0) return Format_Pattern(v, "#,###");
    return Format_Pattern(v, "#,##0." + std::string(static_cast<std::size_t>(decimals), '0'));
}

std::string Str_Value(float value) {
    // A value that is no number shows nothing.
    if (!std::isfinite(value)) return {};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
    std::string t = buf;
    if (t == "-0") t = "0";
    return t[0] == '-' ? t : " " + t;
}

std::string Plain_Integer(long v) { return std::to_string(v); }

std::string Shown_Single(float v) {
    if (v == 0.0f || !std::isfinite(v)) return "0";
    // "%G" writes the exponent with at least two digits, as wanted ("1E-05").
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(v));
    return buf;
}

std::string Plain_Single(float v) {
    // Seven significant digits as a rule; the rare value that seven digits
    // do not bring back exactly gets the digits it needs (at most nine).
    std::string shown = Shown_Single(v);
    auto back = To_Single(Val(shown));
    if (v == 0.0f || !std::isfinite(v) || (back && *back == v)) return shown;
    char buf[48];
    for (int digits = 8; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*G", digits, static_cast<double>(v));
        back = To_Single(Val(buf));
        if (back && *back == v) break;
    }
    return buf;
}

}  // namespace tarvelo
