/*
 * Asks for a room name in a modal dialog whose editable combo box lists the names in Names. pick
 * sets the title and, if given, the starting text, runs the dialog and returns the text in the
 * box, or nullopt when it is cancelled.
 */
#include "editors/ui/inp_menu.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/painter_surface.h"

namespace tarvelo {

// The entries fill the combo list in this order.
const std::array<const char*, 29> Inp_Menu::Names = {
    "ポーチ", "玄関",     "ホール", "廊下", "ＤＫ",     "LDK",  "台所",   "洋室",       "寝室",   "子供室",
    "書斎",   "客間",     "和室",   "仏",   "ﾄｺ",       "押入", "物入",   "収納",       "納戸",   "WC",
    "洗面",   "洗面脱衣", "浴室",   "階段", "ﾍﾞﾗﾝﾀﾞ", "ﾊﾞﾙｺﾆｰ", "小屋裏収納", "吹抜", ""};

Inp_Menu::Inp_Menu(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      combo1_(new QComboBox(this)),
      command1_(new QPushButton(QStringLiteral("O  K"), this)),
      command2_(new QPushButton(QStringLiteral("キャンセル"), this)) {
    setWindowTitle(QStringLiteral("部屋名の入力"));
    setModal(true);

    combo1_->setEditable(true);
    // Enter confirms the dialog; it never adds the typed text to the list.
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    QFont font(Substitute_Font("ＭＳ ゴシック"));
    font.setPointSize(11);
    combo1_->setFont(font);
    for (const char* name : Names) combo1_->addItem(QString::fromUtf8(name));
    // The visible rows match the list length, so the whole list opens without scrolling.
    combo1_->setMaxVisibleItems(static_cast<int>(Names.size()));
    combo1_->setMinimumWidth(200);
    // The dialog starts with nothing selected and an empty box.
    combo1_->setCurrentIndex(-1);
    combo1_->setEditText(QString());

    command1_->setDefault(true);
    command1_->setAutoDefault(true);
    // Only OK is the default, so Enter never cancels.
    command2_->setAutoDefault(false);
    connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
    // The combo box keeps Enter to itself; in its box Enter is OK all the same.
    connect(combo1_->lineEdit(), &QLineEdit::returnPressed, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(command1_);
    buttons->addWidget(command2_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(combo1_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<std::string> Inp_Menu::pick(const std::string& caption, const std::optional<std::string>& name) {
    setWindowTitle(QString::fromStdString(caption));
    // Without a name, any text left from the previous pick stays in the box.
    if (name) combo1_->setEditText(QString::fromStdString(*name));
    combo1_->setFocus();
    // The text is selected so typing replaces it.
    if (QLineEdit* edit = combo1_->lineEdit()) edit->selectAll();
    if (exec() != QDialog::Accepted) return std::nullopt;
    // Returns the box's text as it stands, even when it is not one of the listed names.
    return combo1_->currentText().toStdString();
}

}  // namespace tarvelo
