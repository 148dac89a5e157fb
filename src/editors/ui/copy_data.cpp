/*
 * Builds the transfer settings window: three method options and four item boxes whose toggles
 * write straight into the project's Transfer_Controls, index for index. An event filter catches
 * releases over those controls and passes them, one event-loop turn later, to the storey-transfer
 * handlers. Show_Controls then copies the project's values back into the controls, so any untick
 * made by a handler shows up in the window.
 */
#include "editors/ui/copy_data.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "editors/edit_mode.h"
#include "editors/storey_transfer.h"
#include "platform/window_geometry.h"

namespace tarvelo {

Copy_Data::Copy_Data(Project& p, Settings_Store& s)
    : Tool_Window(p, s, QStringLiteral("転送設定"), {"Copy_Left", "Copy_Top"}, Close_Box::Unloads) {
    // A window just loaded has no method chosen and nothing ticked.
    p_.Win.Copy_Ctl = Transfer_Controls{};

    auto* methods = new QGroupBox(QStringLiteral("転送方式"), this);
    auto* method_rows = new QVBoxLayout(methods);
    const QString method_captions[] = {QStringLiteral("一括(1F→2F)"), QStringLiteral("一括(2F→1F)"),
                                       QStringLiteral("範 囲 指 定")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(method_captions[i], methods);
        option_[static_cast<std::size_t>(i)] = b;
        method_rows->addWidget(b);
        // Only the option turning on writes, so Option1 always names the checked option; the
        // option turning off is ignored.
        connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) p_.Win.Copy_Ctl.Option1 = static_cast<Integer>(i);
        });
        // The filter sees the release that runs a method even over an option already checked,
        // which emits no toggled signal.
        b->installEventFilter(this);
    }

    auto* items = new QGroupBox(QStringLiteral("転送項目"), this);
    auto* item_rows = new QVBoxLayout(items);
    const QString item_captions[] = {QStringLiteral("柱"), QStringLiteral("壁"), QStringLiteral("外区"),
                                     QStringLiteral("部屋")};
    for (int i = 0; i < 4; ++i) {
        auto* c = new QCheckBox(item_captions[i], items);
        check_[static_cast<std::size_t>(i)] = c;
        item_rows->addWidget(c);
        connect(c, &QCheckBox::toggled, this,
                [this, i](bool on) { p_.Win.Copy_Ctl.Check1(i) = static_cast<Integer>(on ? 1 : 0); });
        c->installEventFilter(this);
    }

    auto* rows = new QVBoxLayout(this);
    rows->addWidget(methods);
    rows->addWidget(items);
    rows->addWidget(new QLabel(QStringLiteral("◆　転送範囲はドラッグにて指定します"), this));

    Load_Geometry(sizeHint());
    // Not resizable.
    setFixedSize(size().expandedTo(sizeHint()));
}

void Copy_Data::Show_Controls() {
    const Transfer_Controls& c = p_.Win.Copy_Ctl;
    for (int i = 0; i < 3; ++i) {
        QRadioButton& b = Option1(i);
        // Options that already match are skipped, so they emit nothing.
        if (b.isChecked() == (c.Option1 == i)) continue;
        // An option cannot be unchecked by itself while it is exclusive.
        b.setAutoExclusive(false);
        b.setChecked(c.Option1 == i);
        b.setAutoExclusive(true);
    }
    // Setting a box emits toggled, which writes the same 0 or 1 back into the project.
    for (int i = 0; i < 4; ++i) Check1(i).setChecked(c.Check1(i) == 1);
}

// The release of any button over an option or an item box, once the button
// itself has taken it (an option already checked emits nothing of its own).
bool Copy_Data::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::MouseButtonRelease) return Tool_Window::eventFilter(watched, e);
    auto* w = static_cast<QWidget*>(watched);
    // A release outside the control, as when the pointer is dragged off it, runs nothing.
    if (!w->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) return false;
    for (int i = 0; i < 3; ++i) {
        if (w != option_[static_cast<std::size_t>(i)]) continue;
        // Deferred so the control's own handling of the release, such as a box storing its new
        // state, finishes before the handler reads the project.
        QTimer::singleShot(0, this, [this, i] {
            Copy_Data_Option_Up(p_, i);
            Show_Controls();
        });
        // Returning false lets the control still receive the release.
        return false;
    }
    for (QCheckBox* c : check_) {
        if (w != c) continue;
        QTimer::singleShot(0, this, [this] {
            Copy_Data_Check_Up(p_);
            Show_Controls();
        });
        return false;
    }
    return false;
}

void Copy_Data::Unload() {
    Tool_Window::Unload();
    Set_Hashira_Input(p_, 0);
}

}  // namespace tarvelo
