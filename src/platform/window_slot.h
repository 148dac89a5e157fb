#pragma once
// A window that is loaded the first time something refers to it, and can be
// unloaded (running its own unload, which stores what it keeps) and loaded
// again later.

#include <QObject>
#include <functional>
#include <memory>

namespace tarvelo {

template <class W>
class Window_Slot {
public:
    using Factory = std::function<std::unique_ptr<W>()>;
    explicit Window_Slot(Factory make) : make_(std::move(make)) {}

    // Runs on every window this slot loads, just after it was made.
    std::function<void(W&)> on_load;

    // The window, loaded hidden when it is not loaded.
    W& get() {
        if (!w_) {
            w_ = make_();
            if (on_load) on_load(*w_);
        }
        return *w_;
    }
    W* loaded() const { return w_.get(); }

    void show() { get().show(); }
    // Hides the window when it is loaded.
    void hide() {
        if (w_) w_->hide();
    }
    // Runs the window's unload and closes it; nothing when it is not loaded.
    void unload() {
        if (!w_) return;
        std::unique_ptr<W> w = std::move(w_);
        w->Unload();
    }
    // The window closed itself (its unload has run): let it go once its own
    // event is over.
    void closed_by_itself() {
        if (w_) w_.release()->deleteLater();
    }
    // Closes the window without its unload (the program's end).
    void discard() { w_.reset(); }

private:
    Factory make_;
    std::unique_ptr<W> w_;
};

}  // namespace tarvelo
