#include <gtest/gtest.h>

#include "calc/chokka.h"
#include "draw/report_text.h"
#include "drawings/chokkaritu.h"
#include "drawings/sheet_fixture.h"
#include "editors/plan_marks.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

struct Chokka_Sheet : ::testing::Test {
    std::unique_ptr<Project> p = Sheet_Project();
    Recording_Surface s;

    void Draw(const Page_Profile& pp = Printer_Profile()) {
        s.calls.clear();
        Draw_Chokkaritu(*p, s, pp);
    }
    std::vector<int> Row_Numbers() {
        std::vector<int> r;
        for (const Chokka_Row& row : Chokka_Table_Rows(Chokka_Table_Sums(*p))) r.push_back(row.n);
        return r;
    }
};

}  // namespace

TEST_F(Chokka_Sheet, ClassesColoursAndTheRing) {
    p->Kabe(0, 0, 1, 0) = 1;              // 1F only: green
    p->Kabe(1, 0, 2, 0) = Kabe_Opening;   // 2F only: blue
    p->Kabe(0, 1, 0, 1) = Kabe_General;   // both, an opening over a general wall: red
    p->Kabe(1, 1, 0, 1) = Kabe_Opening;
    p->Hashira(0, 0, 0) = 2;
    p->Hashira(1, 0, 0) = 2;
    p->Hashira(1, 3, 0) = 1;
    Draw();
    // x(0) 25, x(1) 34.1, y(0) 162, y(1) 152.9.
    const auto green = Lines_At(s, 25, 162, 34.1f, 162);
    ASSERT_EQ(green.size(), 1u);
    EXPECT_EQ(green[0].color, RGB(0, 105, 0));
    EXPECT_EQ(green[0].draw_width, 15);
    EXPECT_EQ(Lines_At(s, 34.1f, 162, 43.2f, 162)[0].color, RGB(0, 0, 255));
    EXPECT_EQ(Lines_At(s, 25, 162, 25, 152.9f)[0].color, RGB(255, 0, 0));
    // A red column with its ring: black on paper.
    const auto rings = s.of("circle");
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_NEAR(rings[0].r, 1.8f, 1e-4);
    EXPECT_EQ(rings[0].color, 0);
    // The preview: span lines 3 pixels, the ring in the last grid label's blue.
    Draw(Preview_Profile());
    EXPECT_EQ(Lines_At(s, 25, 162, 34.1f, 162)[0].draw_width, 3);
    EXPECT_EQ(s.of("circle")[0].color, RGB(0, 0, 196));
}

TEST_F(Chokka_Sheet, TableRowsFormatsAndOmittedRows) {
    // A one-storey building: no upper elements; the ratio rows are left out.
    p->Kabe(0, 0, 1, 0) = 1;
    p->Hashira(0, 0, 0) = 1;
    EXPECT_EQ(Row_Numbers(), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 9, 10, 11, 13}));
    Draw();
    EXPECT_EQ(Texts(s, "２階柱のヶ所数   ΣCn= 0").size(), 1u);
    EXPECT_EQ(Texts(s, "２階壁の長さ計(m)    ΣKLx= .00").size(), 1u);
    // Rows stand 5.5 mm apart from y(0) + 19 = 181 (paper rule, anchor 1: top at y - 3).
    EXPECT_NEAR(Texts(s, "1)柱の直下率")[0].y1, 181 - 3, 0.01f);
    EXPECT_NEAR(Texts(s, "両方向")[0].y1, 181 + 5.5f * 13 - 3, 0.01f);

    // Upper walls in X with none below: .0%; every upper column on a lower one: 100.0%.
    p->Kabe(1, 0, 5, 0) = 2;
    p->Hashira(1, 0, 0) = 1;
    p->Kabe(1, 1, 0, 1) = 1;
    p->Kabe(0, 1, 0, 1) = 1;
    p->Kabe(1, 1, 0, 2) = 1;
    Draw();
    EXPECT_EQ(Texts(s, "柱直下率      Cn/ΣCn= 100.0%").size(), 1u);
    EXPECT_EQ(Texts(s, "壁直下率(X方向)  KLx/ΣKLx= .0%").size(), 1u);
    EXPECT_EQ(Texts(s, "壁直下率(Y方向)  KLy/ΣKLy= 50.0%").size(), 1u);
    EXPECT_EQ(Texts(s, "２階壁の長さ計(m)    ΣKLy= 1.82").size(), 1u);
    EXPECT_EQ(Texts(s, "重複壁の長さ計(m)    　KLx= .00").size(), 1u);
    EXPECT_EQ(Texts(s, "壁直下率(Total) (KLx+KLy)/(ΣKLx+ΣKLy)= 33.3%").size(), 1u);
}

TEST_F(Chokka_Sheet, RatiosAgreeWithThePlanEditorsStatusPanel) {
    p->Floor_Count = 2;
    for (int i = 1; i <= 6; ++i) p->Kabe(0, 0, i, 0) = 4;
    for (int i = 3; i <= 9; ++i) p->Kabe(1, 0, i, 0) = 2;
    for (int j = 1; j <= 5; ++j) p->Kabe(1, 1, 2, j) = 1;
    p->Kabe(0, 1, 2, 2) = Kabe_General;
    for (int i = 0; i <= 8; i += 2) {
        p->Hashira(1, i, 0) = 1;
        if (i < 6) p->Hashira(0, i, 0) = 1;
    }
    const Chokka_Sums t = Chokka_Table_Sums(*p);
    Project q = *p;
    const Single rc = Calc_Chokkaritu_Hashira(q), rx = Calc_Chokkaritu_Kabe(q, 0), ry = Calc_Chokkaritu_Kabe(q, 1);
    EXPECT_EQ(static_cast<Single>(static_cast<double>(t.shared_columns) / t.upper_columns), rc);
    EXPECT_EQ(t.shared_x / t.upper_x, rx);
    EXPECT_EQ(t.shared_y / t.upper_y, ry);
    // The same percentages, as the sheet and the panel write them.
    Draw();
    EXPECT_EQ(Texts(s, "柱直下率      Cn/ΣCn= 60.0%").size(), 1u);
    EXPECT_NE(Chokka_Status_Text(rc, rx, ry).find("柱=60.0%"), std::string::npos) << Chokka_Status_Text(rc, rx, ry);
}

TEST_F(Chokka_Sheet, ScaleTextAndHeading) {
    for (auto [text, shown] : {std::pair{"30", "50"}, std::pair{"", "50"}, std::pair{"500", "300"},
                               std::pair{"80", "80"}, std::pair{"150.5", "150.5"}}) {
        p->Print.Combo5 = text;
        Draw();
        EXPECT_EQ(Texts(s, std::string("直下伏図 (縮尺=1/") + shown + ")").size(), 1u) << text;
    }
    p->Print.Combo5 = "80";
    p->Hashira(0, 0, 0) = 1;
    Draw();
    // 1/80 keeps the 1/100 sizes: half side 0.75.
    EXPECT_NEAR(s.of("fill_box")[0].x2 - s.of("fill_box")[0].x1, 1.5f, 1e-4);
    // Landscape: heading at 17 and subtitle at 22.5 (paper rule, anchor 1: top at y - 3).
    p->Print.Paper(Group_Chokka) = Paper_A3_Landscape;
    Draw();
    EXPECT_NEAR(Texts(s, "◆ 直下率の算定")[0].y1, 17 - 3, 0.01f);
    EXPECT_NEAR(Texts(s, "直下伏図")[0].y1, 22.5f - 3, 0.01f);
}
