#pragma once
// The program's start: splash, main window, the project of the command line.

#include <QApplication>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/project.h"
#include "ports/settings_store.h"

namespace tarvelo {

class Main_Window;
class Splash_Window;
class Titled_Dialogs;
class Window_Hooks;
struct Program_Windows;

class Program {
public:
    // The dialogs are the program's: a box without a title of its own shows
    // the program's title.
    Program(Settings_Store& settings, Dialogs& dialogs);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // How long the splash stands at most.
    int splash_ms = 3000;
    // Reading and saving project files, handed to the main window.
    std::function<void(Project&, const std::string& path)> file_load;
    std::function<bool(Project&, int overwrite)> file_save;

    // The start: the splash (and the backdrop when in use) until it is
    // clicked or its time is up, the main window's load, the project named on
    // the command line (args as main received them), the main window shown.
    void Main(const std::vector<std::string>& args);

    Project& project() { return *project_; }
    Program_Windows& windows() { return *windows_; }
    Main_Window* main_window() { return main_.get(); }

private:
    Settings_Store& settings_;
    std::unique_ptr<Project> project_;
    std::unique_ptr<Program_Windows> windows_;
    std::unique_ptr<Titled_Dialogs> dialogs_;
    std::unique_ptr<Window_Hooks> hooks_;
    std::unique_ptr<Main_Window> main_;
};

// The program font, the settings in the user's config folder, the real
// message boxes; returns when the program ends.
int Run_Program(QApplication& app, int argc, char** argv);
// Said on the error output, and nothing else, when no display can be opened.
inline constexpr const char* No_Display_Text =
    "画面に接続できません。Tarvelo 2 はデスクトップのセッションの中で起動してください。";

// Builds the application and runs the program; the whole of main(). Without
// a display it says so in one line and ends with status 2.
int App_Main(int argc, char** argv);

}  // namespace tarvelo
