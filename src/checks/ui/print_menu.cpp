#include "checks/ui/print_menu.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/table.h"
#include "platform/window_geometry.h"

namespace tarvelo {

Print_Menu::Print_Menu(Project& p, Settings_Store& s)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), p_(p), s_(s) {
    setWindowTitle(QStringLiteral("印 刷"));

    auto* tai = new QGroupBox(QStringLiteral("接合耐力の計算方法"));
    auto* tai_layout = new QHBoxLayout(tai);
    opt_tai_[0] = new QRadioButton(QStringLiteral("金物表より"));
    opt_tai_[1] = new QRadioButton(QStringLiteral("5.3xN"));
    for (int i = 0; i < 2; ++i) {
        tai_layout->addWidget(opt_tai_[i]);
        connect(opt_tai_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) p_.Print.Opt_Tai = static_cast<Integer>(i);
        });
    }
    opt_tai_[0]->setChecked(true);
    p_.Print.Opt_Tai = 0;

    combo3_ = new QComboBox;
    combo3_->addItems(QPrinterInfo::availablePrinterNames());
    const QString current = QPrinterInfo::defaultPrinterName();
    if (!current.isEmpty()) combo3_->setCurrentText(current);

    auto* start = new QPushButton(QStringLiteral("出力開始"));
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"));
    // The print run comes with the report pages; until then both buttons close.
    connect(start, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { Command3_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(combo3_, 1);
    buttons->addWidget(start);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tai);
    layout->addLayout(buttons);

    Move_Twips(*this, Stored_Value(s_, "Menu_Left"), Stored_Value(s_, "Menu_Top"));
}

QRadioButton* Print_Menu::Opt_Tai(int index) const {
    if (index < 0 || index > 1) throw Index_Error("Opt_Tai index out of range");
    return opt_tai_[index];
}

void Print_Menu::Show_Modal() {
    setModal(true);
    exec();
}

void Print_Menu::Store_Place() {
    Store_Twips(s_, "Menu_Left", Left_Twips(*this));
    Store_Twips(s_, "Menu_Top", Top_Twips(*this));
}

void Print_Menu::Command3_Click() {
    Store_Place();
    done(QDialog::Rejected);
    hide();
}

void Print_Menu::Unload() {
    if (!isMinimized()) Store_Place();
}

}  // namespace tarvelo
