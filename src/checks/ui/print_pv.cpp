#include "checks/ui/print_pv.h"

#include "platform/window_geometry.h"

namespace tarvelo {

Print_PV::Print_PV(Project& p, Settings_Store& s)
    : QWidget(nullptr, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint), p_(p), s_(s) {
    setWindowTitle(QStringLiteral("印刷プレビュー ( マウス左右クリックでページ切替 )"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // An A4 portrait sheet until a report sizes the window.
    resize(Fit_Size(QSize(To_Pixels(210 * 56.7 * 0.5), To_Pixels(297 * 56.7 * 0.5))));
    Move_Twips(*this, Stored_Value(s_, "PV_Left"), Stored_Value(s_, "PV_Top"));
}

void Print_PV::Unload() {
    if (isMinimized()) return;
    Store_Twips(s_, "PV_Left", Left_Twips(*this));
    Store_Twips(s_, "PV_Top", Top_Twips(*this));
}

}  // namespace tarvelo
