// The program's windows as a user meets them: on an X display of the test's
// own (Xvfb) under a real window manager (openbox), which frames each window
// and places it. The program is started and ended three times on it by
// wm_driver, which opens every window several times and writes where each
// came up. Each window must come up whole on the screen, its caption on the
// screen, at the place stored for it and at the size it asks for, the same
// each time.
//
// The test starts its own display (Xvfb picks a free number) and never
// touches another. Where Xvfb or openbox is missing or does not start, it
// skips and says which.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"
#include "x_windows.h"

namespace {

using namespace tarvelo::test;
using Clock = std::chrono::steady_clock;

// Waits up to the time for the child to end: its exit status, or -1 when it
// had to be killed.
int Ended(pid_t pid, std::chrono::seconds within) {
    if (const std::optional<int> status = Wait_For(pid, within)) return *status;
    ::kill(pid, SIGKILL);
    Wait_For(pid, std::chrono::seconds(5));
    return -1;
}

std::string Tail(const std::string& path) {
    std::string text = Temp_Dir::read(path);
    if (text.size() > 600) text = "…" + text.substr(text.size() - 600);
    return text;
}

// A display of our own with a window manager on it.
class Desktop {
public:
    Desktop(int width, int height) {
        const std::string xvfb = Installed("Xvfb"), openbox = Installed("openbox");
        if (xvfb.empty()) {
            failure_ = "Xvfb is not installed";
            return;
        }
        if (openbox.empty()) {
            failure_ = "openbox is not installed";
            return;
        }
        std::filesystem::create_directories(dir_.file("config"));
        std::filesystem::create_directories(dir_.file("runtime"));
        std::filesystem::permissions(dir_.file("runtime"), std::filesystem::perms::owner_all);
        // Xvfb takes the first free display and writes its number to fd 3.
        int fds[2];
        if (::pipe(fds) != 0) {
            failure_ = "no pipe for Xvfb";
            return;
        }
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        xvfb_ = Spawn({xvfb, "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"}, {},
                      dir_.file("xvfb.log"), fds[1]);
        ::close(fds[1]);
        std::string number;
        const auto until = Clock::now() + std::chrono::seconds(20);
        while (xvfb_ > 0 && Clock::now() < until && number.find('\n') == std::string::npos) {
            pollfd pfd{fds[0], POLLIN, 0};
            if (::poll(&pfd, 1, 100) <= 0) continue;
            char buf[32];
            const ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, static_cast<std::size_t>(n));
        }
        ::close(fds[0]);
        if (number.find('\n') == std::string::npos) {
            failure_ = "Xvfb did not start: " + Tail(dir_.file("xvfb.log"));
            return;
        }
        display_ = ":" + number.substr(0, number.find('\n'));
        wm_ = Spawn({openbox, "--sm-disable"}, Env(), dir_.file("openbox.log"));
        X_Display x(display_.c_str());
        for (const auto until_wm = Clock::now() + std::chrono::seconds(20); Clock::now() < until_wm;) {
            if (x.managed()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        failure_ = "openbox did not start on " + display_ + ": " + Tail(dir_.file("openbox.log"));
    }
    ~Desktop() {
        Stop(wm_);
        Stop(xvfb_);
    }

    const std::string& failure() const { return failure_; }
    // The environment of a program on this display, with a home of its own.
    std::vector<std::string> Env() const {
        return {"DISPLAY=" + display_,
                "HOME=" + dir_.file("home"),
                "XDG_CONFIG_HOME=" + dir_.file("config"),
                "XDG_RUNTIME_DIR=" + dir_.file("runtime"),
                "QT_QPA_PLATFORM=xcb",
                // No print system: the printer list holds the PDF printer alone.
                "CUPS_SERVER=" + dir_.file("no-print-system.sock")};
    }
    std::string file(const std::string& name) const { return dir_.file(name); }

private:
    Temp_Dir dir_;
    std::string display_;
    std::string failure_;
    pid_t xvfb_ = -1, wm_ = -1;
};

struct Opening {
    std::string name;
    bool mapped = true;
    X_Rect client, frame;
    bool framed = false;
    std::string stored[4];  // left, top, width, height: twips or "-"
    int share_w = 0, share_h = 0;
    std::string line;
};

X_Rect Read_Rect(std::istringstream& in, bool& ok) {
    std::string v[4];
    in >> v[0] >> v[1] >> v[2] >> v[3];
    if (v[0] == "-") {
        ok = false;
        return {};
    }
    return {std::stoi(v[0]), std::stoi(v[1]), std::stoi(v[2]), std::stoi(v[3])};
}

std::vector<Opening> Read_Openings(const std::string& path) {
    std::vector<Opening> r;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream s(line);
        Opening o;
        o.line = line;
        std::string word;
        bool client_ok = true;
        s >> o.name >> word;
        o.client = Read_Rect(s, client_ok);
        o.framed = true;
        s >> word;
        o.frame = Read_Rect(s, o.framed);
        s >> word >> o.stored[0] >> o.stored[1] >> o.stored[2] >> o.stored[3];
        std::string sw, sh;
        s >> word >> sw >> sh;
        if (sw != "-") o.share_w = std::stoi(sw), o.share_h = std::stoi(sh);
        o.mapped = line.find(" unmapped") == std::string::npos && client_ok;
        r.push_back(o);
    }
    return r;
}

int Pixels(const std::string& twips) { return static_cast<int>(std::lround(std::stod(twips) / 15)); }

struct Screen {
    int width, height;
};

class Under_A_Window_Manager : public ::testing::TestWithParam<Screen> {};

}  // namespace

TEST_P(Under_A_Window_Manager, EveryWindowComesUpWholeAtItsPlaceTheSameEachTime) {
    const Screen screen = GetParam();
    const char* driver_path = std::getenv("WM_DRIVER");
    const char* project = std::getenv("WM_PROJECT");
    ASSERT_TRUE(driver_path && project) << "WM_DRIVER and WM_PROJECT name the driver and the project it opens";
    Desktop desktop(screen.width, screen.height);
    if (!desktop.failure().empty()) GTEST_SKIP() << desktop.failure();

    // A place an earlier build stored creeping upwards: the main window's
    // caption would lie above the screen there.
    std::filesystem::create_directories(desktop.file("config"));
    Temp_Dir::write(desktop.file("config/木構造計算システムTarvelo.ini"), "[Settings]\nMainLeft=1005\nMainTop=105\n");

    const std::string out = desktop.file("openings.txt");
    constexpr int Starts = 3;
    for (int start = 1; start <= Starts; ++start) {
        const pid_t driver = Spawn({driver_path, out, project}, desktop.Env(), desktop.file("driver.log"));
        ASSERT_GT(driver, 0);
        ASSERT_EQ(Ended(driver, std::chrono::seconds(180)), 0)
            << "start " << start << " did not end as it should: " << Tail(desktop.file("driver.log"));
    }

    const std::vector<Opening> openings = Read_Openings(out);
    std::map<std::string, std::vector<const Opening*>> by_window;
    for (const Opening& o : openings) by_window[o.name].push_back(&o);
    // Each window was opened at least once a start, the preview of each
    // paper group and the brace-check window several times.
    for (const char* name : {"main", "edit_screen", "edit_jiku", "form1", "edit_moju", "copy_data", "s_disp",
                             "form3", "form4", "print_menu", "preview_0_A4", "preview_1_A4", "preview_2_A4", "preview_3_A4",
                             "preview_4_A4", "preview_0_Legal", "preview_1_Legal", "preview_2_Legal", "preview_3_Legal",
                             "preview_4_Legal"})
        EXPECT_GE(by_window[name].size(), static_cast<std::size_t>(Starts)) << name;

    for (const auto& [name, list] : by_window) {
        const Opening& first = *list.front();
        for (const Opening* o : list) {
            // What is wrong with this opening, if anything.
            std::vector<std::string> wrong;
            auto expect = [&wrong](bool ok, const char* what) {
                if (!ok) wrong.push_back(what);
            };
            expect(o->mapped && o->framed, "not framed");
            expect(o->frame.x >= 0 && o->frame.y >= 0 && o->frame.right() <= screen.width &&
                       o->frame.bottom() <= screen.height,
                   "not whole on the screen");
            expect(o->client.y > o->frame.y, "no caption above the client area");
            expect(o->client == first.client && o->frame == first.frame, "not where or as large as at first");
            // At its stored place: the client area's, or the frame's at the
            // top of the screen; unless the window would not lie whole on the
            // screen there.
            if (o->stored[0] != "-" && o->stored[1] != "-") {
                const int left = Pixels(o->stored[0]), top = Pixels(o->stored[1]);
                X_Rect there = o->frame;
                there.x = top == 0 ? left : left - (o->client.x - o->frame.x);
                there.y = top == 0 ? 0 : top - (o->client.y - o->frame.y);
                const bool whole = there.x >= 0 && there.y >= 0 && there.right() <= screen.width &&
                                   there.bottom() <= screen.height;
                expect(!whole || (o->frame.x == there.x && o->frame.y == there.y), "not at its stored place");
            }
            // At the size it asks for.
            expect(o->stored[2] == "-" || o->client.w == Pixels(o->stored[2]), "not of its stored width");
            expect(o->stored[3] == "-" || o->client.h == Pixels(o->stored[3]), "not of its stored height");
            expect(o->share_w == 0 || (o->frame.w == o->share_w && o->frame.h == o->share_h),
                   "its frame is not its share of the screen");
            std::string said;
            for (const std::string& w : wrong) said += (said.empty() ? "" : ", ") + w;
            EXPECT_TRUE(wrong.empty()) << said << ":\n  " << o->line << "\n  first: " << first.line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Under_A_Window_Manager,
                         ::testing::Values(Screen{1280, 1024}, Screen{1920, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& p) {
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });
