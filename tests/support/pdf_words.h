#pragma once
// The words of a PDF as pdftotext -bbox finds them, with their boxes in mm
// from the top left of their page (empty without poppler-utils).

#include <regex>
#include <string>
#include <vector>

#include "support/command_output.h"

namespace tarvelo::test {

struct Pdf_Word {
    int page = 0;  // from 1
    double left = 0, top = 0, right = 0, bottom = 0;
    std::string text;
};

// The words; `pages`, when given, receives the number of pages.
inline std::vector<Pdf_Word> Pdf_Words(const std::string& pdf, int* pages = nullptr) {
    const std::string html = Command_Output("pdftotext -bbox '" + pdf + "' -");
    const std::regex any_re(
        R"re(<page width|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    constexpr double mm = 25.4 / 72;
    std::vector<Pdf_Word> words;
    int page = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), any_re); it != std::sregex_iterator(); ++it) {
        const std::smatch& k = *it;
        if (!k[1].matched) {
            ++page;
            continue;
        }
        words.push_back({page, std::stod(k[1]) * mm, std::stod(k[2]) * mm, std::stod(k[3]) * mm,
                         std::stod(k[4]) * mm, k[5]});
    }
    if (pages) *pages = page;
    return words;
}

}  // namespace tarvelo::test
