#include <gtest/gtest.h>

#include "files/project_file_write.h"
#include "base/text.h"
#include "support/new_project.h"

using namespace tarvelo;
using tarvelo::test::New_Project;

namespace {

std::string Repeat(const std::string& item, int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += (k ? "," : "") + item;
    return s;
}

std::string D2(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// The file of a new project, line by line, as laid out by hand.
std::vector<std::string> New_Project_File() {
    std::vector<std::string> f = {"Ver. = 2.24", "事務所名=設計事務所", "設計者名=", "物件名=邸新築工事",
                                  "階数1=True", "階数2=False", "ﾓｼﾞｭｰﾙ数X=20", "ﾓｼﾞｭｰﾙ数Y=15",
                                  "床面積1=", "床面積2=", "地震係数1=", "地震係数2=",
                                  "見付面積1-X=", "見付面積1-Y=", "見付面積2-X=", "見付面積2-Y=", "風圧係数=50"};
    for (std::string key : {"地震係数", "床面積", "物置面積"})
        for (std::string z : {"Z1-X1", "Z1-X2", "Z1-Y1", "Z1-Y2", "Z2-X1", "Z2-X2", "Z2-Y1", "Z2-Y2"})
            f.push_back(key + z + "=");
    f.push_back("ﾓｼﾞｭｰﾙX通り=" + Repeat("910", 50));
    f.push_back("ﾓｼﾞｭｰﾙY通り=" + Repeat("910", 50));
    const char* walls[] = {"S-15x90,1,1.0", "W-15x90,11,2.0", "S-30x90,2,1.5", "W-30x90,12,3.0", "S-45x90,3,2.0",
                           "W-45x90,13,4.0", "S-90x90,4,3.0", "W-90x90,14,5.0", "構造合板,20,2.5", "---END---,,"};
    for (int k = 1; k <= 10; ++k) f.push_back("軸組リストNo." + std::to_string(k) + "=" + walls[k - 1]);
    f.push_back("柱セット");
    for (int n = 2; n >= 1; --n)
        for (int j = 50; j >= 0; --j) f.push_back("<" + std::to_string(n) + "F-" + D2(j) + ">=" + Repeat("0", 51));
    f.push_back("軸組セット");
    for (int n = 2; n >= 1; --n) {
        for (int j = 0; j <= 50; ++j) f.push_back("<" + std::to_string(n) + "F-X" + D2(j) + ">=" + Repeat("00", 51));
        for (int i = 0; i <= 50; ++i) f.push_back("<" + std::to_string(n) + "F-Y" + D2(i) + ">=" + Repeat("00", 51));
    }
    for (std::string l : {"外区2F-Max=0", "<2F>=", "外区1F-Max=0", "<1F>=", "背景設定", "", "Off_X(1F) = 0",
                          "Off_Y(1F) = 0", "", "Off_X(2F) = 0", "Off_Y(2F) = 0"})
        f.push_back(l);
    const char* floors[] = {"最上階(軽い屋根),11,", "最上階(重い屋根),15,", "上階に部屋有,18,", "小屋裏収納等,11,1.5",
                            "吹抜(上階有),0,", ",,", ",,", ",,", ",,", "---END---,,"};
    for (int k = 1; k <= 10; ++k) f.push_back("床リストNo." + std::to_string(k) + "=" + floors[k - 1]);
    for (std::string l : {"部屋設定", "2階 部屋数 = 0", "1階 部屋数 = 0", "階重み付け", "18", "11", " 1 ",
                          "見付面積算定", " .65 ", " 2.85 ", " 0 ", " 0 "})
        f.push_back(l);
    return f;
}

}  // namespace

TEST(Project_File_Write, NewProjectGivesTheExactBytes) {
    auto p = New_Project();
    auto expected = New_Project_File();
    ASSERT_EQ(expected.size(), 394u);
    EXPECT_EQ(Project_File_Lines(*p), expected);

    std::string bytes = Project_File_Bytes(*p);
    std::string want;
    for (const auto& l : expected) want += To_Cp932(l) + "\r\n";
    EXPECT_EQ(bytes, want);
    // Half-width katakana are single bytes; the file has no byte-order mark.
    EXPECT_NE(bytes.find("\xD3\xBC\xDE\xAD\xB0\xD9\x90\x94X=20\r\n"), std::string::npos);
    EXPECT_EQ(bytes.substr(0, 13), "Ver. = 2.24\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 7), "\r\n 0 \r\n");
}

TEST(Project_File_Write, BuildingLinesAsLaidOut) {
    auto p = New_Project();
    auto expected = New_Project_File();
    // Line numbers of the layout, from 1.
    auto at = [&](int line) -> std::string& { return expected.at(static_cast<std::size_t>(line - 1)); };

    // Two storeys, a wall of row 3 with its foot at the far end, an opening
    // and a general wall on 1F's X line 3; a through column at (4, 5); 2F Y
    // line 7 with a row-1 wall over span 2.
    p->Ctl.KAI_Opt = 1;
    at(5) = "階数1=False";
    at(6) = "階数2=True";
    p->Kabe(0, 0, 2, 3) = 13;
    p->Kabe(0, 0, 3, 3) = Kabe_Opening;
    p->Kabe(0, 0, 50, 3) = Kabe_General;
    at(158 + 102 + 3) = "<1F-X03>=00,00,13,-30," + Repeat("00", 46) + ",-40";
    p->Kabe(1, 1, 7, 2) = 1;
    at(158 + 51 + 7) = "<2F-Y07>=00,00,01," + Repeat("00", 48);
    p->Hashira(0, 4, 5) = Hashira_Toosi;
    p->Hashira(1, 4, 5) = Hashira_Toosi;
    // Columns run j = 50 down to 0: Y line 5 is the 46th line of a storey.
    at(55 + 45) = "<2F-05>=0,0,0,0,2," + Repeat("0", 46);
    at(55 + 51 + 45) = "<1F-05>=0,0,0,0,2," + Repeat("0", 46);
    // The rectangle on lines 0 and 20 in X and 0 and 15 in Y.
    const int zx[] = {0, 20, 20, 0}, zy[] = {0, 0, 15, 15};
    p->Gaiku_N(0) = 4;
    for (int v = 0; v < 4; ++v) p->Gaiku_X(0, v) = zx[v], p->Gaiku_Y(0, v) = zy[v];
    at(364) = "外区1F-Max=4";
    at(365) = "<1F>=(00,00),(20,00),(20,15),(00,15)";
    p->Haikei(1).Haikei_File = "/plans/2f.dxf";
    p->Haikei(1).Haikei_Off_X = -12.5f;
    at(370) = "/plans/2f.dxf";
    at(371) = "Off_X(2F) = -12.5";
    // Rooms: two on 1F, one on 2F (a name with a comma keeps its line's items).
    p->Room_Count(0) = 2;
    p->Room_Name(0, 0) = "居間";
    p->Room_Type(0, 0) = 3, p->Room_X1(0, 0) = 5, p->Room_Y1(0, 0) = 4, p->Room_X2(0, 0) = 0, p->Room_Y2(0, 0) = 0;
    p->Room_Name(0, 1) = "和室,客間";
    p->Room_Type(0, 1) = 1, p->Room_X1(0, 1) = 10, p->Room_Y1(0, 1) = 8, p->Room_X2(0, 1) = 6, p->Room_Y2(0, 1) = 4;
    p->Room_Count(1) = 1;
    p->Room_Name(1, 0) = "寝室";
    p->Room_Type(1, 0) = 2, p->Room_X1(1, 0) = 4, p->Room_Y1(1, 0) = 4, p->Room_X2(1, 0) = 1, p->Room_Y2(1, 0) = 1;
    // Wind rows: two in X, one in Y; storey weights and levels.
    p->Mituke_N(0) = 2;
    p->Mituke_Row(0, 1) = "1,9.1,2.5,9.1,0,0,0.65,22.75";
    p->Mituke_Row(0, 2) = "2,7.28,1.4,3.64,1.82,0,3.5,7.644";
    p->Mituke_N(1) = 1;
    p->Mituke_Row(1, 1) = "1,13.65,3.2,13.65,0,0,0.65,43.68";
    p->Floor_Height(0) = 0.5f;
    p->Ctl.D_Chk(3) = false;

    std::vector<std::string> tail = {"部屋設定", "2階 部屋数 = 1", "寝室,2,4,4,1,1", "1階 部屋数 = 2", "居間,3,5,4,0,0",
                                     "和室，客間,1,10,8,6,4", "階重み付け", "18", "11", " 0 ", "見付面積算定",
                                     " .5 ", " 2.85 ", " 2 ", " 1 ", "1,9.1,2.5,9.1,0,0,0.65,22.75",
                                     "2,7.28,1.4,3.64,1.82,0,3.5,7.644", "1,13.65,3.2,13.65,0,0,0.65,43.68"};
    expected.resize(382);
    expected.insert(expected.end(), tail.begin(), tail.end());
    ASSERT_EQ(expected.size(), 394u + 3u + 3u);
    EXPECT_EQ(Project_File_Lines(*p), expected);
}

TEST(Project_File_Write, ListCellsKeepTheModelValues) {
    auto p = New_Project();
    // Cells that show cut values, as after a load: the value is written.
    p->Yuka_Type_Weight(6) = 16.5f;
    p->Lists.Grid_F(6, 2) = "16";
    p->Yuka_Type_Name(6) = p->Lists.Grid_F(6, 1) = "納戸,物入";
    p->Yuka_Type_Height(4) = 1.5f;
    p->Lists.Grid_F(4, 3) = "1.500";
    p->Kabe_Bairitu(3) = 2.25f;
    p->Lists.Grid_J(3, 3) = "2.2";
    p->Jiku_Type(5) = 31;
    p->Lists.Grid_J(5, 2) = "";
    p->Moju_X(50) = 455.5f;
    p->Lists.Grid1(50, 1) = "455";
    auto lines = Project_File_Lines(*p);
    EXPECT_EQ(lines[41], "ﾓｼﾞｭｰﾙX通り=" + Repeat("910", 49) + ",455.5");
    EXPECT_EQ(lines[45], "軸組リストNo.3=S-30x90,2,2.25");
    EXPECT_EQ(lines[47], "軸組リストNo.5=S-45x90,31,2.0");
    EXPECT_EQ(lines[375], "床リストNo.4=小屋裏収納等,11,1.500");
    EXPECT_EQ(lines[377], "床リストNo.6=納戸，物入,16.5,");
}
