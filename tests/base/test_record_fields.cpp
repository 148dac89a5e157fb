// A plain record's fields, one by one without naming them, and its digest
// taken field by field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/digest.h"
#include "base/record_fields.h"

using namespace tarvelo;

namespace {

enum class Mode { A, B };
struct Inner {
    int a = 1;
    char b = 'b';
};
struct Mixed {
    float x = 0.5f;
    std::string name = "壁";
    Mode mode = Mode::B;
    Inner inner;
    bool on = true;
};
struct One {
    double v = 2;
};
struct Sixteen {
    int f0 = 0, f1 = 1, f2 = 2, f3 = 3, f4 = 4, f5 = 5, f6 = 6, f7 = 7, f8 = 8, f9 = 9, f10 = 10, f11 = 11,
        f12 = 12, f13 = 13, f14 = 14, f15 = 15;
};

std::uint64_t Digest_Of(const Mixed& m) {
    Digest d;
    d.add_record(m);
    return d.value();
}

}  // namespace

TEST(RecordFields, EachFieldInItsOrder) {
    static_assert(Field_Count<One>() == 1);
    static_assert(Field_Count<Inner>() == 2);
    static_assert(Field_Count<Mixed>() == 5);
    static_assert(Field_Count<Sixteen>() == 16);

    std::vector<std::string> seen;
    Mixed m;
    For_Each_Field(m, [&](const auto& v) {
        using V = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<V, float>) seen.push_back("float " + std::to_string(v));
        else if constexpr (std::is_same_v<V, std::string>) seen.push_back("text " + v);
        else if constexpr (std::is_same_v<V, Mode>) seen.push_back("mode " + std::to_string(static_cast<int>(v)));
        else if constexpr (std::is_same_v<V, Inner>) seen.push_back("inner " + std::to_string(v.a) + v.b);
        else seen.push_back(std::string("bool ") + (v ? "1" : "0"));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"float 0.500000", "text 壁", "mode 1", "inner 1b", "bool 1"}));

    // Fields can be written through it, and every one of sixteen is reached.
    Sixteen s;
    int sum = 0;
    For_Each_Field(s, [&](int& v) { sum += v, v = -v; });
    EXPECT_EQ(sum, 120);
    EXPECT_EQ(s.f15, -15);
}

// The digest of a record changes with any one of its fields, also one
// inside a record in it, and is the same for the same fields.
TEST(RecordFields, TheDigestTakesEveryField) {
    const Mixed base;
    EXPECT_EQ(Digest_Of(base), Digest_Of(Mixed{}));
    Mixed changed[6] = {base, base, base, base, base, base};
    changed[0].x = 0.75f;
    changed[1].name = "壁量";
    changed[2].mode = Mode::A;
    changed[3].inner.a = 2;
    changed[4].inner.b = 'c';
    changed[5].on = false;
    for (const Mixed& c : changed) EXPECT_NE(Digest_Of(c), Digest_Of(base));
    // Texts go in with their length: "ab" + "c" is not "a" + "bc".
    Mixed ab = base, a = base;
    ab.name = "ab", ab.inner.b = 'c';
    a.name = "a", a.inner.b = 'b';
    EXPECT_NE(Digest_Of(ab), Digest_Of(a));
}
