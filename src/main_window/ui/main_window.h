#pragma once
// The main window: the overview inputs on the tabs, the storey weights below
// them; it carries the tool windows with it and ends the program.

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "model/project.h"
#include "ports/settings_store.h"

class QTabWidget;

namespace tarvelo {
class Desktop_Following;
class Display_Options;
class Main_Menus;

class Overview_Inputs;
class List_Tab;
class Module_Tab;
struct Program_Windows;

class Main_Window : public QMainWindow {
public:
    Main_Window(Project& p, Settings_Store& s, Program_Windows& windows);
    ~Main_Window() override;

    // The window's load: preferences, the new-project defaults, the tool
    // windows. The project is left unmodified.
    void Form_Load();
    // Opens a project without a question (the quote characters removed).
    void File_Load(const std::string& path);

    // Reading and saving a project file; until they are given, loading does
    // nothing and saving reports that nothing was saved.
    std::function<void(Project&, const std::string& path)> file_load;
    std::function<bool(Project&, int overwrite)> file_save;
    // Ends the program once the exit has run.
    std::function<void()> end_program;

    Overview_Inputs& Overview() { return *overview_; }
    Module_Tab& Module() { return *module_tab_; }
    List_Tab& Wall_List() { return *wall_tab_; }
    List_Tab& Floor_List() { return *floor_tab_; }
    QTabWidget* SSTab1() const { return tabs_; }
    QTimer& Timer1() { return timer1_; }
    bool Chk_Size_Enabled() const { return chk_size_enabled_; }
    // The buttons and display options below the tabs, the menus and toolbar,
    // the following of the virtual desktops.
    Display_Options& Options() { return *options_; }
    Main_Menus& Menus() { return *menus_; }
    Desktop_Following& Following() { return *following_; }

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // The size of the design, or as much more as the controls need.
    void Fit_To_Design();
    bool shown_once_ = false;
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Resize();
    void Timer1_Timer();

    Project& p_;
    Settings_Store& s_;
    Program_Windows& windows_;
    Overview_Inputs* overview_;
    Module_Tab* module_tab_;
    List_Tab* wall_tab_;
    List_Tab* floor_tab_;
    QTabWidget* tabs_;
    QTimer timer1_;
    bool chk_size_enabled_ = true;
    Display_Options* options_ = nullptr;
    Main_Menus* menus_ = nullptr;
    std::unique_ptr<Desktop_Following> following_;
};

}  // namespace tarvelo
