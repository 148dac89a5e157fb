/*
 * Builds the module-coordinate palette. Two scroll bars pick the grid lines of the measuring
 * origin, labels show the origin and the pointer's distances from it, and two check boxes with
 * distance boxes set the division position. Each user change goes to a Set_Moju_ or Negate_Moju_
 * function on the project. Show_Values copies the project's Moju_Ctl back into the controls, with
 * the vertical bar's value inverted.
 */
#include "editors/ui/edit_moju.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <functional>

#include "base/attempt.h"
#include "editors/module_palette.h"
#include "platform/painter_surface.h"
#include "platform/window_geometry.h"

namespace tarvelo {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A distance box: a click selects from the caret on (so a click at the start
// selects the whole value for typing over), a double click turns the sign.
class Distance_Box : public QLineEdit {
public:
    explicit Distance_Box(QWidget* parent) : QLineEdit(parent) {}
    std::function<void()> on_double_click;

protected:
    // After the base handling has placed the caret, a plain left click with no selection selects
    // from the caret to the end, capped at 100 characters. In "-1820", a click at the start
    // selects all five characters, and a click after "-1" selects "820".
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLineEdit::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && !hasSelectedText())
            setSelection(cursorPosition(), std::min<int>(100, static_cast<int>(text().size()) - cursorPosition()));
    }
    // A left double click with a handler set only turns the sign. The base handling, which would
    // select a word, is skipped.
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && on_double_click) on_double_click();
        else QLineEdit::mouseDoubleClickEvent(e);
    }
};

// Both the Window and Base roles are set, so labels and line-edit fields take the colour alike.
void Paint_Background(QWidget* w, QColor c) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
}

}  // namespace

Edit_Moju::Edit_Moju(Project& p, Settings_Store& s)
    : Tool_Window(p, s, QStringLiteral("モジュール座標入力"), {"Mojyu_Left", "Mojyu_Top"}, Close_Box::None),
      hscroll1_(new QScrollBar(Qt::Horizontal)),
      vscroll1_(new QScrollBar(Qt::Vertical)) {
    const QFont font(Substitute_Font("ＭＳ ゴシック"));
    for (std::size_t i = 0; i < label1_.size(); ++i) {
        label1_[i] = new QLabel;
        label1_[i]->setFont(font);
    }
    // Labels 6 and 7 are fixed captions; Show_Values rewrites only labels 0 to 5.
    label1_[6]->setText(QStringLiteral("Ｘ通り＝"));
    label1_[7]->setText(QStringLiteral("Ｙ通り＝"));
    // The distances: right-aligned, bordered, light yellow.
    for (int i : {4, 5}) {
        label1_[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label1_[static_cast<std::size_t>(i)]->setFrameStyle(QFrame::Box | QFrame::Plain);
        label1_[static_cast<std::size_t>(i)]->setMinimumWidth(72);
        Paint_Background(label1_[static_cast<std::size_t>(i)], QColor(0xFF, 0xFF, 0xC0));
    }

    hscroll1_->setRange(0, 40);
    // Line 40 at the top, 0 at the bottom: the up arrow moves the origin up
    // the plan. The bar itself counts from the top.
    vscroll1_->setRange(0, 40);
    connect(hscroll1_, &QScrollBar::valueChanged, this, [this](int v) { Attempt([&] { Set_Moju_Origin(p_, 0, v); }); });
    connect(vscroll1_, &QScrollBar::valueChanged, this,
            [this](int v) { Attempt([&] { Set_Moju_Origin(p_, 1, 40 - v); }); });

    auto* origin = new QGroupBox(QStringLiteral("計測原点"));
    auto* og = new QGridLayout(origin);
    og->addWidget(label1_[6], 0, 0);
    og->addWidget(label1_[0], 0, 1);
    og->addWidget(hscroll1_, 1, 0, 1, 2);
    og->addWidget(label1_[7], 2, 0);
    og->addWidget(label1_[1], 2, 1);
    og->addWidget(vscroll1_, 0, 2, 3, 1);

    auto* pointer = new QGroupBox(QStringLiteral("原点からの相対距離"));
    auto* pg = new QGridLayout(pointer);
    pg->addWidget(label1_[2], 0, 0);
    pg->addWidget(label1_[4], 0, 1);
    pg->addWidget(label1_[3], 1, 0);
    pg->addWidget(label1_[5], 1, 1);

    auto* division = new QGroupBox(QStringLiteral("相対分割位置"));
    auto* dg = new QGridLayout(division);
    for (int i = 0; i <= 1; ++i) {
        const auto k = static_cast<std::size_t>(i);
        check1_[k] = new QCheckBox(i == 0 ? QStringLiteral("DX") : QStringLiteral("DY"));
        auto* box = new Distance_Box(division);
        text1_[k] = box;
        box->setFont(font);
        box->setAlignment(Qt::AlignRight);
        Paint_Background(box, QColor(0xFF, 0xE0, 0xC0));
        // clicked fires only for user clicks, not for setChecked in Show_Values.
        connect(check1_[k], &QCheckBox::clicked, this, [this, i](bool on) { Set_Moju_Check(p_, i, on); });
        // Only typed edits reach the project; setText in Show_Values does not emit textEdited.
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& t) { Set_Moju_Text(p_, i, t.toStdString()); });
        box->on_double_click = [this, i] { Negate_Moju_Text(p_, i); };
        dg->addWidget(check1_[k], i, 0);
        dg->addWidget(box, i, 1);
    }

    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(4, 4, 4, 4);
    all->addWidget(origin);
    all->addWidget(pointer);
    all->addWidget(division);

    // The controls show the project's values before the window takes its stored or default
    // position.
    Show_Values();
    Load_Geometry({To_Pixels(3300), To_Pixels(2700)});
}

void Edit_Moju::Show_Values() {
    const Moju_Palette_Controls& c = p_.Moju_Ctl;
    {
        // Blocked so that putting the project's values into the bars does not call Set_Moju_Origin
        // again.
        const QSignalBlocker bh(hscroll1_), bv(vscroll1_);
        hscroll1_->setValue(c.HScroll1);
        vscroll1_->setValue(40 - c.VScroll1);
    }
    for (int i = 0; i <= 5; ++i) label1_[static_cast<std::size_t>(i)]->setText(Q(c.Label1(i)));
    for (int i = 0; i <= 1; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // No blocker is needed here, because the boxes react only to clicked, which setChecked
        // does not emit.
        check1_[k]->setChecked(c.Check1(i));
        // Rewriting the text the box holds would move the caret while typing.
        if (text1_[k]->text() != Q(c.Text1(i))) text1_[k]->setText(Q(c.Text1(i)));
    }
}

}  // namespace tarvelo
