#pragma once
// The main window's menu bar and toolbar: the project commands, undo and
// redo, the view options, the start-up preferences, help and About. Menu
// items and toolbar keys run the same commands.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "drawings/cad/cad_buffer.h"
#include "main_window/main_commands.h"
#include "model/project.h"
#include "ports/settings_store.h"

class QAction;
class QMenu;
class QToolBar;

namespace tarvelo {

class Main_Window;
struct Program_Windows;

class Main_Menus : public QObject {
public:
    // Builds the menus and the toolbar on the main window.
    Main_Menus(Project& p, Settings_Store& s, Program_Windows& windows, Main_Window& main);
    ~Main_Menus() override;

    // A menu item by its control name: "mnuFileNew", "mnuFileOpen", "palet_0",
    // "palet_1", "size_on_0", "size_on_1", "mnuFileSave", "mnuFileSaveAs",
    // "Jw_Fuse", "Jw_Jiku", "mnuFilePrint", "mnuFileExit", "mnuEditRedo",
    // "mnuEditUndo", "mnuViewToolbar", "mnuTaskView", "mnuHelpContents",
    // "mnuHelpAbout". Index_Error for any other name.
    QAction* Item(const QString& name) const;
    QToolBar* tbToolBar() const { return toolbar_; }
    // The toolbar button with a key ("新規作成", "開く", ...); nullptr when none.
    QAction* Toolbar_Button(const QString& key) const;

    // Runs a command of the file and edit menus.
    void Run(Main_Command command);
    // A toolbar button was pressed: the command of its key; other keys do nothing.
    void Toolbar_Click(const QString& key);
    // The task-view item follows whether following is on.
    void Show_Ticks();

    // The drawing buffer of the Jw_cad exports.
    Cad_Buffer& Cad() { return *cad_; }

    // Where the help file is looked for (the program's folder) and how a
    // document is opened; tests replace both.
    QString help_folder;
    std::function<bool(const QString& path)> open_document;

    void mnuHelpContents_Click();

private:
    QAction* Add(QMenu* menu, const QString& name, const QString& caption);
    void Build_Menus();
    void Build_Toolbar();
    void Print();
    void Palet_Click(int index);
    void Size_On_Click(int index);
    void About();

    Project& p_;
    Settings_Store& s_;
    Program_Windows& windows_;
    Main_Window& main_;
    QToolBar* toolbar_ = nullptr;
    std::unique_ptr<Cad_Buffer> cad_;
};

}  // namespace tarvelo
