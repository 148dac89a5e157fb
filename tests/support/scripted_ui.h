#pragma once
// Recording hooks that also answer file dialogs: each dialog takes the next
// queued path (a cancel when none is left), and the wall-list tab is counted.

#include <deque>
#include <string>
#include <vector>

#include "support/recording_hooks.h"

namespace tarvelo::test {

class Scripted_Ui : public Recording_Hooks {
public:
    std::deque<std::string> paths;
    std::vector<File_Dialog_Request> dialogs;
    int wall_tab_shown = 0;

    std::string choose_file(const File_Dialog_Request& request) override {
        dialogs.push_back(request);
        if (paths.empty()) return {};
        std::string p = paths.front();
        paths.pop_front();
        return p;
    }
    void show_wall_list_tab() override { ++wall_tab_shown; }
};

}  // namespace tarvelo::test
