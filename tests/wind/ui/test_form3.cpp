#include <gtest/gtest.h>

#include <QAction>
#include <QTableWidget>

#include "ports/settings_store.h"
#include "platform/window_geometry.h"
#include "support/new_project.h"
#include "support/recording_hooks.h"
#include "wind/ui/form3.h"

using namespace tarvelo;

namespace {

struct Wind_Window : ::testing::Test {
    test::Recording_Hooks hooks;
    std::unique_ptr<Project> p = test::New_Project(&hooks);
    Memory_Settings settings;
    void SetUp() override {
        p->Floor_Count = 2;  // storey-2 rows count only in a two-storey building
        p->Mituke_N(0) = 3;
        p->Mituke_Row(0, 1) = "1,9.1,2.7,9.1,0,0,0.65,24.57";
        p->Mituke_Row(0, 2) = ",4,1,4,0,0,0,";  // no storey
        p->Mituke_Row(0, 3) = "2,100,20,100,0,0,3.5";
        p->Mituke_Row(0, 4) = "1,5,5,5,,,,";  // above the count
        p->Mituke_N(1) = 1;
        p->Mituke_Row(1, 1) = "2,7.28,1.35,0,3.64";
        p->Mituke_Dir = 1;
    }
    static QStringList Row(const Form3& f, int r) {
        QStringList cells;
        for (int c = 0; c < 8; ++c) cells << f.Grid1()->item(r - 1, c)->text();
        return cells;
    }
};

QStringList Cells(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) out << QString::fromUtf8(t);
    return out;
}

}  // namespace

TEST_F(Wind_Window, OpensOnTheXDirectionWithItsRowsAreasAndTotals) {
    Form3 f(*p, settings);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("見付面積の算定"));
    EXPECT_EQ(p->Mituke_Dir, 0);
    EXPECT_EQ(f.Grid1()->rowCount(), 50);
    EXPECT_EQ(Row(f, 1), Cells({"1", "9.1", "2.7", "9.1", "0", "0", "0.65", "24.57"}));
    EXPECT_EQ(Row(f, 2), Cells({"", "4", "1", "4", "0", "0", "0", "----"}));
    EXPECT_EQ(Row(f, 3), Cells({"2", "100", "20", "100", "0", "0", "3.5", "2,000.00"}));
    EXPECT_EQ(Row(f, 4), Cells({"", "", "", "", "", "", "", ""}));
    EXPECT_EQ(f.Panel(1), QStringLiteral("X方向"));
    EXPECT_EQ(f.Panel(2), QStringLiteral("見付面積(1階)= 2,024.57 ㎡"));
    EXPECT_EQ(f.Panel(3), QStringLiteral("見付面積(2階)= 2,000.00 ㎡"));

    f.Chenge_XY(1)->trigger();
    EXPECT_EQ(p->Mituke_Dir, 1);
    // A row shorter than eight fields leaves its other cells empty.
    EXPECT_EQ(Row(f, 1), Cells({"2", "7.28", "1.35", "0", "3.64", "", "", "4.91"}));
    EXPECT_EQ(Row(f, 3), Cells({"", "", "", "", "", "", "", ""}));
    EXPECT_EQ(f.Panel(1), QStringLiteral("Y方向"));
    EXPECT_EQ(f.Panel(2), QStringLiteral("見付面積(1階)= 4.91 ㎡"));
    EXPECT_EQ(f.Panel(3), QStringLiteral("見付面積(2階)= 4.91 ㎡"));
    // Nothing of the project changed by looking.
    EXPECT_EQ(p->Koushin_Flag, 0);
    EXPECT_EQ(p->Mituke_N(0), 3);
}

TEST_F(Wind_Window, KeepsItsPlaceUnderTheProgramTitle) {
    {
        Form3 f(*p, settings);
        EXPECT_EQ(f.pos(), QPoint(To_Pixels(1000), To_Pixels(1000)));  // nothing stored: 1000 twips
        f.show();
        f.move(150, 90);
        f.close();
    }
    EXPECT_EQ(settings.get(Settings_Title_App, Settings_Title_Section, "Mituke_Left", ""), "2250");
    EXPECT_EQ(settings.get(Settings_Title_App, Settings_Title_Section, "Mituke_Top", ""), "1350");
    Form3 again(*p, settings);
    EXPECT_EQ(again.pos(), QPoint(150, 90));
}
