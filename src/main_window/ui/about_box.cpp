/*
 * Builds the modal About dialog. An icon and three styled labels form its head, and a rule divides
 * them from the description and the OK and system-information buttons. The box has a fixed size
 * and is centred on the primary screen. OK accepts the dialog; the other button only shows a
 * message through the project's dialog port.
 */
#include "main_window/ui/about_box.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/painter_surface.h"
#include "main_window/ui/styled_label.h"
#include "model/program_version.h"
#include "platform/system_facts.h"
#include "platform/program_icon.h"
#include "platform/window_geometry.h"

namespace tarvelo {

QString About_Version_Text(int major, int minor, int revision) {
    return QStringLiteral("ﾊﾞｰｼﾞｮﾝ %1.%2.%3").arg(major).arg(minor).arg(revision);
}

About_Box::About_Box(Project& p, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), p_(p) {
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    setModal(true);

    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("picIcon"));
    // The white Window colour is painted only because the label fills its own background.
    icon->setAutoFillBackground(true);
    QPalette white = icon->palette();
    white.setColor(QPalette::Window, Qt::white);
    icon->setPalette(white);
    icon->setPixmap(Program_Icon().pixmap(32, 32));
    icon->setFixedSize(40, 40);
    icon->setAlignment(Qt::AlignCenter);

    title_ = Styled_Label(QStringLiteral("木造構造計算システム"), 14.25, true, QColor(0, 192, 0));
    product_ = Styled_Label(QStringLiteral("Tarvelo"), 12, true, QColor(0, 255, 0));
    version_ = Styled_Label(About_Version_Text(Version_Major, Version_Minor, Version_Revision), 11.25, false,
                      QColor(0, 128, 128));
    description_ = Styled_Label(QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝの説明\n\n"
                                         "  在来木造建物の筋違，バランス，金物の検討が簡単にでき\n"
                                         "  構造計算書として出力します。"),
                          9, false, QColor(0, 128, 0));

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    ok_ = new QPushButton(QStringLiteral("OK"));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    sys_info_ = new QPushButton(QStringLiteral("ｼｽﾃﾑ情報(&S)..."));
    // Not an auto-default, so Enter keeps going to OK even after this button has had focus.
    sys_info_->setAutoDefault(false);
    connect(sys_info_, &QPushButton::clicked, this, [this] { StartSysInfo(); });

    auto* head = new QGridLayout;
    head->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    head->addWidget(title_, 0, 1);
    head->addWidget(product_, 1, 1);
    head->addWidget(version_, 2, 1);
    head->setColumnStretch(1, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok_);
    buttons->addWidget(sys_info_);
    buttons->addStretch(1);
    auto* foot = new QHBoxLayout;
    foot->addWidget(description_, 1);
    foot->addLayout(buttons);

    // The layout installed on this dialog takes the parentless widgets made above as its children.
    auto* v = new QVBoxLayout(this);
    v->addLayout(head);
    v->addWidget(line);
    v->addLayout(foot);

    const QSize design(To_Pixels(5865), To_Pixels(3375));
    // The design size is only a floor: a layout that needs more grows the box, and setFixedSize
    // then stops any resizing.
    setFixedSize(design.expandedTo(sizeHint()));
    // Centred on the screen.
    if (QScreen* screen = QApplication::primaryScreen()) {
        // availableGeometry leaves out taskbars and docks; without a primary screen the box keeps
        // its default place.
        const QRect r = screen->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

void About_Box::StartSysInfo() { p_.Dialog->message(Sys_Info_Unavailable, Program_Title); }

}  // namespace tarvelo
