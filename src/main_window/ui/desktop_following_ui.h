#pragma once
// The main window's timer following the virtual desktops, over the program's
// windows.

#include "main_window/desktop_following.h"
#include "platform/desktop_probe.h"

class QWidget;

namespace tarvelo {

struct Program_Windows;

class Desktop_Following : public Following_Windows {
public:
    Desktop_Following(Project& p, Program_Windows& windows, QWidget& main_window)
        : p_(p), windows_(windows), main_(main_window) {}

    // One tick of Timer1.
    void Tick() { Timer1_Tick(p_, *probe, *this); }

    // Asked at every tick; the platform's probe unless replaced.
    Desktop_Probe* probe = &current_;

    void hide_tool_windows() override;
    void show_tool_windows(bool backdrop) override;

private:
    Project& p_;
    Program_Windows& windows_;
    QWidget& main_;
    Current_Desktop_Probe current_;
};

}  // namespace tarvelo
