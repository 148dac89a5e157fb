#include <gtest/gtest.h>

#include <limits>

#include "support/recording_surface.h"

using namespace tarvelo;
using namespace tarvelo::test;

// An element with a coordinate that is no number reaches no backend and
// leaves the current position where it was; its neighbours are drawn.
TEST(Surface, ElementsAtInfinityAreSkipped) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    Recording_Surface s;
    s.set_scale(0, 0, 210, 297);
    s.line(1, 2, 3, 4);
    s.line(nan, 2, 3, 4);
    s.line(1, 2, 3, inf);
    s.box(1, 2, -inf, 4, 0);
    s.fill_box(nan, nan, 3, 4, 0);
    s.circle(10, 10, nan, 0);
    s.circle(10, inf, 5, 0);
    s.circle(10, 10, 5, 0, 0, nan);
    s.polygon({{1, 1}, {2, inf}, {3, 1}});
    EXPECT_EQ(s.current_x, 3.0f);
    EXPECT_EQ(s.current_y, 4.0f);
    s.current_x = nan;
    s.print("剛心");
    s.current_x = 5;
    s.current_y = -inf;
    s.print("剛心");
    s.current_y = 6;
    s.print("重心");
    s.polygon({{1, 1}, {2, 2}, {3, 1}});
    ASSERT_EQ(s.calls.size(), 3u);
    EXPECT_EQ(s.calls[0].kind, "line");
    EXPECT_EQ(s.calls[1].kind, "text");
    EXPECT_EQ(s.calls[1].text, "重心");
    EXPECT_EQ(s.calls[2].kind, "polygon");
}

namespace {

template <typename A, typename B>
constexpr bool Compared_By_Eq = requires(const A& a, const B& b) { a == b; };

}  // namespace

// Drawing states compare; surfaces do not, with each other or with a state:
// == on them would compare their drawing states alone and say nothing of
// what they drew.
TEST(Surface, OnlyItsDrawingStateCompares) {
    static_assert(Compared_By_Eq<Drawing_State, Drawing_State>);
    static_assert(!Compared_By_Eq<Surface, Surface>);
    static_assert(!Compared_By_Eq<Recording_Surface, Recording_Surface>);
    static_assert(!Compared_By_Eq<Surface, Drawing_State> && !Compared_By_Eq<Drawing_State, Surface>);
}
