/*
 * Tests file-dialog filters and start paths, the Japanese wording of Qt dialogs, and the way
 * message boxes and save dialogs answer. Modal dialogs are driven from QTimer callbacks, which
 * fire inside the dialog's own nested event loop. At that point QApplication::activeModalWidget is
 * the dialog to inspect or answer. A zero single-shot answers one box, and a repeating 10 ms timer
 * answers each dialog a save brings up in turn. Screenshots go to TARVELO_SCREENSHOT_DIR, or to
 * the test binary's folder when that is unset.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "checks/print_run.h"
#include "drawings/cad/cad_buffer.h"
#include "drawings/cad/jwc_writer.h"
#include "files/background_reader.h"
#include "files/list_files.h"
#include "files/project_file.h"
#include "main_window/main_commands.h"
#include "main_window/start_stop.h"
#include "model/project.h"
#include "platform/file_dialog.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_japanese.h"
#include "support/recording_printer.h"

using namespace tarvelo;

TEST(File_Dialog, FiltersAndStartPaths) {
    // A name that already ends with its pattern in parentheses is kept as it is.
    EXPECT_EQ(Qt_File_Filter("Tarveloﾌｧｲﾙ(*.tvf)|*.tvf"), QString::fromUtf8("Tarveloﾌｧｲﾙ(*.tvf)"));
    // A bare name gets its pattern after a blank, and the name|pattern pairs are joined with ";;".
    EXPECT_EQ(Qt_File_Filter("Drawings|*.dxf|All|*.*"), QString("Drawings (*.dxf);;All (*.*)"));

    // The folder given here is where the project dialog starts.
    File_Dialog d("/opt/tarvelo");
    // The project dialog starts in the program's folder with the last project.
    EXPECT_EQ(d.start_path({false, "", "", true}), QString("/opt/tarvelo"));
    // The last project name is joined onto the program folder.
    EXPECT_EQ(d.start_path({false, "", "a.tvf", true}), QString("/opt/tarvelo/a.tvf"));
    // A list dialog with no name of its own keeps the name and folder last held.
    EXPECT_EQ(d.start_path({true, "", "", false}), QString("/opt/tarvelo/a.tvf"));
    // A full path held as the last name replaces the program folder entirely.
    EXPECT_EQ(d.start_path({true, "", "/home/u/w.tvd", false}), QString("/home/u/w.tvd"));
}

TEST(File_Dialog, SeveralPatternsFollowTheNameApartByBlanks) {
    // The name is shown as the program writes it; both cases of each extension are offered.
    EXPECT_EQ(Qt_File_Filter(Haikeizu_Filter),
              QString::fromUtf8("ALLﾌｧｲﾙ(*.DXF;*.JWC) (*.DXF *.dxf *.JWC *.jwc);;DXFﾌｧｲﾙ(*.DXF) (*.DXF *.dxf);;"
                                "JWCﾌｧｲﾙ(*.JWC) (*.JWC *.jwc)"));
}

// startsWith is used because a mnemonic such as "(&Y)" may follow the Japanese text.
TEST(Qt_Dialogs, SpeakJapanese) {
    ASSERT_TRUE(Speak_Japanese());
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("はい")));
    EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith(QStringLiteral("いいえ")));
    EXPECT_TRUE(box.button(QMessageBox::Cancel)->text().startsWith(QStringLiteral("キャンセル")));
}

TEST(Qt_Dialogs, TheFileDialogSpeaksJapaneseAndCutsNoColumn) {
    ASSERT_TRUE(Speak_Japanese());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Two 1.5 MB files, one with a long Japanese name, plus the folder created below give three
    // rows with wide name and size texts.
    for (const char* name : {"山田邸新築工事の構造計算.tvf", "a.tvf"}) {
        QFile f(QDir(dir.path()).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1500000, 'x'));
    }
    QDir(dir.path()).mkdir(QStringLiteral("図面"));
    File_Dialog files(dir.path());
    for (bool save : {true, false}) {
        SCOPED_TRACE(save);
        auto d = files.make(nullptr, {save, "Tarveloﾌｧｲﾙ(*.tvf)|*.tvf", "a.tvf", true});
        d->show();
        auto* list = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        // The file-system model fills the list asynchronously, so events are pumped up to 200
        // times until all three rows appear.
        for (int k = 0; k < 200 && list->model()->rowCount(list->rootIndex()) < 3; ++k) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(list->model()->rowCount(list->rootIndex()), 3);
        auto* label = d->findChild<QLabel*>(QStringLiteral("fileNameLabel"));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->text().contains(QStringLiteral("ファイル名"))) << label->text().toStdString();
        const QString dirs = qEnvironmentVariable("TARVELO_SCREENSHOT_DIR", QCoreApplication::applicationDirPath());
        d->grab().save(QDir(dirs).filePath(save ? QStringLiteral("file_dialog_save.png") : QStringLiteral("file_dialog_open.png")));
        // Every heading and every text of the list fits its column, and the
        // columns fit the list.
        QHeaderView* header = list->header();
        // Leaves the focus-frame margin plus one pixel on each side of a cell's text. For example,
        // a margin of 1 gives 4 pixels.
        const int pad = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        int total = 0;
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c)) continue;
            total += header->sectionSize(c);
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << c;
            for (int r = 0; r < 3; ++r) {
                const QModelIndex i = list->model()->index(r, c, list->rootIndex());
                // The name column also shows the icon, so its width plus 8 pixels is added there.
                const int icon = c == 0 ? list->iconSize().width() + 8 : 0;
                const QString text = i.data().toString();
                EXPECT_LE(list->fontMetrics().horizontalAdvance(text) + pad + icon, header->sectionSize(c))
                    << c << " " << text.toStdString();
            }
        }
        // Visible sections summing to no more than the viewport width means no column is pushed
        // out of view.
        EXPECT_LE(total, list->viewport()->width());
    }
}

TEST(Qt_Dialogs, TheNewQuestionShowsTheWarningIconAndJapaneseButtons) {
    ASSERT_TRUE(Speak_Japanese());
    Qt_Dialogs boxes;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    // A zero single-shot runs once the question's modal loop is running. It records the icon and
    // button texts, then clicks No, so question() returns No.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        const QString dir = qEnvironmentVariable("TARVELO_SCREENSHOT_DIR", QCoreApplication::applicationDirPath());
        box->grab().save(QDir(dir).filePath(QStringLiteral("new_question.png")));
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(boxes.question(New_Question, New_Title, false, Answer::Yes, Box_Icon::Warning), Answer::No);
    EXPECT_EQ(icon, QMessageBox::Warning);
    // Sorting makes the check independent of the order in which the style lays out the buttons.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("いいえ(&N)"), QStringLiteral("はい(&Y)")}));
    // A box whose command names no icon shows none.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    // No icon is passed here, so the box is expected to show none.
    boxes.message("これ以上アンドゥできません！", "木構造計算システムTarvelo");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
}

// Enter on the real boxes: "終了しますか？" ends the program, while New's
// warning keeps the input.
TEST(Qt_Dialogs, EnterOnTheExitQuestionEndsAndOnNewKeepsTheInput) {
    Qt_Dialogs boxes;
    auto p = Make_Project();
    p->Dialog = &boxes;
    Memory_Settings settings;
    // Queues a Return key press to whichever modal box is up once its loop runs.
    auto press_enter = [] {
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
        });
    };
    press_enter();
    // True means that Enter on the exit question chose to end.
    EXPECT_TRUE(Ask_Before_Exit(*p, nullptr));
    // A title is set as input that a new project would wipe.
    p->Gaiyou.Title = "Enter で消えない";
    press_enter();
    // A false return with the title unchanged shows that Enter picked the answer that keeps the
    // input.
    EXPECT_FALSE(File_New(*p, settings));
    EXPECT_EQ(p->Gaiyou.Title, "Enter で消えない");
}

// Saved over a file that is there, each save asks once whether to replace
// it: the JWC exports (both through one writer) with their own question and
// No as its default, the project, the lists and the PDF with the dialog's.
TEST(Qt_Dialogs, EverySaveOverAFileThatIsThereAsksOnceWhetherToReplaceIt) {
    ASSERT_TRUE(Speak_Japanese());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Qt_Dialogs boxes(dir.path());
    auto p = Make_Project();
    p->Dialog = &boxes;
    p->Gaiku_N(0) = 4;
    // Project settings this print run relies on.
    p->Print.Check1(Box_Title) = true;
    Report_Pages cover;
    // An empty title drawer is enough, because only the save path matters here.
    cover.Title = [](const Project&, Surface&, const Page_Profile&) {};
    test::Recording_Printer printer;
    // With the PDF printer current, Print_Run asks for a file name through the dialog.
    printer.current = Pdf_Printer_Name;
    Cad_Buffer drawing;
    Init_Cad(drawing);
    // Each save starts its dialog with the file where it takes a last name.
    struct Case {
        const char* name;
        const char* file;
        std::function<void(const std::string& path)> save;
        const char* question;
    };
    const Case cases[] = {
        {"project", "家.tvf", [&](const std::string& path) { p->Last_Project_File = path; File_Save(*p, 0); },
         "は既に存在します"},
        {"wall list", "壁.tvd", [&](const std::string& path) { p->Last_Jiku_List_File = path; Save_Jiku_List_File(*p); },
         "は既に存在します"},
        {"floor list", "床.tvy", [&](const std::string& path) { p->Last_Yuka_List_File = path; Save_Yuka_List_File(*p); },
         "は既に存在します"},
        {"PDF", "家.pdf", [&](const std::string&) { Print_Run(*p, printer, cover); }, "は既に存在します"},
        {"JWC", "伏図.jwc", [&](const std::string&) { Cad_Out(*p, drawing, 100); }, "同名のファイルがあります!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir(dir.path()).filePath(QString::fromUtf8(c.file));
        // An empty file is created first, so that every save lands on a file that is there.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.close();
        // Every box is answered Yes; the name of the file that is there is
        // typed into the file dialog.
        bool chosen = false;
        // Only boxes shown after the file dialog was answered are recorded, so earlier questions
        // are left out.
        std::vector<std::pair<QString, QMessageBox::StandardButton>> asked;  // after the file was chosen
        QTimer answer;
        // Every 10 ms the active modal widget is checked. A file dialog gets the path and a queued
        // accept; a message box gets Yes.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<QFileDialog*>(w)) {
                chosen = true;
                auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                name->setText(path);
                // As its button does, once this answer is over: the dialog's
                // own question may come up inside.
                QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
            } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
                if (chosen) asked.emplace_back(box->text(), box->standardButton(box->defaultButton()));
                box->button(QMessageBox::Yes)->click();
            }
        });
        answer.start(10);
        // The save runs synchronously while the timer answers each dialog it opens.
        c.save(path.toStdString());
        answer.stop();
        EXPECT_TRUE(chosen);
        // Exactly one replace question must appear, not none and not a second one from the dialog.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].first.contains(QString::fromUtf8(c.question))) << asked[0].first.toStdString();
        EXPECT_TRUE(asked[0].first.contains(QString::fromUtf8(c.file))) << asked[0].first.toStdString();
        // Every case expects No as the default button of that question.
        EXPECT_EQ(asked[0].second, QMessageBox::No);
    }
}
