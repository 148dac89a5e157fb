#include "main_window/ui/startup.h"

#include <QDir>
#include <QFont>
#include <cstdio>
#include <cstdlib>

#include "main_window/start_stop.h"
#include "main_window/ui/main_window.h"
#include "main_window/ui/program_windows.h"
#include "main_window/ui/splash_window.h"
#include "main_window/ui/window_hooks.h"
#include "model/init_data.h"
#include "files/project_file.h"
#include "platform/painter_surface.h"
#include "platform/program_icon.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_japanese.h"
#include "platform/qt_settings.h"

namespace tarvelo {

void Set_Application_Look() {
    QFont font(Substitute_Font("ＭＳ Ｐゴシック"));
    font.setPointSize(9);
    QApplication::setFont(font);
    Speak_Japanese();
    // Every window's caption and the task bar show the program's icon; the
    // desktop file of the same name gives it to the desktop's menus.
    QApplication::setWindowIcon(Program_Icon());
    QGuiApplication::setDesktopFileName(QStringLiteral("tarvelo"));
}

Program::Program(Settings_Store& settings, Dialogs& dialogs)
    : settings_(settings), project_(Make_Project()) {
    Set_Application_Look();
    windows_ = std::make_unique<Program_Windows>(*project_, settings_);
    dialogs_ = std::make_unique<Titled_Dialogs>(dialogs);
    hooks_ = std::make_unique<Window_Hooks>(*windows_);
    project_->Dialog = dialogs_.get();
    project_->Notify = hooks_.get();
    project_->Order = hooks_.get();
    project_->Picker = hooks_.get();
    Set_Start_Controls(*project_);
}

Program::~Program() {
    // The windows go without their unload; nothing may reach them meanwhile.
    Detach_Ui(*project_);
    main_.reset();
    windows_->Discard_All();
}

void Program::Main(const std::vector<std::string>& args) {
    {
        Splash_Window splash(*project_, settings_, [this] { windows_->form2.get().Show_Behind(); });
        splash.show();
        splash.repaint();
        Wait_For_Splash(*project_, splash_ms);
    }

    main_ = std::make_unique<Main_Window>(*project_, settings_, *windows_);
    main_->file_load = file_load;
    main_->file_save = file_save;
    hooks_->set_main_window(main_.get());
    main_->Form_Load();
    const std::string path = Path_From_Folder(Command_Line_Path(args), QDir::currentPath().toStdString());
    if (!path.empty()) main_->File_Load(path);
    main_->show();
}

int Run_Program(QApplication& app, int argc, char** argv) {
    Qt_Settings settings;
    Qt_Dialogs dialogs;
    Program program(settings, dialogs);
    program.file_load = [&settings](Project& p, const std::string& path) { File_Load(p, settings, path); };
    program.file_save = [](Project& p, int overwrite) { return File_Save(p, overwrite); };
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) args.emplace_back(QString::fromLocal8Bit(argv[i]).toStdString());
    program.Main(args);
    dialogs.set_file_dialog_parent(program.main_window());
    return app.exec();
}

namespace {

// What Qt says while the application is being built: held back, and only a
// failure to open the display ends the program, with one line of its own.
QtMessageHandler previous_handler = nullptr;
std::vector<std::pair<QtMsgType, QString>>* held_messages = nullptr;

void Startup_Messages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", No_Display_Text);
        std::fflush(stderr);
        std::_Exit(2);
    }
    if (held_messages) held_messages->emplace_back(type, text);
}

}  // namespace

int App_Main(int argc, char** argv) {
    std::vector<std::pair<QtMsgType, QString>> held;
    held_messages = &held;
    previous_handler = qInstallMessageHandler(Startup_Messages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous_handler);
    held_messages = nullptr;
    // The display opened: what Qt said on the way goes out as usual.
    for (const auto& [type, text] : held) {
        if (previous_handler) previous_handler(type, QMessageLogContext(), text);
        else std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    return Run_Program(app, argc, argv);
}

}  // namespace tarvelo
