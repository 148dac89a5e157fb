/*
 * Builds the File, Edit, View and Help menus on the main window's menu bar, plus a six-button
 * toolbar. Each menu action carries an object name that Item finds. Menu items and toolbar buttons
 * both end in Run, which sends each Main_Command to project functions, to the main window's load
 * and save hooks, or to the print and Jw_cad export calls; toolbar keys go through Toolbar_Command
 * first. The object is a child of the main window and owns the Cad_Buffer both exports draw into.
 * help_folder and open_document are set before the menus are built and may be replaced later.
 */
#include "main_window/ui/main_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

#include "drawings/cad/jw_export_frame.h"
#include "main_window/ui/about_box.h"
#include "main_window/ui/main_window.h"
#include "main_window/ui/program_windows.h"
#include "calc/kabe_ryou.h"
#include "base/table.h"
#include "model/undo_ring.h"

namespace tarvelo {

namespace {

// The toolbar's buttons: key, picture from the desktop theme, the style's
// picture when the theme has none. An empty key is a separator.
struct Toolbar_Entry {
    // The button's caption; it is also stored as the action's data, which Toolbar_Button and
    // Toolbar_Click match on.
    const char* key;
    // A desktop icon-theme name, tried first.
    const char* theme_icon;
    // Used when the theme has no icon of that name.
    QStyle::StandardPixmap fallback;
};
// For the two separator entries the icon fields are never read.
const Toolbar_Entry Toolbar_Entries[] = {
    {"新規作成", "document-new", QStyle::SP_FileIcon},
    {"開く", "document-open", QStyle::SP_DialogOpenButton},
    {"上書き保存", "document-save", QStyle::SP_DialogSaveButton},
    {"", nullptr, QStyle::SP_CustomBase},
    {"印刷", "document-print", QStyle::SP_FileDialogDetailedView},
    {"", nullptr, QStyle::SP_CustomBase},
    {"やり直し", "edit-redo", QStyle::SP_ArrowForward},
    {"元に戻す", "edit-undo", QStyle::SP_ArrowBack},
};

}  // namespace

Main_Menus::Main_Menus(Project& p, Settings_Store& s, Program_Windows& windows, Main_Window& main)
    : QObject(&main), p_(p), s_(s), windows_(windows), main_(main), cad_(std::make_unique<Cad_Buffer>()) {
    help_folder = QCoreApplication::applicationDirPath();
    // By default the desktop's handler opens the local file, and the result reports whether it
    // started.
    open_document = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    Build_Menus();
    Build_Toolbar();
}

Main_Menus::~Main_Menus() = default;

// The object name set here is what Item looks up; the caption carries the & mnemonic.
QAction* Main_Menus::Add(QMenu* menu, const QString& name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

void Main_Menus::Build_Menus() {
    QMenuBar* bar = main_.menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    connect(Add(file, "mnuFileNew", QStringLiteral("新規作成(&N)")), &QAction::triggered, this,
            [this] { Run(Main_Command::New); });
    connect(Add(file, "mnuFileOpen", QStringLiteral("開く(&O)")), &QAction::triggered, this,
            [this] { Run(Main_Command::Open); });
    QMenu* kidou = file->addMenu(QStringLiteral("起動設定(&K)"));
    kidou->setObjectName(QStringLiteral("kidou"));
    const QString palet[2] = {QStringLiteral("バックパレット OFF"), QStringLiteral("バックパレット ON")};
    const QString size_on[2] = {QStringLiteral("サイズ自動調整 OFF"), QStringLiteral("サイズ自動調整 ON")};
    // Each preference gets an item for index 0 (OFF) and one for 1 (ON); the captured index is
    // passed to the click handler.
    for (int i = 0; i < 2; ++i)
        connect(Add(kidou, QStringLiteral("palet_%1").arg(i), palet[i]), &QAction::triggered, this,
                [this, i] { Palet_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(Add(kidou, QStringLiteral("size_on_%1").arg(i), size_on[i]), &QAction::triggered, this,
                [this, i] { Size_On_Click(i); });
    file->addSeparator();
    connect(Add(file, "mnuFileSave", QStringLiteral("上書き保存(&S)")), &QAction::triggered, this,
            [this] { Run(Main_Command::Save); });
    connect(Add(file, "mnuFileSaveAs", QStringLiteral("名前を付けて保存(&A)")), &QAction::triggered, this,
            [this] { Run(Main_Command::Save_As); });
    file->addSeparator();
    connect(Add(file, "Jw_Fuse", QStringLiteral("Jwc出力(伏図)(&H)")), &QAction::triggered, this,
            [this] { Run(Main_Command::Jw_Fuse); });
    connect(Add(file, "Jw_Jiku", QStringLiteral("Jwc出力(軸組図)(&J)")), &QAction::triggered, this,
            [this] { Run(Main_Command::Jw_Jiku); });
    file->addSeparator();
    connect(Add(file, "mnuFilePrint", QStringLiteral("印刷(&P)")), &QAction::triggered, this,
            [this] { Run(Main_Command::Print); });
    file->addSeparator();
    connect(Add(file, "mnuFileExit", QStringLiteral("終了(&X)")), &QAction::triggered, this,
            [this] { Run(Main_Command::Exit); });

    QMenu* edit = bar->addMenu(QStringLiteral("編集(&E)"));
    connect(Add(edit, "mnuEditRedo", QStringLiteral("やり直し(&R)")), &QAction::triggered, this,
            [this] { Run(Main_Command::Redo); });
    connect(Add(edit, "mnuEditUndo", QStringLiteral("元に戻す(&U)")), &QAction::triggered, this,
            [this] { Run(Main_Command::Undo); });

    QMenu* view = bar->addMenu(QStringLiteral("表示(&V)"));
    // Starts ticked because the toolbar starts visible. The toolbar's own toggle action is hidden,
    // so this item is its only switch.
    QAction* toolbar = Add(view, "mnuViewToolbar", QStringLiteral("ﾂｰﾙ ﾊﾞｰ(&T)"));
    toolbar->setCheckable(true);
    toolbar->setChecked(true);
    connect(toolbar, &QAction::triggered, this, [this](bool on) {
        if (toolbar_) toolbar_->setVisible(on);
    });
    QAction* task_view = Add(view, "mnuTaskView", QStringLiteral("ﾀｽｸﾋﾞｭｰｽｸﾛｰﾙ追従(&V)"));
    task_view->setCheckable(true);
    // After Ask_Task_View, Show_Ticks sets the tick from the project's state, so the tick shows
    // that state rather than just flipping on each click.
    connect(task_view, &QAction::triggered, this, [this] {
        Ask_Task_View(p_, s_);
        Show_Ticks();
    });

    QMenu* help = bar->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    connect(Add(help, "mnuHelpContents", QStringLiteral("説明書(&C)")), &QAction::triggered, this,
            [this] { mnuHelpContents_Click(); });
    help->addSeparator();
    connect(Add(help, "mnuHelpAbout", QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)")), &QAction::triggered, this,
            [this] { About(); });
}

void Main_Menus::Build_Toolbar() {
    toolbar_ = new QToolBar(QStringLiteral("tbToolBar"), &main_);
    toolbar_->setObjectName(QStringLiteral("tbToolBar"));
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(16, 16));
    toolbar_->setFloatable(false);
    toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    // Hiding the toggle action keeps it out of menus that list the toolbar; mnuViewToolbar
    // controls visibility instead.
    toolbar_->toggleViewAction()->setVisible(false);
    for (const Toolbar_Entry& e : Toolbar_Entries) {
        const QString key = QString::fromUtf8(e.key);
        if (key.isEmpty()) {
            toolbar_->addSeparator();
            continue;
        }
        // QIcon::fromTheme returns the style's standard icon when the theme has no icon of that
        // name.
        const QIcon icon = QIcon::fromTheme(QString::fromLatin1(e.theme_icon), main_.style()->standardIcon(e.fallback));
        QAction* a = toolbar_->addAction(icon, key);
        a->setData(key);
        a->setToolTip(key);
    }
    // One connection serves all buttons; each button is identified by its stored key, not by its
    // position.
    connect(toolbar_, &QToolBar::actionTriggered, this, [this](QAction* a) { Toolbar_Click(a->data().toString()); });
    main_.addToolBar(Qt::TopToolBarArea, toolbar_);
}

// findChild searches the menu bar's descendants by object name, including items in the submenus. A
// name not found throws rather than returning null.
QAction* Main_Menus::Item(const QString& name) const {
    QAction* a = main_.menuBar()->findChild<QAction*>(name);
    if (!a) throw Index_Error("no menu item " + name.toStdString());
    return a;
}

QAction* Main_Menus::Toolbar_Button(const QString& key) const {
    for (QAction* a : toolbar_->actions())
        if (a->data().toString() == key) return a;
    return nullptr;
}

void Main_Menus::Toolbar_Click(const QString& key) {
    const Main_Command c = Toolbar_Command(key.toStdString());
    // Keys that map to None are ignored.
    if (c != Main_Command::None) Run(c);
}

void Main_Menus::Run(Main_Command command) {
    switch (command) {
    case Main_Command::None: break;
    case Main_Command::New: File_New(p_, s_); break;
    // An empty path goes to File_Load.
    case Main_Command::Open: main_.File_Load(""); break;
    case Main_Command::Save:
        // The flag is 1 for Save and 0 for Save As; with no file_save hook installed, nothing
        // happens.
        if (main_.file_save) main_.file_save(p_, 1);
        break;
    case Main_Command::Save_As:
        if (main_.file_save) main_.file_save(p_, 0);
        break;
    case Main_Command::Jw_Fuse: Jw_Fuse_Click(p_, *cad_); break;
    case Main_Command::Jw_Jiku: Jw_Jiku_Click(p_, *cad_); break;
    case Main_Command::Print: Print(); break;
    case Main_Command::Exit: main_.close(); break;
    // +1 steps forward through the undo history and -1 steps back.
    case Main_Command::Redo: Undo_Redo(p_, +1); break;
    case Main_Command::Undo: Undo_Redo(p_, -1); break;
    }
}

void Main_Menus::Print() {
    // The dialog comes also when the calculation reported bad input.
    Calc_Kabe_Ryou(p_, 0);
    // The calculation runs before the modal print dialog opens.
    windows_.print_menu.get().Show_Modal();
}

void Main_Menus::Palet_Click(int index) {
    Set_Palet(p_, s_, index);
    // Index 0 also unloads form2; index 1 only changes the setting.
    if (index == 0) windows_.form2.unload();
}

void Main_Menus::Size_On_Click(int index) { Set_Size_On(p_, s_, index); }

void Main_Menus::Show_Ticks() { Item("mnuTaskView")->setChecked(Task_View_Ticked(p_)); }

// A missing file and a file that fails to open give different messages; both carry the full path
// and the window's title. A null open_document counts as a failure.
void Main_Menus::mnuHelpContents_Click() {
    const QString path = QDir(help_folder).filePath(QString::fromUtf8(Help_File_Name));
    const std::string title = main_.windowTitle().toStdString();
    if (!QFileInfo(path).isFile()) {
        p_.Dialog->message(std::string(Help_Missing) + "\n" + path.toStdString(), title, Box_Icon::Information);
        return;
    }
    if (!open_document || !open_document(path))
        p_.Dialog->message(std::string(Help_Not_Opened) + "\n" + path.toStdString(), title, Box_Icon::Information);
}

void Main_Menus::About() {
    About_Box box(p_, &main_);
    box.exec();
}

}  // namespace tarvelo
