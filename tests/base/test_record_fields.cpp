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
// As many fields as For_Each_Field takes,
struct Sixty_Four {
    int f0 = 0, f1 = 1, f2 = 2, f3 = 3, f4 = 4, f5 = 5, f6 = 6, f7 = 7, f8 = 8, f9 = 9, f10 = 10, f11 = 11,
        f12 = 12, f13 = 13, f14 = 14, f15 = 15, f16 = 16, f17 = 17, f18 = 18, f19 = 19, f20 = 20, f21 = 21,
        f22 = 22, f23 = 23, f24 = 24, f25 = 25, f26 = 26, f27 = 27, f28 = 28, f29 = 29, f30 = 30, f31 = 31,
        f32 = 32, f33 = 33, f34 = 34, f35 = 35, f36 = 36, f37 = 37, f38 = 38, f39 = 39, f40 = 40, f41 = 41,
        f42 = 42, f43 = 43, f44 = 44, f45 = 45, f46 = 46, f47 = 47, f48 = 48, f49 = 49, f50 = 50, f51 = 51,
        f52 = 52, f53 = 53, f54 = 54, f55 = 55, f56 = 56, f57 = 57, f58 = 58, f59 = 59, f60 = 60, f61 = 61,
        f62 = 62, f63 = 63;
};
// and one more, whose type alone is asked about.
struct Sixty_Five {
    int f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21,
        f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40, f41,
        f42, f43, f44, f45, f46, f47, f48, f49, f50, f51, f52, f53, f54, f55, f56, f57, f58, f59, f60, f61,
        f62, f63, f64;
};

// Whether For_Each_Field takes a record of type R.
template <typename R>
constexpr bool Takes = requires(R& r) { For_Each_Field(r, [](int&) {}); };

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
    static_assert(Field_Count<Sixty_Four>() == 64);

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

    // Fields can be written through it, and every one of sixty-four is
    // reached in its order; a record of more is refused when compiled.
    static_assert(Field_Count<Sixty_Five>() == 65);
    static_assert(Takes<Sixty_Four> && !Takes<Sixty_Five>);
    Sixty_Four s;
    std::vector<int> order;
    For_Each_Field(s, [&](int& v) { order.push_back(v), v = -v; });
    std::vector<int> expected(64);
    for (int i = 0; i < 64; ++i) expected[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(order, expected);
    EXPECT_EQ(s.f0, 0);
    EXPECT_EQ(s.f63, -63);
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
