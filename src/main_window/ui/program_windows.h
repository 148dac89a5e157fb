#pragma once
// The windows around the main window, each loaded when first referred to.

#include "checks/ui/print_menu.h"
#include "checks/ui/print_pv.h"
#include "checks/ui/s_disp.h"
#include "editors/ui/copy_data.h"
#include "editors/ui/edit_jiku.h"
#include "editors/ui/edit_moju.h"
#include "editors/ui/edit_screen.h"
#include "editors/ui/form1.h"
#include "main_window/ui/backdrop_window.h"
#include "platform/qt_printer.h"
#include "platform/window_slot.h"

namespace tarvelo {

struct Program_Windows {
    Program_Windows(Project& p, Settings_Store& s);
    ~Program_Windows();

    // The printers; declared first, as the print dialog uses it.
    Qt_Printer printer;

    Window_Slot<Backdrop_Window> form2;
    Window_Slot<Copy_Data> copy_data;
    Window_Slot<Edit_Moju> edit_moju;
    Window_Slot<Edit_Jiku> edit_jiku;
    Window_Slot<Edit_Screen> edit_screen;
    Window_Slot<Form1> form1;
    Window_Slot<Print_PV> print_pv;
    Window_Slot<S_Disp> s_disp;
    Window_Slot<Print_Menu> print_menu;

    // A preview button of the print dialog: the preview window (loaded when
    // it is not) sized to the button's sheet, shown modally.
    void Open_Preview(Project& p, int button);

    // The main window was minimised: every tool window goes out of sight.
    void Hide_Tool_Windows();
    // The main window is back: the backdrop when in use, then the elevation
    // editor, the plan editor and the command palette.
    void Show_Tool_Windows(bool backdrop);
    // The program ends: each window stores what it keeps and closes.
    void Unload_For_Exit();
    // Closes every window without its unload.
    void Discard_All();

    // The tool windows and dialogs belong to the main window: the window
    // manager keeps them with it (above it, on its desktop). Applies to the
    // windows loaded now and to every window loaded later.
    void Set_Owner(QWidget* main_window);
};

}  // namespace tarvelo
