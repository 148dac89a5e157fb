// One start of the program on the display of $DISPLAY, with its settings in
// the user's config folder (the caller gives it a HOME of its own): opens
// each of its windows as a user would, several times, writes where the X
// server put each window and its frame once the window manager has settled
// it, and ends the program through its exit, which stores the places.
//
// usage: wm_driver OUTPUT_FILE PROJECT_FILE
// One line per opening:
//   NAME client X Y W H frame X Y W H stored LEFT TOP WIDTH HEIGHT share W H
// stored: the settings' twips before the opening ("-" where none); share:
// the frame size the window asks for ("-" where it asks none).
// With WM_DRIVER_SHOTS=FOLDER, a picture of the screen at each opening goes
// there.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "checks/ui/print_menu.h"
#include "checks/ui/print_pv.h"
#include "checks/ui/s_disp.h"
#include "editors/edit_mode.h"
#include "editors/ui/copy_data.h"
#include "editors/ui/edit_jiku.h"
#include "editors/ui/edit_moju.h"
#include "editors/ui/edit_screen.h"
#include "editors/ui/form1.h"
#include "main_window/main_commands.h"
#include "main_window/ui/main_menus.h"
#include "main_window/ui/display_options.h"
#include "main_window/ui/main_window.h"
#include "main_window/ui/program_windows.h"
#include "main_window/ui/startup.h"
#include "files/project_file.h"
#include "platform/qt_dialogs.h"
#include "wind/ui/form3.h"
#include "wind/ui/form4.h"
#include "platform/qt_settings.h"
#include "x_windows.h"

using namespace tarvelo;

namespace {

struct Keys {
    const char* app;
    const char* left;
    const char* top;
    const char* width = nullptr;
    const char* height = nullptr;
};

class Recorder {
public:
    Recorder(std::ofstream& out, const Settings_Store& s) : out_(out), s_(s) {}

    // Waits until the window manager has framed the window and left it
    // alone for a while, then writes where it stands.
    void Record(const std::string& name, QWidget& w, const Keys& k, QSize share = {}) {
        const std::string stored = Stored(k, k.left) + " " + Stored(k, k.top) + " " + Stored(k, k.width) + " " +
                                   Stored(k, k.height);
        const test::X_Place at = Settled(w);
        // A picture of the screen at each opening, to be looked at, where asked.
        const QString shots = qEnvironmentVariable("WM_DRIVER_SHOTS");
        if (!shots.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QStringLiteral("%1/%2-%3.png").arg(shots, QString::fromStdString(name)).arg(++shot_));
        out_ << name << " client " << Rect(at.client) << " frame " << (at.framed ? Rect(at.frame) : "- - - -")
             << " stored " << stored << " share "
             << (share.isEmpty() ? std::string("- -") : std::to_string(share.width()) + " " + std::to_string(share.height()))
             << (at.mapped ? "" : " unmapped") << "\n";
        out_.flush();
    }

private:
    std::string Stored(const Keys& k, const char* key) const {
        if (!key) return "-";
        const std::string v = s_.get(k.app, Settings_Section_Of(k.app), key, "");
        return v.empty() ? "-" : v;
    }
    static const char* Settings_Section_Of(const char* app) {
        return std::string(app) == Settings_App ? Settings_Section : Settings_Title_Section;
    }
    static std::string Rect(const test::X_Rect& r) {
        return std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " + std::to_string(r.h);
    }

    test::X_Place Settled(QWidget& w) {
        const xcb_window_t id = static_cast<xcb_window_t>(w.winId());
        test::X_Place last;
        QElapsedTimer since_change, overall;
        since_change.start();
        overall.start();
        while (overall.elapsed() < 8000) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            const test::X_Place now = x_.place(id);
            if (!(now == last)) {
                last = now;
                since_change.restart();
            } else if (now.mapped && now.framed && since_change.elapsed() >= 300) {
                break;
            }
            QThread::msleep(10);
        }
        return last;
    }

    std::ofstream& out_;
    const Settings_Store& s_;
    test::X_Display x_;
    int shot_ = 0;
};

// Runs `inside` once the modal window that `open` shows is up, and returns
// when `open` does.
void Inside(const std::function<void()>& open, const std::function<void()>& inside) {
    QTimer::singleShot(0, inside);
    open();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: wm_driver OUTPUT_FILE PROJECT_FILE\n");
        return 2;
    }
    QApplication app(argc, argv);
    std::ofstream out(argv[1], std::ios::app);
    Qt_Settings settings;
    Qt_Dialogs dialogs;
    Program program(settings, dialogs);
    program.splash_ms = 0;
    program.file_load = [&settings](Project& p, const std::string& path) { File_Load(p, settings, path); };
    program.Main({"tarvelo", argv[2]});
    // The exit's question is answered yes. Any other box the program shows
    // on its own would wait for a click that never comes: said, and the
    // start ends.
    bool exiting = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (exiting && box->button(QMessageBox::Yes)) {
            box->button(QMessageBox::Yes)->click();
            return;
        }
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(box->text()));
        std::exit(3);
    });
    watch.start(200);
    dialogs.set_file_dialog_parent(program.main_window());
    Recorder rec(out, settings);
    Main_Window& main = *program.main_window();
    Program_Windows& w = program.windows();
    Project& p = program.project();

    rec.Record("main", main, {Settings_Title_App, "MainLeft", "MainTop"});
    rec.Record("edit_screen", w.edit_screen.get(),
               {Settings_App, "Screen_Left", "Screen_Top", "Screen_Width", "Screen_Height"});
    rec.Record("edit_jiku", w.edit_jiku.get(), {Settings_App, "Ejiku_Left", "Ejiku_Top", "Ejiku_Width", "Ejiku_Height"});
    rec.Record("form1", w.form1.get(), {Settings_App, "Comm_Left", "Comm_Top", "Comm_Width", "Comm_Height"});
    for (int n = 0; n < 2; ++n) {
        // The module palette comes with the module input mode, the storey
        // transfer settings with their command.
        Set_Edit_Mode(p, 9);
        rec.Record("edit_moju", w.edit_moju.get(), {Settings_App, "Mojyu_Left", "Mojyu_Top"});
        Set_Edit_Mode(p, 1);
        p.Order->show_copy_data(true);
        rec.Record("copy_data", w.copy_data.get(), {Settings_App, "Copy_Left", "Copy_Top"});
        p.Order->show_copy_data(false);
    }
    for (int n = 0; n < 3; ++n) {
        main.Options().Command6_Click();
        rec.Record("s_disp", w.s_disp.get(), {Settings_App, "Sdisp_Left", "Sdisp_Top", "Sdisp_Width", "Sdisp_Height"});
        w.s_disp.get().close();
        QApplication::processEvents();
    }

    // The wind-facing area list twice, and from it its shape dialog.
    for (int n = 0; n < 2; ++n) {
        Inside([&] { main.Options().Command9_Click(); },
               [&] {
                   auto* list = dynamic_cast<Form3*>(QApplication::activeModalWidget());
                   if (!list) std::exit(4);
                   rec.Record("form3", *list, {Settings_Title_App, "Mituke_Left", "Mituke_Top"});
                   Inside([&] { list->Command6_Click(); },
                          [&] {
                              auto* shape = dynamic_cast<Form4*>(QApplication::activeModalWidget());
                              if (!shape) std::exit(4);
                              rec.Record("form4", *shape, {Settings_Title_App, "Mituke_Zu_Left", "Mituke_Zu_Top"});
                              shape->Command3_Click();
                          });
                   list->reject();
               });
    }

    // The print dialog twice, and from it the preview of every group twice,
    // on portrait and landscape sheets: on A4 paper, then on Legal, as
    // "ﾌﾟﾘﾝﾀの設定" would set it.
    const int papers[5] = {Paper_A4_Portrait, Paper_A4_Landscape, Paper_A4_Portrait, Paper_A3_Landscape,
                           Paper_A4_Portrait};
    for (const char* paper : {"A4", "Legal"}) {
        w.printer.printer().setPageSize(QPageSize(std::string(paper) == "A4" ? QPageSize::A4 : QPageSize::Legal));
        Inside([&] { main.Menus().Run(Main_Command::Print); },
               [&] {
                   Print_Menu& m = w.print_menu.get();
                   rec.Record("print_menu", m, {Settings_App, "Menu_Left", "Menu_Top"});
                   for (int g = 0; g < 5; ++g)
                       if (g != Group_Kentou) m.Paper_Option(g, papers[g])->setChecked(true);
                   for (int b = 0; b < 5; ++b)
                       for (int k = 0; k < 2; ++k)
                           Inside([&] { m.PV_ON(b)->click(); },
                                  [&] {
                                      Print_PV& pv = w.print_pv.get();
                                      rec.Record("preview_" + std::to_string(b) + "_" + paper, pv,
                                                 {Settings_App, "PV_Left", "PV_Top"}, pv.share());
                                      pv.close();
                                  });
                   m.Command3()->click();
               });
    }

    exiting = true;
    QTimer::singleShot(0, [&] { main.Menus().Run(Main_Command::Exit); });
    return app.exec();
}
