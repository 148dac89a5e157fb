/*
 * Tests Timer1_Tick, which on each call asks a Desktop_Probe whether the main window is on the
 * current desktop and moves Win.Hide_State accordingly, hiding or showing the tool windows through
 * Following_Windows. Probe counts how often it is asked and Windows logs each hide or show. The
 * tests check the new state, the calls made and whether the probe was consulted at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/desktop_following.h"

using namespace tarvelo;

namespace {

struct Probe : Desktop_Probe {
    std::optional<bool> answer;
    int asked = 0;
    std::optional<bool> main_window_on_current_desktop() override {
        ++asked;
        return answer;
    }
};

struct Windows : Following_Windows {
    std::vector<std::string> log;
    void hide_tool_windows() override { log.push_back("hide"); }
    void show_tool_windows(bool backdrop) override { log.push_back(backdrop ? "show+backdrop" : "show"); }
};

}  // namespace

TEST(Desktop_Following, EachTickMovesHideStateByWhereTheMainWindowIs) {
    struct Case {
        const char* name;
        float win_ver;
        Integer hide_state;
        std::optional<bool> here;
        Integer back_palet;
        Integer hide_state_after;
        std::vector<std::string> done;
    };
    // Following needs Win_Ver of at least 6.2; below that the probe is never asked. From state 0 a
    // false or empty answer hides and moves to 1, and from 1 a true answer shows and returns to 0.
    // Repeated answers do nothing, and state 2 stays 2 whatever the answer. Back_Palet picks the
    // show variant.
    const Case cases[] = {
        {"following off: nothing, not even asked", 0.0f, 0, false, 0, 0, {}},
        {"just below the version", 6.19f, 0, false, 0, 0, {}},
        {"left the desktop", 6.2f, 0, false, 0, 1, {"hide"}},
        {"a failed question counts as left", 10.0f, 0, std::nullopt, 0, 1, {"hide"}},
        {"still away: hidden once only", 10.0f, 1, false, 0, 1, {}},
        {"still failing: hidden once only", 10.0f, 1, std::nullopt, 0, 1, {}},
        {"back", 10.0f, 1, true, 0, 0, {"show"}},
        {"back with the backdrop in use", 10.0f, 1, true, 1, 0, {"show+backdrop"}},
        {"here all along", 10.0f, 0, true, 1, 0, {}},
        {"minimised, leaving", 10.0f, 2, false, 0, 2, {}},
        {"minimised, coming back", 10.0f, 2, true, 0, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Make_Project();
        p->Win_Ver = c.win_ver;
        p->Win.Hide_State = c.hide_state;
        p->Win.Back_Palet = c.back_palet;
        Probe probe;
        probe.answer = c.here;
        Windows windows;
        Timer1_Tick(*p, probe, windows);
        EXPECT_EQ(p->Win.Hide_State, c.hide_state_after);
        EXPECT_EQ(windows.log, c.done);
        EXPECT_EQ(probe.asked, c.win_ver >= 6.2f ? 1 : 0);
    }
}

TEST(Desktop_Following, LeavingAndComingBackHidesOnceAndShowsOnce) {
    auto p = Make_Project();
    p->Win_Ver = 10.0f;
    Probe probe;
    Windows windows;
    // The sequence true, false, failed, false, true, true gives one hide at the first false and
    // one show at the first true after it, ending in state 0.
    for (std::optional<bool> here : {std::optional<bool>(true), std::optional<bool>(false), std::optional<bool>(),
                                     std::optional<bool>(false), std::optional<bool>(true), std::optional<bool>(true)}) {
        probe.answer = here;
        Timer1_Tick(*p, probe, windows);
    }
    EXPECT_EQ(windows.log, (std::vector<std::string>{"hide", "show"}));
    EXPECT_EQ(p->Win.Hide_State, 0);
}
