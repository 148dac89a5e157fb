#pragma once
// One project for every run of a fuzz target: made once, in the state the
// program starts in, with no window around it.

#include "model/init_data.h"
#include "model/project.h"
#include "ports/settings_store.h"

namespace tarvelo::fuzz {

inline Project& Reused_Project() {
    static auto p = [] {
        auto q = Make_Project();
        Set_Start_Controls(*q);
        Init_Data(*q, Memory_Settings{});
        return q;
    }();
    return *p;
}

}  // namespace tarvelo::fuzz
