#pragma once
// The dialogs the core asks of the outside world: messages, questions, input
// boxes, the file dialog and the colour dialog.
//
// The default implementation shows nothing and answers every question with
// its default, which is what headless tests want; the running program
// installs the real dialogs.

#include <optional>
#include <string>

#include "base/rgb_color.h"

namespace tarvelo {

enum class Answer { Yes, No, Cancel, Ok };
// The picture a message box shows beside its text.
enum class Box_Icon { None, Question, Warning, Information };

// What a file dialog is asked to show. The filter is "description|pattern".
struct File_Dialog_Request {
    bool save = false;              // a save dialog, else an open dialog
    std::string filter;             // "Tarveloﾌｧｲﾙ(*.tvf)|*.tvf"
    std::string start_name;         // the file name to start with; empty keeps the last one
    bool from_program_folder = false;  // start in the program's folder
    // The caller asks its own question before it replaces a file that is
    // there: a save dialog then asks none of its own.
    bool caller_asks_to_replace = false;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box with an OK button.
    virtual void message(const std::string& /*text*/, const std::string& /*title*/,
                         Box_Icon /*icon*/ = Box_Icon::None) {}
    // A Yes/No (or Yes/No/Cancel) question; returns the button pressed, or
    // default_answer when the box was closed otherwise. default_answer is
    // also the button Enter presses: Yes, the first button, unless Yes would
    // throw away unsaved work or overwrite a file with no way back (then No).
    virtual Answer question(const std::string& /*text*/, const std::string& /*title*/,
                            bool /*with_cancel*/, Answer default_answer, Box_Icon /*icon*/ = Box_Icon::None) {
        return default_answer;
    }
    // An input box with a prompt, a title and a default text; the text
    // entered, or nullopt when it was cancelled.
    virtual std::optional<std::string> input_box(const std::string& /*prompt*/, const std::string& /*title*/,
                                                 const std::string& /*default_text*/) {
        return std::nullopt;
    }
    // A file dialog; the chosen path, or the empty text when cancelled.
    virtual std::string choose_file(const File_Dialog_Request& /*request*/) { return {}; }
    // The colour dialog, starting at initial; nullopt when it was cancelled.
    virtual std::optional<Rgb_Color> choose_color(Rgb_Color /*initial*/) { return std::nullopt; }
};

// The program's title, shown by message boxes that set none of their own.
inline const char* const Program_Title = "木構造計算システムTarvelo";

}  // namespace tarvelo
