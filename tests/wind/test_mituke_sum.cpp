#include <gtest/gtest.h>

#include <cmath>

#include "model/overview.h"
#include "support/new_project.h"
#include "support/recording_hooks.h"
#include "wind/mituke_sum.h"

using namespace tarvelo;
using B = Overview_Box;

TEST(Mituke_Row, AreaStoreyAndShownAreaOfARow) {
    struct Case {
        const char* row;
        float area;
        int storey;
        const char* shown;
    };
    const Case cases[] = {
        {"1,9.1,2.7,9.1,0,0,0.65,", 24.57f, 0, "24.57"},
        {"2,9.1,1.35,0,4.55,0,3.5,", 6.14f, 1, "6.14"},    // triangle: 6.1425 rounds to even
        {"2,9.1,1.35,0,4.55,0,3.5", 6.14f, 1, "6.14"},     // seven fields are enough
        {",4,2,4,0,0,0,", 8.0f, -1, "----"},              // no storey: shown, counted nowhere
        {"3,4,2,4,0,0,0,", 8.0f, -1, "8.00"},             // storey 3: shown, counted nowhere
        {"1.5,4,2,4,", 8.0f, 0, "8.00"},                  // 0.5 rounds to the even 0
        {"2.5,4,2,4,", 8.0f, -1, "8.00"},                 // 1.5 rounds to the even 2: storey 3
        {"1,-4,2,-4,", 8.0f, 0, "8.00"},                  // negative widths: positive area
        {"1,1000,100,1000,", 100000.0f, 0, "100,000.00"},
        {"1,abc,2,4", 4.0f, 0, "4.00"},
        {"1,,,,,,,", 0.0f, 0, ""},
        {",,,,,,,", 0.0f, -1, ""},
        {"1,1e39,1,1", 0.5f, 0, "0.50"},                  // a width beyond the Single range reads as 0
        {"1,3e38,2,3e38", 0.0f, 0, ""},                    // overflows: no area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Mituke_Area(c.row), c.area);
        EXPECT_EQ(Mituke_Storey(c.row), c.storey);
        EXPECT_EQ(Mituke_Area_Text(c.row), c.shown);
    }
}

TEST(Mituke_Row, SumsOfADirectionComeFromItsCountedRowsOnly) {
    auto p = Make_Project();
    p->Mituke_N(0) = 3;
    p->Mituke_Row(0, 1) = "1,9.1,2.7,9.1,0,0,0.65,";
    p->Mituke_Row(0, 2) = "2,9.1,1.35,0,4.55,0,3.5,";
    p->Mituke_Row(0, 3) = "2,4,1,4,0,0,0,";
    p->Mituke_Row(0, 4) = "1,100,100,100,";  // above the count: stale
    p->Mituke_N(1) = 1;
    p->Mituke_Row(1, 1) = "1,2,2,2,";
    p->Mituke_Sum(1, 0) = 99.0f;

    Calc_Mituke_Sum(*p, 0);
    EXPECT_EQ(p->Mituke_Sum(0, 0), 24.57f);
    EXPECT_EQ(p->Mituke_Sum(0, 1), 6.14f + 4.0f);
    EXPECT_EQ(Mituke_1F(*p, 0), 6.14f + 4.0f + 24.57f);
    EXPECT_EQ(p->Mituke_Sum(1, 0), 99.0f);  // the other direction waits for its turn

    for (Integer n : {Integer(-4), Integer(0), Integer(300)}) {
        p->Mituke_N(1) = n;
        Calc_Mituke_Sum(*p, 1);
        EXPECT_EQ(p->Mituke_Sum(1, 0), n > 0 ? 4.0f : 0.0f) << n;
    }
}

namespace {

struct Transfer : ::testing::Test {
    test::Recording_Hooks hooks;
    std::unique_ptr<Project> p = test::New_Project(&hooks);
    void SetUp() override {
        p->Mituke_Sum(0, 0) = 24.57f;
        p->Mituke_Sum(0, 1) = 20.79f;
        p->Mituke_Sum(1, 0) = 30.0f;
        p->Mituke_Sum(1, 1) = 0.0f;
        hooks.log.clear();
    }
};

}  // namespace

TEST_F(Transfer, YesWritesBothStoreysOfTheDirectionAsPlainNumbers) {
    struct Case {
        int d;
        const char* question;
        const char* first;
        const char* second;
    };
    for (const Case& c : {Case{0, "Tarvelo 2|X方向の計算結果を転送しますか？", "45.36", "20.79"},
                          Case{1, "Tarvelo 2|Y方向の計算結果を転送しますか？", "30", "0"}}) {
        auto fresh = test::New_Project(&hooks);
        fresh->Mituke_Sum = p->Mituke_Sum;
        fresh->Floor_Count = 2;  // storey-2 rows count only in a two-storey building
        hooks.questions.clear();
        hooks.answers = {Answer::Yes};
        EXPECT_TRUE(Transfer_Mituke(*fresh, c.d));
        EXPECT_EQ(hooks.questions, std::vector<std::string>{c.question});
        EXPECT_EQ(fresh->Gaiyou.MitukeMenseki(c.d), c.first);
        EXPECT_EQ(fresh->Gaiyou.MitukeMenseki(c.d + 2), c.second);
        EXPECT_EQ(fresh->Gaiyou.MitukeMenseki(1 - c.d), "");  // the other direction is not touched
        EXPECT_EQ(fresh->Gaiyou.MitukeMenseki(3 - c.d), "");
        EXPECT_EQ(fresh->Koushin_Flag, 1);
    }
}

TEST_F(Transfer, NoWritesNothing) {
    hooks.answers = {Answer::No};
    EXPECT_FALSE(Transfer_Mituke(*p, 0));
    EXPECT_EQ(p->Gaiyou.MitukeMenseki(0), "");
    EXPECT_EQ(p->Koushin_Flag, 0);
    EXPECT_THROW(Transfer_Mituke(*p, 2), Index_Error);
}

TEST_F(Transfer, EachWriteRunsTheBoxRuleWithTheRealTimeCheck) {
    p->Ctl.Rt_Chk = true;
    hooks.answers = {Answer::Yes};
    Transfer_Mituke(*p, 0);
    EXPECT_EQ(hooks.only("text:"), (std::vector<std::string>{"text:MitukeMenseki(0)", "text:MitukeMenseki(2)"}));
    EXPECT_EQ(hooks.count("kabe"), 2);

    // The same totals again change no box, so nothing runs.
    hooks.log.clear();
    p->Koushin_Flag = 0;
    hooks.answers = {Answer::Yes};
    Transfer_Mituke(*p, 0);
    EXPECT_TRUE(hooks.log.empty());
    EXPECT_EQ(p->Koushin_Flag, 0);
}

TEST_F(Transfer, ASumIsWrittenAsTheProgramShowsASingle) {
    // 13.28 + 13.28 in Single lands a bit off 26.56; the box shows 26.56.
    auto fresh = test::New_Project(&hooks);
    fresh->Floor_Count = 2;
    fresh->Mituke_Sum(0, 1) = 13.28f + 13.28f + 0.0000019f;
    hooks.answers = {Answer::Yes};
    EXPECT_TRUE(Transfer_Mituke(*fresh, 0));
    EXPECT_EQ(fresh->Gaiyou.MitukeMenseki(2), "26.56");
}

// A row that would take a storey's sum beyond a Single adds nothing: the sum
// stays a number.
TEST(Mituke_Row, ARowThatOverflowsTheSumAddsNothing) {
    auto p = Make_Project();
    p->Mituke_N(0) = 3;
    p->Mituke_Row(0, 1) = "1,1E+38,3,1E+38,";
    p->Mituke_Row(0, 2) = "1,1E+38,3,1E+38,";
    p->Mituke_Row(0, 3) = "1,2,2,2,";
    Calc_Mituke_Sum(*p, 0);
    EXPECT_EQ(p->Mituke_Sum(0, 0), Mituke_Area(p->Mituke_Row(0, 1)) + 4.0f);
    EXPECT_TRUE(std::isfinite(p->Mituke_Sum(0, 0)));
}
