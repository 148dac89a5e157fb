#pragma once
// The sample house with a background drawing on its first storey: 60 lines
// and 20 arcs over the house, in every line style, some of the arcs whole
// circles and some flattened.

#include <memory>

#include "examples/sample_house.h"

namespace tarvelo::test {

inline std::unique_ptr<Project> Sample_House_With_Background() {
    auto p = Build_Sample_House();
    Haikeizu& h = p->Haikei(0);
    h.Haikei_File = "site.dxf";
    h.Haikei_Line_Count = 60;
    for (int i = 0; i < 60; ++i) {
        h.Haikei_Line_Style(i) = static_cast<Byte>(i % 5);
        h.Haikei_Line_X1(i) = 300.0f + 190.0f * static_cast<float>(i);
        h.Haikei_Line_Y1(i) = 100.0f + 37.0f * static_cast<float>(i % 13);
        h.Haikei_Line_X2(i) = h.Haikei_Line_X1(i) + 900.0f;
        h.Haikei_Line_Y2(i) = 9000.0f - 120.0f * static_cast<float>(i);
    }
    h.Haikei_Arc_Count = 20;
    for (int i = 0; i < 20; ++i) {
        h.Haikei_Arc_Style(i) = static_cast<Byte>(i % 5);
        h.Haikei_Arc_X(i) = 1000.0f + 550.0f * static_cast<float>(i);
        h.Haikei_Arc_Y(i) = 1500.0f + 300.0f * static_cast<float>(i % 7);
        h.Haikei_Arc_R(i) = 200.0f + 60.0f * static_cast<float>(i);
        h.Haikei_Arc_Start(i) = i % 2 ? 0.0f : 0.3f;
        h.Haikei_Arc_End(i) = i % 2 ? 0.0f : 2.5f;
        h.Haikei_Arc_Aspect(i) = i % 3 ? 1.0f : 0.6f;
    }
    return p;
}

}  // namespace tarvelo::test
