#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include "editors/plan_draw.h"
#include "editors/plan_fixture.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

constexpr Rgb_Color Zone0 = RGB(196, 196, 128);
constexpr Rgb_Color Zone1 = RGB(39, 28, 14);
constexpr Rgb_Color Grey = RGB(127, 127, 127);

void Add_Background(Project& p, int fl) {
    Haikeizu& h = p.Haikei(fl);
    h.Haikei_File = "c:\\plan.dxf";
    h.Haikei_Line_Count = 2;
    h.Haikei_Line_Style(0) = 3;
    h.Haikei_Line_X1(0) = 600, h.Haikei_Line_Y1(0) = 300, h.Haikei_Line_X2(0) = 1600, h.Haikei_Line_Y2(0) = 300;
    h.Haikei_Line_Style(1) = 0;
    h.Haikei_Line_X1(1) = 700, h.Haikei_Line_Y1(1) = 400, h.Haikei_Line_X2(1) = 700, h.Haikei_Line_Y2(1) = 900;
    h.Haikei_Arc_Count = 1;
    h.Haikei_Arc_Style(0) = 1;
    h.Haikei_Arc_X(0) = 1000, h.Haikei_Arc_Y(0) = 1000, h.Haikei_Arc_R(0) = 250;
    h.Haikei_Arc_Aspect(0) = 1;
}

}  // namespace

TEST(PlanLayout, RulersFrameTheSurfaceAboveTheStatusBar) {
    Plan_Frame f{9000, 9000, 6300, 6000, 9000, 300, 615, 0, 555};
    Plan_Layout l = Layout_Plan(f);
    EXPECT_FLOAT_EQ(l.pic_y.height, 6000 - 0.75f * 555);
    EXPECT_FLOAT_EQ(l.pic_x.top, l.pic_y.height - 0.25f * 555);
    EXPECT_FLOAT_EQ(l.command1_top, l.pic_x.top + 170);
    EXPECT_FLOAT_EQ(l.pic_x.left, 0.75f * 615);
    EXPECT_FLOAT_EQ(l.pic_x.width, 9000 - 0.75f * 615);
    EXPECT_FLOAT_EQ(l.bord.left, 615);
    EXPECT_FLOAT_EQ(l.bord.width, 9000 - 615);
    EXPECT_FLOAT_EQ(l.bord.height, 6300 - 300 - 555);
    // The bottom ruler starts where the plan ends.
    EXPECT_FLOAT_EQ(l.pic_x.top, l.bord.top + l.bord.height);
}

TEST(PlanRedraw, StepsComeInTheirFixedOrder) {
    Plan_Fixture fx;
    Project& p = fx.p;
    Add_Room(p, 0, 1, 0, 0, 2, 3);
    p.Room_Name(0, 0) = "居間";
    Add_Background(p, 0);
    X_Walls(p, 0, 3, 1, 2, 3);   // S-45x90 on the top line, foot at the left end
    Y_Walls(p, 0, 2, 1, 3, 14);  // S-90x90 on X line 2
    X_Walls(p, 0, 0, 1, 4, 1);
    Y_Walls(p, 0, 0, 1, 3, 1);
    X_Walls(p, 1, 3, 1, 2, 1);
    Y_Walls(p, 1, 2, 1, 3, 1);
    X_Walls(p, 1, 0, 1, 2, 1);
    Y_Walls(p, 1, 0, 1, 3, 1);
    p.Edit.Edit_Mode = 1;
    p.Edit.Pt1_Set = 1, p.Edit.Pt1_IX = 4, p.Edit.Pt1_IY = 0;
    p.Ctl.Rt_Chk = true;
    fx.ed.Disp(-1);

    const auto& b = fx.w.bord_s;
    auto kind_color = [&](const char* kind, Rgb_Color c) {
        return First_Index(b, [&](const Call& k) { return k.kind == kind && k.color == c; });
    };
    auto text = [&](const char* t) { return First_Index(b, [&](const Call& k) { return k.kind == "text" && k.text == t; }); };
    std::vector<std::pair<const char*, int>> steps = {
        {"clear", First_Index(b, [](const Call& k) { return k.kind == "clear"; })},
        {"1F zone", First_Index(b, [](const Call& k) { return k.kind == "polygon" && k.fill_color == Zone0; })},
        {"2F zone", First_Index(b, [](const Call& k) { return k.kind == "polygon" && k.fill_color == Zone1; })},
        {"room fill", First_Index(b, [](const Call& k) { return k.kind == "box" && k.fill_style == 7; })},
        {"background", kind_color("line", RGB(128, 128, 128))},
        {"grid", kind_color("line", Grey)},
        {"walls", kind_color("fill_box", Row_Color(3))},
        {"zone lines", kind_color("line", RGB(150, 150, 255))},
        {"room name", text("居間")},
        {"centre of gravity", text("重心")},
        {"centre of rigidity", text("剛心")},
        {"columns", kind_color("fill_box", RGB(0, 127, 127))},
        {"pending point", kind_color("circle", RGB(200, 0, 100))},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        ASSERT_GE(steps[i].second, 0) << steps[i].first << " missing";
        if (i > 0) {
            EXPECT_GT(steps[i].second, steps[i - 1].second) << steps[i].first;
        }
    }
    EXPECT_EQ(fx.hooks.count("check_page"), 1);  // the real-time check ends the redraw
    EXPECT_EQ(p.Status.Screen(4).rfind("Rex=", 0), 0u) << p.Status.Screen(4);
    EXPECT_EQ(p.Status.Screen(6).rfind("直下率 柱=", 0), 0u);
    EXPECT_FALSE(fx.w.pic_y_s.of("text").empty());
    EXPECT_FALSE(fx.w.pic_x_s.of("text").empty());
}

TEST(PlanRedraw, WithoutPlanDisplayTheRedrawStopsAfterTheGridAndComputesNothing) {
    Plan_Fixture fx;
    Project& p = fx.p;
    X_Walls(p, 0, 3, 1, 2, 3);
    Add_Room(p, 0, 1, 0, 0, 2, 3);
    p.Room_Name(0, 0) = "居間";
    p.Ctl.D_Chk(0) = false;
    p.Ctl.Rt_Chk = true;
    p.Hensin.Hensin_Rx(0) = 0.25f;
    p.Hensin.Jyuusin_X(0) = 123;
    p.Hensin.Gousin_Y(0) = 456;
    p.Kanamono.Kanamono(0, 4, 0) = 7;
    p.Status.Screen(4) = "before";
    fx.ed.Disp(-1);

    const auto& b = fx.w.bord_s;
    int last_grid = -1;
    for (std::size_t i = 0; i < b.calls.size(); ++i)
        if (b.calls[i].kind == "line" && b.calls[i].color == Grey) last_grid = static_cast<int>(i);
    ASSERT_GE(last_grid, 0);
    EXPECT_EQ(static_cast<std::size_t>(last_grid) + 1, b.calls.size()) << "something was drawn after the grid";
    EXPECT_TRUE(b.of("polygon").empty());               // no outer zone
    EXPECT_FALSE(b.of("box").empty());                  // the room fill still shows
    EXPECT_TRUE(b.of("text").empty());                  // but no room name
    EXPECT_EQ(p.Hensin.Hensin_Rx(0), 0.25f);
    EXPECT_EQ(p.Hensin.Jyuusin_X(0), 123);
    EXPECT_EQ(p.Hensin.Gousin_Y(0), 456);
    EXPECT_EQ(p.Kanamono.Kanamono(0, 4, 0), 7);
    EXPECT_EQ(p.Status.Screen(4), "before");
    EXPECT_EQ(fx.hooks.count("check_page"), 0);
    // The direct-below ratios come first and still run.
    EXPECT_EQ(p.Status.Screen(6).rfind("直下率", 0), 0u);
}

TEST(PlanRedraw, OuterZoneColoursAndPenModes) {
    struct Case {
        const char* what;
        bool chk_col;
        int cur_floor;
        bool peek;
        std::vector<std::pair<Rgb_Color, Pen_Mode>> zones;
    };
    const Case cases[] = {
        {"both zones, 1F shown", true, 0, false, {{Zone0, Pen_Mode::Copy}, {Zone1, Pen_Mode::Xor}}},
        {"both zones, 2F shown", true, 1, false, {{Zone0, Pen_Mode::Copy}, {Zone1, Pen_Mode::Xor}}},
        {"own zone only, 2F", false, 1, false, {{Zone0, Pen_Mode::Copy}}},
        {"peek at the other storey", true, 0, true, {{Zone0, Pen_Mode::Copy}}},
    };
    for (const Case& c : cases) {
        Plan_Fixture fx;
        fx.p.Ctl.Chk_Col = c.chk_col;
        fx.p.Cur_Floor = static_cast<Integer>(c.cur_floor);
        if (c.peek) fx.ed.Command1_MouseDown(true);
        else fx.ed.Disp(-1);
        auto polys = fx.w.bord_s.of("polygon");
        ASSERT_EQ(polys.size(), c.zones.size()) << c.what;
        for (std::size_t i = 0; i < polys.size(); ++i) {
            EXPECT_EQ(polys[i].fill_color, c.zones[i].first) << c.what;
            EXPECT_EQ(polys[i].color, c.zones[i].first) << c.what;
            EXPECT_EQ(polys[i].fill_style, 0) << c.what;
            EXPECT_EQ(polys[i].pen_mode, c.zones[i].second) << c.what;
        }
        EXPECT_EQ(fx.w.bord_s.pen_mode, Pen_Mode::Copy) << c.what;
    }
    // The peek draws the other storey's zone: the 2F outline over X spans 1..2.
    Plan_Fixture fx;
    fx.ed.Command1_MouseDown(true);
    auto poly = fx.w.bord_s.of("polygon").at(0);
    EXPECT_FLOAT_EQ(poly.pts.at(2).x, fx.p.Grid_X(2));
    EXPECT_EQ(fx.p.Status.Screen(1), "2 階");
    fx.ed.Command1_MouseUp();
    EXPECT_EQ(fx.p.Status.Screen(1), "1 階");
    EXPECT_EQ(fx.ed.Peek_Flag, 0);
}

TEST(PlanRedraw, SurfaceScaleFollowsTheGridAndTheWindowHeight) {
    Plan_Fixture fx;
    Project& p = fx.p;
    p.Grid_NX = 20, p.Grid_NY = 15;
    fx.ed.Disp(-1);
    const auto& b = fx.w.bord_s;
    EXPECT_FLOAT_EQ(b.scale_height(), 14500);
    EXPECT_FLOAT_EQ(b.scale_width(), static_cast<float>(14500.0 * b.device_width_px() / b.device_height_px()));
    EXPECT_FLOAT_EQ(Flip_Y(p, p.Grid_Y(15)), 350);
    EXPECT_FLOAT_EQ(Flip_Y(p, p.Grid_Y(0)), 14000);
    EXPECT_FLOAT_EQ(fx.w.pic_y_s.scale_width(), 1000);
    EXPECT_FLOAT_EQ(fx.w.pic_x_s.scale_height(), 1000);
    // One unit is as long on a ruler as on the plan.
    EXPECT_NEAR(fx.w.pic_y_s.units_to_px_y(1000), b.units_to_px_y(1000), 1e-3);
    EXPECT_NEAR(fx.w.pic_x_s.units_to_px_x(1000), b.units_to_px_x(1000), 1e-3);
}

TEST(PlanRedraw, GridLinesRulerLabelsAndModuleLengths) {
    Plan_Fixture fx;
    Project& p = fx.p;
    p.Moju_Y(2) = 1820;
    p.Jiku_Ctl.Option1_Y = true;
    p.Jiku_Ctl.Text1 = "1";
    fx.ed.Disp(-1);

    auto grid = Of_Color(fx.w.bord_s, "line", Grey);
    ASSERT_EQ(grid.size(), 4u + 5u);  // Y lines first, then X lines
    EXPECT_FLOAT_EQ(grid[0].y1, Flip_Y(p, p.Grid_Y(0)));
    EXPECT_FLOAT_EQ(grid[0].x1, p.Grid_X(0));
    EXPECT_FLOAT_EQ(grid[0].x2, p.Grid_X(4));
    EXPECT_FLOAT_EQ(grid[4].x1, p.Grid_X(0));
    EXPECT_FLOAT_EQ(grid[4].y2, Flip_Y(p, p.Grid_Y(3)));
    for (const auto& g : grid) EXPECT_EQ(g.draw_style, 2);  // dotted, from the background step

    const int dy = Ruler_Offset_Y(fx.w.bord_s, fx.w.pic_y_s);
    std::vector<std::string> y_texts;
    for (const auto& t : fx.w.pic_y_s.of("text")) y_texts.push_back(t.text);
    EXPECT_EQ(y_texts, (std::vector<std::string>{" Y0", " 910", " Y1", " 1820", " Y2", " 910", " Y3"}));
    auto y_labels = fx.w.pic_y_s.of("text");
    EXPECT_FLOAT_EQ(y_labels[0].x1, 50);
    EXPECT_FLOAT_EQ(y_labels[2].x1, 500);  // odd lines stand apart
    EXPECT_FLOAT_EQ(y_labels[2].y1, Flip_Y(p, p.Grid_Y(1)) - dy + 130);
    EXPECT_EQ(y_labels[2].color, RGB(250, 10, 10));  // the line the elevation editor shows
    EXPECT_EQ(y_labels[0].color, RGB(63, 0, 191));
    EXPECT_EQ(y_labels[1].color, RGB(200, 100, 50));
    EXPECT_FLOAT_EQ(y_labels[3].y1, (Flip_Y(p, p.Grid_Y(2)) + Flip_Y(p, p.Grid_Y(1))) / 2 - dy + 130);

    const int dx = Ruler_Offset_X(fx.w.bord_s, fx.w.pic_x_s);
    EXPECT_GT(dx, 0);
    auto x_labels = fx.w.pic_x_s.of("text");
    ASSERT_EQ(x_labels.size(), 9u);
    EXPECT_EQ(x_labels[2].text, "X1");
    EXPECT_FLOAT_EQ(x_labels[2].x1, p.Grid_X(1) + dx - 100);
    EXPECT_FLOAT_EQ(x_labels[2].y1, 550);
    EXPECT_FLOAT_EQ(x_labels[3].x1, p.Grid_X(1) + dx - 100 + 1.1f * dx);
    EXPECT_FLOAT_EQ(x_labels[3].y1, 630);
    EXPECT_EQ(x_labels[2].color, RGB(63, 0, 191));  // Y is chosen, so no X label is red

    // Without "寸法" only the labels; the label of a two-digit line keeps three characters.
    p.Ctl.Sun_Chk = false;
    p.Grid_NY = 12;
    fx.w.forget();
    fx.ed.Disp(-1);
    auto labels = fx.w.pic_y_s.of("text");
    ASSERT_EQ(labels.size(), 13u);
    EXPECT_EQ(labels.back().text, "Y12");
    EXPECT_EQ(fx.w.pic_x_s.of("text").size(), 5u);
}

TEST(PlanRedraw, RoomFillsHatchOnlyFullHeightWeightedRooms) {
    struct Case {
        Single weight, height;
        bool hatched;
    };
    const Case cases[] = {{1.0f, 2.4f, true}, {1.0f, 0.0f, true}, {1.0f, 2.1f, true},
                          {1.0f, 1.5f, false}, {0.0f, 2.4f, false}, {1.0f, -1.0f, true}};
    for (const Case& c : cases) {
        Plan_Fixture fx;
        Project& p = fx.p;
        p.Yuka_Type_Weight(5) = c.weight;
        p.Yuka_Type_Height(5) = c.height;
        Add_Room(p, 0, 5, 3, 2, 1, 0);
        p.Room_Name(0, 0) = "和室";
        fx.ed.Disp(-1);
        const Rgb_Color col = p.Yuka_Type_Color(5);
        auto boxes = Of_Color(fx.w.bord_s, "box", col);
        auto lines = Of_Color(fx.w.bord_s, "line", col);
        SCOPED_TRACE(testing::Message() << "weight " << c.weight << " height " << c.height);
        if (c.hatched) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].fill_style, 7);
            EXPECT_EQ(boxes[0].fill_color, col);
            EXPECT_EQ(boxes[0].draw_style, 2);
            EXPECT_TRUE(lines.empty());
        } else {
            EXPECT_TRUE(boxes.empty());
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_FLOAT_EQ(lines[1].x1, p.Grid_X(3));
            EXPECT_FLOAT_EQ(lines[1].y1, Flip_Y(p, p.Grid_Y(0)));
            EXPECT_EQ(lines[1].draw_style, 2);
        }
    }
}

TEST(PlanRedraw, RoomNamesAreCentredAndStarredNamesHidden) {
    Plan_Fixture fx;
    Project& p = fx.p;
    Add_Room(p, 0, 1, 0, 0, 2, 2);
    p.Room_Name(0, 0) = "LDK居間";  // 3 + 4 bytes
    Add_Room(p, 0, 1, 2, 0, 4, 2);
    p.Room_Name(0, 1) = "*納戸";
    fx.ed.Disp(-1);
    const auto& b = fx.w.bord_s;
    const float w = b.text_width("部");
    auto names = b.of("text");
    auto it = std::find_if(names.begin(), names.end(), [](const Call& c) { return c.text == "LDK居間"; });
    ASSERT_NE(it, names.end());
    EXPECT_FLOAT_EQ(it->x1, (p.Grid_X(0) + p.Grid_X(2)) / 2 - w * 7 / 4);
    EXPECT_FLOAT_EQ(it->y1, (Flip_Y(p, p.Grid_Y(0)) + Flip_Y(p, p.Grid_Y(2))) / 2 - w / 2);
    EXPECT_EQ(it->color, RGB(0, 0, 0));
    EXPECT_TRUE(std::none_of(names.begin(), names.end(), [](const Call& c) { return c.text == "*納戸"; }));
    // Two boxes all the same: the starred room is filled.
    EXPECT_EQ(Of_Color(b, "box", p.Yuka_Type_Color(1)).size(), 2u);
    EXPECT_EQ(b.font_size, 9);
}

TEST(PlanRedraw, BackgroundDrawsEachItemInItsStyleMovedByTheOffsets) {
    Plan_Fixture fx;
    Project& p = fx.p;
    Add_Background(p, 0);
    p.Haikei(0).Haikei_Off_X = 50;
    p.Haikei(0).Haikei_Off_Y = 100;
    p.Ctl.H_Col = RGB(10, 20, 30);
    p.Ctl.D_Chk(2) = false;  // rooms hidden: the zone left the fill solid
    fx.ed.Disp(-1);
    auto lines = Of_Color(fx.w.bord_s, "line", RGB(10, 20, 30));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].draw_style, 3);
    EXPECT_EQ(lines[1].draw_style, 0);
    EXPECT_FLOAT_EQ(lines[0].x1, 600 - 50);
    EXPECT_FLOAT_EQ(lines[0].y1, Flip_Y(p, 300) - 100);  // a positive offset moves it up
    auto arcs = Of_Color(fx.w.bord_s, "circle", RGB(10, 20, 30));
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].draw_style, 1);
    EXPECT_EQ(arcs[0].fill_style, 1);  // a stored circle is never filled
    EXPECT_FLOAT_EQ(arcs[0].y1, Flip_Y(p, 1000) - 100);

    // "背景図表示" off: nothing of it, and the step still leaves the state dotted and transparent.
    p.Ctl.D_Chk(1) = false;
    fx.w.forget();
    fx.ed.Disp(-1);
    EXPECT_TRUE(Of_Color(fx.w.bord_s, "line", RGB(10, 20, 30)).empty());
    EXPECT_EQ(Of_Color(fx.w.bord_s, "line", Grey).at(0).draw_style, 2);
}

TEST(PlanRedraw, StateInheritedFromTheZoneLinesAndTheTextColour) {
    Plan_Fixture fx;
    Project& p = fx.p;
    p.Ctl.D_Chk(2) = false;  // rooms hidden: no room-name step resets the line style
    p.Ctl.D_Chk(3) = false;  // centre of gravity by the rooms
    Add_Room(p, 0, 1, 0, 0, 4, 3);
    X_Walls(p, 0, 3, 1, 2, 3);
    Y_Walls(p, 0, 2, 1, 3, 14);
    p.Gaiku_N(1) = 0;  // no 2F zone: no letters on the 1F
    fx.ed.Disp(-1);
    const auto& b = fx.w.bord_s;
    auto crosses = Of_Color(b, "line", RGB(200, 0, 0));
    ASSERT_EQ(crosses.size(), 2u);
    EXPECT_EQ(crosses[0].draw_style, 4);
    // The through column's circle takes the text colour in effect: the last
    // text printed was "剛心".
    auto circles = b.of("circle");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].color, RGB(84, 1, 0));
    EXPECT_EQ(circles[0].draw_style, 4);
    EXPECT_EQ(circles[0].fill_style, 1);
}

TEST(PlanRedraw, FailingItemsAreSkippedAndTheRedrawGoesOn) {
    Plan_Fixture fx;
    Project& p = fx.p;
    Add_Room(p, 0, 1, 0, 0, 60, 2);  // corner beyond the grid tables
    p.Room_Name(0, 0) = "外";
    Add_Room(p, 0, 12, 0, 0, 1, 1);  // floor type beyond the list
    p.Room_Name(0, 1) = "型";
    Add_Room(p, 0, 1, 1, 1, 2, 2);
    p.Room_Name(0, 2) = "内";
    p.Gaiku_N(1) = 60;  // more vertices than the zone tables hold
    p.Kabe(0, 0, 0, 1) = 3;  // a wall on span 0, which does not exist
    p.Haikei(0).Haikei_Line_Count = 30000;  // beyond the storage: drawn up to its end
    fx.ed.Disp(-1);
    const auto& b = fx.w.bord_s;
    EXPECT_EQ(b.of("polygon").size(), 1u);  // the 1F zone only
    EXPECT_EQ(Of_Color(b, "box", p.Yuka_Type_Color(1)).size(), 1u);
    auto texts = b.all_text();
    EXPECT_NE(texts.find("内"), std::string::npos);
    EXPECT_EQ(texts.find("外"), std::string::npos);
    EXPECT_EQ(Of_Color(b, "line", RGB(128, 128, 128)).size(), 20001u);
    EXPECT_FALSE(Of_Color(b, "fill_box", RGB(0, 127, 127)).empty());  // columns still drawn

    // A window without height draws without a scale and fails nothing.
    fx.w.f.inner_height = 300 + 555;
    fx.w.forget();
    fx.ed.Form_Resize();
    EXPECT_EQ(fx.w.bord_s.device_height_px(), 0);
}

TEST(PlanRedraw, AutomaticSizingAsksForTheWidthOfTheGrid) {
    Plan_Fixture fx;
    Project& p = fx.p;
    fx.ed.Disp(-1);
    EXPECT_TRUE(fx.w.widths_set.empty());
    const float pic_y_h = fx.w.f.pic_y_height;
    p.Ctl.Chk_Size = 2;  // greyed counts as ticked
    fx.ed.Disp(-1);
    ASSERT_EQ(fx.w.widths_set.size(), 1u);
    EXPECT_FLOAT_EQ(fx.w.widths_set[0], (p.Grid_X(4) + 500) * pic_y_h / (p.Grid_Y(3) + 500) + 615);
}

TEST(PlanRedraw, FormResizeRedrawsThenShowsTheZoneStatusOfTheCurrentStorey) {
    Plan_Fixture fx;
    Project& p = fx.p;
    p.Cur_Floor = 1;
    p.Gaiku_N(1) = 3;
    fx.ed.Form_Resize();
    EXPECT_EQ(p.Status.Screen(3), "外区未設定");
    EXPECT_EQ(p.Status.Screen(5), "壁量 X=-- Y=--");  // the 1/4-zone boxes are empty
    EXPECT_TRUE(Of_Color(fx.w.bord_s, "line", RGB(150, 150, 255)).empty());
    EXPECT_GE(fx.w.drawn_count, 1);
}

// The refresh after an edit, as the windows run it: the plan editor's common
// refresh (silent wall quantity, plan redraw, zone status), then the elevation.
TEST(PlanRedraw, RefreshAfterAnEditRunsWallQuantityPlanZoneStatusThenElevation) {
    struct Editor_Notices : Change_Notices {
        Plan_Fixture& fx;
        std::vector<std::string> log;
        Table<std::string, Dim<1, 6>> seen;
        explicit Editor_Notices(Plan_Fixture& f) : fx(f) {}
        void plan_changed() override { fx.ed.Form_Resize(); }
        void elevation_changed() override { log.push_back("elevation"); }
        // Each status write: the panels it changed, and whether the plan
        // redraw had finished by then.
        void status_changed() override {
            std::string e = "status";
            for (int k = 1; k <= 6; ++k) {
                if (fx.p.Status.Screen(k) == seen(k)) continue;
                seen(k) = fx.p.Status.Screen(k);
                e += " " + std::to_string(k);
            }
            log.push_back(e + (fx.w.drawn_count > 0 ? " after the redraw" : ""));
        }
    };
    Plan_Fixture fx;
    Editor_Notices notices(fx);
    fx.p.Notify = &notices;
    fx.p.Gaiku_N(0) = 3;
    fx.w.forget();
    Refresh_Editors(fx.p);
    EXPECT_EQ(notices.log, (std::vector<std::string>{"status 5",                  // silent wall quantity
                                                     "status 6", "status 3", "status 4",  // plan redraw
                                                     "status after the redraw",   // zone status of the storey
                                                     "elevation"}));
}

// Undo, the module grid tab and the width change on the plan change widths
// and then ask for the common refresh: its wall quantity measures the walls
// on the grid lines of the new widths, not on those of the last redraw.
TEST(PlanRedraw, TheCommonRefreshMeasuresTheWallsOnTheWidthsAsTheyAreNow) {
    struct Editor_Notices : Change_Notices {
        Plan_Fixture& fx;
        explicit Editor_Notices(Plan_Fixture& f) : fx(f) {}
        void plan_changed() override { fx.ed.Form_Resize(); }
    };
    Plan_Fixture fx;
    Project& p = fx.p;
    Editor_Notices notices(fx);
    p.Notify = &notices;
    // A 2F Y wall between the columns on X line 0, over Y spans 1..3.
    Y_Walls(p, 1, 0, 1, 3, 1);
    Refresh_Editors(p);
    ASSERT_EQ(p.Kabe_Ryou.Span_Kabe_N(1, 1), 1);
    EXPECT_EQ(p.Kabe_Ryou.Span_Kabe_Len(1, 1, 0), 273.0f);
    for (int k = 1; k <= 3; ++k) p.Moju_Y(k) = 1000.0f;
    Refresh_Editors(p);
    EXPECT_EQ(p.Kabe_Ryou.Span_Kabe_Len(1, 1, 0), 300.0f);
}

namespace {

bool Finite_Call(const Call& c) {
    auto ok = [](float v) { return std::isfinite(v); };
    bool all = ok(c.x1) && ok(c.y1) && ok(c.x2) && ok(c.y2) && ok(c.r) && ok(c.start) && ok(c.end) && ok(c.aspect);
    for (const Point_F& q : c.pts) all = all && ok(q.x) && ok(q.y);
    return all;
}

// True when a text shows an overflow: an infinity, a NaN, or a number far
// beyond any building (more than 16 digits before the point).
bool Shows_Overflow(std::string t) {
    for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (t.find("inf") != std::string::npos || t.find("nan") != std::string::npos) return true;
    int run = 0;
    for (char ch : t) {
        run = (ch >= '0' && ch <= '9') ? run + 1 : (ch == ',' ? run : 0);
        if (run > 16) return true;
    }
    return false;
}

// Every mark of the last redraw has its place, and no text on the three
// surfaces or in the status panels shows an overflow.
void Expect_Ordinary_Numbers(const Plan_Fixture& fx) {
    for (const Recording_Surface* s : {&fx.w.bord_s, &fx.w.pic_x_s, &fx.w.pic_y_s}) {
        for (const Call& c : s->calls) {
            EXPECT_TRUE(Finite_Call(c)) << c.kind << " " << c.text;
            EXPECT_FALSE(Shows_Overflow(c.text)) << c.text;
        }
    }
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(Shows_Overflow(fx.p.Status.Screen(k))) << fx.p.Status.Screen(k);
}

}  // namespace

// A wall multiplier that overflows every sum it enters (accepted after the
// range question) leaves no mark at a place that is no number and no text
// that shows an overflow.
TEST(PlanRedraw, OverflowingMultipliersDrawNothingAtInfinity) {
    Plan_Fixture fx;
    Project& p = fx.p;
    X_Walls(p, 0, 0, 1, 4, 1);
    X_Walls(p, 0, 3, 1, 4, 3);
    X_Walls(p, 0, 1, 1, 2, 2);
    Y_Walls(p, 0, 0, 1, 3, 1);
    Y_Walls(p, 0, 4, 1, 3, 3);
    Y_Walls(p, 1, 0, 1, 3, 1);
    X_Walls(p, 1, 0, 1, 2, 2);
    Add_Room(p, 0, 1, 0, 0, 4, 3);
    Add_Room(p, 1, 1, 0, 0, 2, 3);
    p.Room_Name(0, 0) = "居間";
    for (Single m : {1e38f, 3.4e38f}) {
        SCOPED_TRACE(m);
        p.Kabe_Bairitu(2) = m;
        p.Kabe_Bairitu(1) = m;
        fx.w.forget();
        fx.ed.Disp(-1);
        Expect_Ordinary_Numbers(fx);
        // The walls of ordinary multipliers still place the centre of rigidity.
        EXPECT_NE(First_Index(fx.w.bord_s, [](const Call& c) { return c.text == "剛心"; }), -1);
        const auto& h = p.Hensin;
        for (int fl = 0; fl <= 1; ++fl) {
            for (Single v : {h.Gousin_X(fl), h.Gousin_Y(fl), h.Kx_Sum(fl), h.Ky_Sum(fl), h.KxLy_Sum(fl), h.KyLx_Sum(fl),
                             h.Neji_KR(fl), h.Hensin_Rx(fl), h.Hensin_Ry(fl)})
                EXPECT_TRUE(std::isfinite(v));
        }
    }
}

// The widest grid the module widths allow (fifty spans of 99000 mm) stays a
// plan of ordinary numbers: every mark has its place, the rulers and the
// status panels show the lengths as they are.
TEST(PlanRedraw, TheWidestGridDrawsWithOrdinaryNumbers) {
    Plan_Fixture fx;
    Project& p = fx.p;
    p.Grid_NX = p.Grid_NY = 50;
    for (int i = 1; i <= 50; ++i) p.Moju_X(i) = p.Moju_Y(i) = 99000.0f;
    Set_Outline(p, 0, {{0, 0}, {0, 50}, {50, 50}, {50, 0}});
    X_Walls(p, 0, 0, 1, 50, 1);
    Y_Walls(p, 0, 50, 1, 50, 2);
    Add_Room(p, 0, 1, 0, 0, 50, 50);
    p.Room_Name(0, 0) = "居間";
    fx.w.forget();
    fx.ed.Disp(-1);
    Expect_Ordinary_Numbers(fx);
    EXPECT_NE(First_Index(fx.w.pic_x_s, [](const Call& c) { return c.text == " 99000"; }), -1);
    EXPECT_NE(fx.p.Status.Screen(3).find("ΣX=4,950,000"), std::string::npos) << fx.p.Status.Screen(3);
}
