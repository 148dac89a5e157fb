#pragma once
// A project in the state the program starts in: the main window's designed
// controls, then the defaults of a new project, not marked modified.

#include <memory>

#include "model/init_data.h"
#include "model/project.h"
#include "ports/settings_store.h"
#include "support/recording_hooks.h"

namespace tarvelo::test {

// ui, when given, serves all three doors of the core.
template <typename Ui = Recording_Hooks>
std::unique_ptr<Project> New_Project(Ui* ui = nullptr) {
    auto p = Make_Project();
    if (ui) Attach_Ui(*p, *ui);
    Set_Start_Controls(*p);
    Memory_Settings settings;
    Init_Data(*p, settings);
    p->Koushin_Flag = 0;
    return p;
}

}  // namespace tarvelo::test
