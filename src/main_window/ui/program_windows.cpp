/*
 * Holds one Window_Slot per tool window, each given a factory that builds its window only when
 * asked for. Project and settings are captured by reference, so both must outlive these slots.
 * Some factories also wire a window's close box back to its slot or link windows together.
 * Set_Owner ties both loaded and later windows to the main window; the other methods hide, show,
 * unload or discard a fixed set of slots.
 */
#include "main_window/ui/program_windows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace tarvelo {

namespace {
template <class W>
typename Window_Slot<W>::Factory Make(Project& p, Settings_Store& s) {
    return [&p, &s] { return std::make_unique<W>(p, s); };
}
// A window whose close box unloads it: its slot lets it go.
template <class W>
typename Window_Slot<W>::Factory Make_Closing(Window_Slot<W>& slot, Project& p, Settings_Store& s) {
    // The slot is captured by reference while it is still being constructed. That is possible
    // because the lambda only runs later, when the slot builds its window.
    return [&slot, &p, &s] {
        auto w = std::make_unique<W>(p, s);
        w->closed_by_user = [&slot] { slot.closed_by_itself(); };
        return w;
    };
}
}  // namespace

Program_Windows::Program_Windows(Project& p, Settings_Store& s)
    : form2([&p] { return std::make_unique<Backdrop_Window>(p); }),
      copy_data(Make_Closing(copy_data, p, s)),
      edit_moju(Make<Edit_Moju>(p, s)),
      edit_jiku(Make<Edit_Jiku>(p, s)),
      edit_screen(Make<Edit_Screen>(p, s)),
      form1([this, &p, &s] {
          // Form1 reaches the Edit_Screen and Edit_Jiku windows through their slots each time a
          // link is called, rather than holding them.
          auto w = std::make_unique<Form1>(
              p, s,
              Form1_Links{[this]() -> Edit_Screen& { return edit_screen.get(); },
                          [this]() -> Edit_Jiku& { return edit_jiku.get(); }});
          w->closed_by_user = [this] { form1.closed_by_itself(); };
          return w;
      }),
      print_pv(Make_Closing(print_pv, p, s)),
      s_disp(Make_Closing(s_disp, p, s)),
      print_menu([this, &p, &s] {
          auto w = std::make_unique<Print_Menu>(p, s, printer);
          // The print menu's preview request is routed through Open_Preview, so the preview window
          // comes from its own slot.
          w->open_preview = [this, &p](int button) { Open_Preview(p, button); };
          return w;
      }),
      inp_menu([] { return std::make_unique<Inp_Menu>(); }) {}

void Program_Windows::Open_Preview(Project& p, int button) {
    const Preview_Sheet sheet = Start_Preview(p, button, printer);
    const QScreen* screen = QGuiApplication::primaryScreen();
    Print_PV& pv = print_pv.get();
    // When there is no primary screen, the sheet is given a screen height of 768.
    pv.Set_Sheet(sheet, screen ? screen->geometry().height() : 768);
    pv.Show_Modal();
}

Program_Windows::~Program_Windows() { Discard_All(); }

namespace {

// The window manager treats w as a window of owner's (no Qt parent: the slot
// keeps owning the window).
void Belong_To(QWidget& w, QWidget* owner) {
    if (!owner) return;
    // Both windows are made native first, so windowHandle is not null when the transient parent is
    // set.
    w.winId();
    owner->winId();
    if (QWindow* h = w.windowHandle()) h->setTransientParent(owner->windowHandle());
}

template <class W>
void Attach(Window_Slot<W>& slot, QWidget* owner) {
    // The on_load hook covers windows created later; a window that is already loaded is attached
    // at once.
    slot.on_load = [owner](W& w) { Belong_To(w, owner); };
    if (W* w = slot.loaded()) Belong_To(*w, owner);
}

}  // namespace

void Program_Windows::Set_Owner(QWidget* main_window) {
    printer.owner = main_window;
    Attach(copy_data, main_window);
    Attach(edit_moju, main_window);
    Attach(edit_jiku, main_window);
    Attach(edit_screen, main_window);
    Attach(form1, main_window);
    Attach(print_pv, main_window);
    Attach(s_disp, main_window);
    Attach(print_menu, main_window);
    Attach(inp_menu, main_window);
}

void Program_Windows::Hide_Tool_Windows() {
    form2.hide();
    copy_data.hide();
    edit_moju.hide();
    edit_jiku.hide();
    edit_screen.hide();
    form1.hide();
    print_pv.hide();
    s_disp.hide();
}

void Program_Windows::Show_Tool_Windows(bool backdrop) {
    // The backdrop is shown only on request. Only Edit_Jiku, Edit_Screen and Form1 are shown here,
    // while Hide_Tool_Windows hides more slots.
    if (backdrop) form2.get().Show_Behind();
    edit_jiku.show();
    edit_screen.show();
    form1.show();
}

void Program_Windows::Unload_For_Exit() {
    form2.unload();
    copy_data.unload();
    edit_moju.unload();
    edit_jiku.unload();
    edit_screen.unload();
    form1.unload();
    print_pv.unload();
    s_disp.unload();
}

void Program_Windows::Discard_All() {
    // Discards the slots in the reverse of the order the constructor lists them.
    inp_menu.discard();
    print_menu.discard();
    s_disp.discard();
    print_pv.discard();
    form1.discard();
    edit_screen.discard();
    edit_jiku.discard();
    edit_moju.discard();
    copy_data.discard();
    form2.discard();
}

}  // namespace tarvelo
