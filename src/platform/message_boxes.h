#pragma once
// Message boxes and questions, behind an interface so that tests answer them.

#include <QMessageBox>
#include <optional>
#include <string>

#include "ports/ui_hooks.h"

namespace tarvelo {

class Message_Boxes {
public:
    virtual ~Message_Boxes() = default;
    // A message with an OK button.
    virtual void message(const std::string& text, const std::string& title, Box_Icon icon = Box_Icon::None) = 0;
    // A Yes/No question (Yes/No/Cancel with with_cancel); the button pressed,
    // or def when the box was closed otherwise.
    virtual Answer question(const std::string& text, const std::string& title, bool with_cancel, Answer def,
                            Box_Icon icon = Box_Icon::None) = 0;
    // An input box: the text entered, or nullopt when it was cancelled.
    virtual std::optional<std::string> input(const std::string& /*prompt*/, const std::string& /*title*/,
                                             const std::string& /*default_text*/) {
        return std::nullopt;
    }
};

// The real boxes, over the active window.
// The Qt picture of a box icon.
QMessageBox::Icon Qt_Icon(Box_Icon icon);

class Qt_Message_Boxes : public Message_Boxes {
public:
    void message(const std::string& text, const std::string& title, Box_Icon icon = Box_Icon::None) override;
    Answer question(const std::string& text, const std::string& title, bool with_cancel, Answer def,
                    Box_Icon icon = Box_Icon::None) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& default_text) override;
};

}  // namespace tarvelo
