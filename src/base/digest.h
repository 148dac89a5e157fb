#pragma once
// A 64-bit digest of a run of bytes, to tell whether what a cache was made
// from has changed. Equal input gives an equal digest; different input an
// equal one only by a chance of about one in 2^64. Not for security.
//
// Values go in by their bytes: add numbers and arrays of numbers, never a
// struct with padding; a plain record goes in field by field (add_record).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "base/record_fields.h"

namespace tarvelo {

class Digest {
public:
    void add_bytes(const void* data, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        length_ += n;
        // Four lanes side by side over 32-byte stripes, so long runs go at
        // the speed of memory rather than of one multiply chain.
        while (n >= 32) {
            for (int l = 0; l < 4; ++l) lane_[l] = Round(lane_[l], Word(b + 8 * l));
            b += 32;
            n -= 32;
        }
        while (n >= 8) {
            lane_[0] = Round(lane_[0], Word(b));
            b += 8;
            n -= 8;
        }
        if (n > 0) {
            unsigned char tail[8] = {};
            std::memcpy(tail, b, n);
            lane_[1] = Round(lane_[1], Word(tail) ^ (std::uint64_t{n} << 56));
        }
    }

    template <typename T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void add(T v) {
        add_bytes(&v, sizeof v);
    }

    void add(std::string_view s) {
        add(s.size());
        add_bytes(s.data(), s.size());
    }

    // Every field of a plain record (base/record_fields.h): numbers, texts,
    // and records inside it field by field.
    template <typename T>
    void add_record(const T& r) {
        For_Each_Field(r, [this](const auto& v) {
            using V = std::remove_cvref_t<decltype(v)>;
            if constexpr (std::is_arithmetic_v<V> || std::is_enum_v<V>)
                add(v);
            else if constexpr (std::is_convertible_v<const V&, std::string_view>)
                add(std::string_view(v));
            else
                add_record(v);
        });
    }

    std::uint64_t value() const {
        std::uint64_t h = Rotl(lane_[0], 1) + Rotl(lane_[1], 7) + Rotl(lane_[2], 12) + Rotl(lane_[3], 18);
        h ^= length_ * P5;
        h ^= h >> 33;
        h *= P2;
        h ^= h >> 29;
        h *= P3;
        h ^= h >> 32;
        return h;
    }

private:
    static constexpr std::uint64_t P1 = 0x9E3779B185EBCA87ull;
    static constexpr std::uint64_t P2 = 0xC2B2AE3D27D4EB4Full;
    static constexpr std::uint64_t P3 = 0x165667B19E3779F9ull;
    static constexpr std::uint64_t P5 = 0x27D4EB2F165667C5ull;

    static std::uint64_t Rotl(std::uint64_t v, int r) { return (v << r) | (v >> (64 - r)); }
    static std::uint64_t Word(const unsigned char* b) {
        std::uint64_t w;
        std::memcpy(&w, b, 8);
        return w;
    }
    static std::uint64_t Round(std::uint64_t acc, std::uint64_t w) { return Rotl(acc + w * P2, 31) * P1; }

    std::uint64_t lane_[4] = {P1 + P2, P2, 0, 0 - P1};
    std::uint64_t length_ = 0;
};

}  // namespace tarvelo
