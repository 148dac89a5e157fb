/*
 * Builds the text of a hand-made project file for the reader's tests, one string per line, then
 * turns those lines into file bytes. Fixture_Layout chooses the version text, how many grid lines
 * are written (N) and whether the optional office, background and trailing blocks appear, so a
 * test can drop parts a given version lacks. Fixture_Lines produces the lines, and its result is
 * what Fixture_Bytes takes to make the encoded file.
 */
#include "project_fixture.h"

#include <cstdio>

#include "base/text.h"

namespace tarvelo::test {

namespace {

// Pads the magnitude to two digits and puts the sign in front of the padding: 3 gives "03", -3
// gives "-03", and 123 stays "123" because the width is only a minimum.
std::string D2(int v) {
    char b[16];
    std::snprintf(b, sizeof b, v < 0 ? "-%02d" : "%02d", v < 0 ? -v : v);
    return b;
}

// Joins item(0)..item(n-1) with commas and no trailing comma; n of 3 gives "a,b,c", and n of 0 or
// less gives an empty string.
template <typename F>
std::string Items(int n, F item) {
    std::string s;
    for (int k = 0; k < n; ++k) s += (k ? "," : "") + item(k);
    return s;
}

}  // namespace

std::vector<std::string> Fixture_Lines(const Fixture_Layout& f) {
    const int N = f.N;
    std::vector<std::string> l = {"Ver. = " + f.ver};
    if (f.office) {
        l.push_back("事務所名=木村設計");
        l.push_back("設計者名=木村 一郎");
    }
    l.push_back("物件名=山田邸");
    l.push_back("階数1=False");
    l.push_back("階数2=True");
    for (std::string box : {"ﾓｼﾞｭｰﾙ数X=22", "ﾓｼﾞｭｰﾙ数Y=16", "床面積1=80.5", "床面積2=60", "地震係数1=29",
                            "地震係数2=15", "見付面積1-X=30", "見付面積1-Y=40", "見付面積2-X=20", "見付面積2-Y=25",
                            "風圧係数=60"})
        l.push_back(box);
    // Each key gets eight lines: z/4+1 picks storey 1 or 2, "XXYY"[z%4] the direction and z%2+1
    // the number, so z from 0 to 4 gives Z1-X1, Z1-X2, Z1-Y1, Z1-Y2, Z2-X1.
    for (std::string key : {"地震係数", "床面積", "物置面積"})
        for (int z = 0; z < 8; ++z) l.push_back(key + "Z" + std::to_string(z / 4 + 1) + "-" + "XXYY"[z % 4] +
                                                std::to_string(z % 2 + 1) + "=" + (key == "地震係数" ? "29" : "1.5"));
    // X module 3 is 455; module 45 (only in files with 50 lines) 1820.
    l.push_back("ﾓｼﾞｭｰﾙX通り=" + Items(N, [](int k) { return std::string(k == 2 ? "455" : k == 44 ? "1820" : "910"); }));
    l.push_back("ﾓｼﾞｭｰﾙY通り=" + Items(N, [](int) { return std::string("910"); }));
    const char* walls[] = {"S-15x90,1,1.0", "W-15x90,11,2.0", "S-30x90,2,1.5", "W-30x90,12,3.0", "面材+W,31,3.7",
                           "W-45x90,13,4.0", "S-90x90,4,3.0", "W-90x90,14,5.0", "構造合板,20,2.5", "---END---,,"};
    for (int k = 1; k <= 10; ++k) l.push_back("軸組リストNo." + std::to_string(k) + "=" + walls[k - 1]);
    // Columns: an ordinary one at (3, 4) on 1F, a through column at (2, 2),
    // and one at (45, 45) on 1F where the file has that line.
    l.push_back("柱セット");
    // Column rows run 2F first and from row N down to 0, each with N+1 cells for grid indices
    // 0..N; cell values are bare digits, unlike the two-digit wall codes.
    for (int fl = 1; fl >= 0; --fl)
        for (int j = N; j >= 0; --j)
            l.push_back("<" + std::to_string(fl + 1) + "F-" + D2(j) + ">=" + Items(N + 1, [&](int i) {
                            if (i == 2 && j == 2) return std::string("2");
                            if (fl == 0 && ((i == 3 && j == 4) || (i == 45 && j == 45))) return std::string("1");
                            return std::string("0");
                        }));
    // Walls: 1F X line 3 has a row-3 wall over span 2, foot at the far end;
    // 2F Y line 45 a row-1 wall over span 3.
    l.push_back("軸組セット");
    for (int fl = 1; fl >= 0; --fl) {
        for (int j = 0; j <= N; ++j)
            l.push_back("<" + std::to_string(fl + 1) + "F-X" + D2(j) + ">=" +
                        Items(N + 1, [&](int i) { return D2(fl == 0 && i == 2 && j == 3 ? 13 : 0); }));
        for (int i = 0; i <= N; ++i)
            l.push_back("<" + std::to_string(fl + 1) + "F-Y" + D2(i) + ">=" +
                        Items(N + 1, [&](int j) { return D2(fl == 1 && i == 45 && j == 3 ? 1 : 0); }));
    }
    l.push_back("外区2F-Max=0");
    l.push_back("<2F>=");
    l.push_back("外区1F-Max=4");
    l.push_back("<1F>=(00,00),(20,00),(20,15),(00,15)");
    if (f.background) {
        for (std::string s : {"背景設定", "C:\\図面\\1f.dxf", "Off_X(1F) = 100", "Off_Y(1F) = -50", "",
                              "Off_X(2F) = 0", "Off_Y(2F) = 0"})
            l.push_back(s);
    }
    if (f.rest) {
        const char* floors[] = {"最上階(軽い屋根),11,", "物置,16.5,", "上階に部屋有,18,", "小屋裏収納等,11,1.5",
                                "吹抜(上階有),0,", ",,", ",,", ",,", ",,", "---END---,,"};
        for (int k = 1; k <= 10; ++k) l.push_back("床リストNo." + std::to_string(k) + "=" + floors[k - 1]);
        for (std::string s : {"部屋設定", "2階 部屋数 = 0", "1階 部屋数 = 1", "居間,3,5,4,0,0", "階重み付け", "20", "12",
                              " 0 ", "見付面積算定", " .7 ", " 2.9 ", " 1 ", " 0 ", "1,9.1,2.5,9.1,0,0,0.65,22.75"})
            l.push_back(s);
    }
    return l;
}

// Every line, the last included, ends in CR LF before the whole text goes through To_Cp932 in one
// call.
std::string Fixture_Bytes(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& s : lines) text += s + "\r\n";
    return To_Cp932(text);
}

}  // namespace tarvelo::test
