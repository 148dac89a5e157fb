#pragma once
// A started program whose project files, colour dialog and modal windows
// are answered by the test, with one log of what happened.

#include <QApplication>
#include <QTimer>
#include <functional>

#include "main_window/ui/main_menus.h"
#include "program_fixture.h"

namespace tarvelo::test {

struct Menus_Fixture : Program_Fixture {
    Scripted_Colors& colors = boxes;
    std::vector<std::string> trace;  // "load:<path>", "save:<flag>", "modal:<title>"

    void Configure(Program& prog) override {
        prog.file_load = [this](Project&, const std::string& path) { trace.push_back("load:" + path); };
        prog.file_save = [this](Project&, int overwrite) {
            trace.push_back("save:" + std::to_string(overwrite));
            return true;
        };
    }
    void Launch_Program() {
        Launch();
    }
    Main_Menus& menus() { return main().Menus(); }

    // Once the next modal window is up, logs it, hands it to act and makes
    // sure it closes. A command that opens none leaves nothing behind.
    void When_Modal(std::function<void(QWidget*)> act = {}) {
        QTimer::singleShot(0, [this, act] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            trace.push_back("modal:" + w->windowTitle().toStdString() + " after " +
                            std::to_string(boxes.messages.size()) + " messages");
            if (act) act(w);
            if (w->isVisible()) w->close();
        });
    }
    void Settle() { QCoreApplication::processEvents(); }

    // Everything asked, said and done, in one list.
    std::vector<std::string> Evidence() const {
        std::vector<std::string> all;
        for (const auto& q : boxes.questions) all.push_back("Q " + q);
        for (const auto& m : boxes.messages) all.push_back("M " + m);
        for (std::size_t k = 0; k < boxes.input_boxes.size(); ++k)
            all.push_back("I " + boxes.input_boxes[k] + "|" + boxes.input_defaults[k]);
        all.insert(all.end(), trace.begin(), trace.end());
        return all;
    }
    void Forget() {
        boxes.questions.clear();
        boxes.messages.clear();
        boxes.input_boxes.clear();
        boxes.input_defaults.clear();
        trace.clear();
    }
};

}  // namespace tarvelo::test
