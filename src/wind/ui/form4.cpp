/*
 * Runs the shape entry dialog over one row of the Form3 list. Set_Value turns the row's cells into
 * shape dimensions, a storey, a shape kind and a base level; they are edited here, and
 * Command2_Click writes them back as seven cells. The vertical position is held as abs_dy_, an
 * absolute value, while the dy box shows it relative to the base level chosen in combo2_; dy_lock_
 * keeps the two from feeding each other. A change is detected by comparing Get_Sum with
 * saved_sum_, which is taken after each load and each transfer, and moving to another row or
 * direction, or cancelling, asks before discarding it. Row and direction changes go through
 * Form3's Highlight_Row and Chenge_XY_Click.
 */
#include "wind/ui/form4.h"

#include <QComboBox>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

#include "base/numbers.h"
#include "model/init_data.h"
#include "platform/window_geometry.h"
#include "wind/mituke_sum.h"
#include "wind/ui/form3.h"

namespace tarvelo {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
// Text that does not parse counts as 0.
Single Num(const QLineEdit* e) { return To_Single(Val(e->text().toStdString())).value_or(0.0f); }

QLineEdit* Box(QWidget* parent, const char* hint) {
    auto* e = new QLineEdit(parent);
    e->setAlignment(Qt::AlignCenter);
    e->setPlaceholderText(QString::fromUtf8(hint));
    return e;
}

// Turns twips into pixels at 15 twips per pixel; every sketch coordinate is in twips.
QPointF Tw(double x, double y) { return {x / 15.0, y / 15.0}; }

// A box given a text shows its start (0.9000001 as "0.90000", not "000001").
void Show_Text(QLineEdit* e, const QString& t) {
    e->setText(t);
    e->setCursorPosition(0);
}

}  // namespace

// The sketch: the shape's outline for the chosen shape, the offset marks
// and the fixed dimension lines, in twips as the dialog lays them out.
class Form4::Sketch : public QWidget {
public:
    explicit Sketch(Form4* f) : QWidget(f), f_(*f) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(Qt::black, 2));
        // The thick lines are the base line at y 1740 and the reference line at x 1380; dx is
        // measured from 1380 to the shape's left end at 1620, and dy from 1740 up to the shape's
        // bottom at 1320.
        g.drawLine(Tw(960, 1740), Tw(3420, 1740));
        g.drawLine(Tw(1380, 360), Tw(1380, 2100));
        g.setPen(QPen(Qt::black, 1));
        g.drawLine(Tw(960, 1320), Tw(1500, 1320));
        g.drawLine(Tw(1020, 1320), Tw(1020, 1740));
        g.drawLine(Tw(1620, 1440), Tw(1620, 2100));
        g.drawLine(Tw(1380, 2040), Tw(1620, 2040));
        // Leader from near the base-level list at (2100, 1860) down to the base line.
        g.drawLine(Tw(2040, 1980), Tw(1800, 1740));
        QFont small(QStringLiteral("IPAGothic"));
        small.setPointSizeF(8.25);
        g.setFont(small);
        g.drawText(Tw(1420, 1880 + 150), QStringLiteral("dx"));
        g.save();
        // dy is written turned 90 degrees, beside its vertical dimension line.
        g.translate(Tw(1080, 1460));
        g.rotate(90);
        g.drawText(QPointF(0, 0), QStringLiteral("dy"));
        g.restore();

        // By shape: the top edge's ends (none for a triangle) and the sides' top ends.
        const int k = f_.combo1_->currentIndex();
        double top_l = 1620, top_r = 2940;
        bool top = true, marks = true;
        switch (k) {
        case Shape_Rectangle: marks = false; break;
        case Shape_Even_Trapezoid: top_l = 1800, top_r = 2760, marks = false; break;
        // Example: the uneven trapezoid's top runs from 1800 to 2440, so its left end sits 180
        // twips in from the bottom's left end, which the dw marks at 1620 and 1800 show.
        case Shape_Uneven_Trapezoid: top_l = 1800, top_r = 2440; break;
        case Shape_Isosceles: top_l = top_r = 2280, top = false, marks = false; break;
        case Shape_Scalene: top_l = top_r = 1800, top = false; break;
        case Shape_Right_Left: top_l = top_r = 1620, top = false, marks = false; break;
        case Shape_Right_Right: top_l = top_r = 2940, top = false, marks = false; break;
        default: break;
        }
        g.setPen(QPen(QColor(192, 64, 0), 2));
        // The bottom edge and both sides are always drawn; for a triangle the two sides meet at
        // one top point and no top edge is drawn.
        g.drawLine(Tw(1620, 1320), Tw(2940, 1320));
        if (top) g.drawLine(Tw(top_l, 900), Tw(top_r, 900));
        g.drawLine(Tw(1620, 1320), Tw(top_l, 900));
        g.drawLine(Tw(2940, 1320), Tw(top_r, 900));
        // The dw marks appear for exactly the cases where Show_Shape shows the dw box: uneven
        // trapezoid, scalene, and no choice.
        if (marks) {
            g.setPen(QPen(Qt::black, 1));
            g.drawLine(Tw(1620, 840), Tw(1620, 480));
            g.drawLine(Tw(1620, 540), Tw(1800, 540));
            g.drawLine(Tw(1800, 840), Tw(1800, 480));
            g.drawText(Tw(1620, 360 + 150), QStringLiteral("dw"));
        }
    }

private:
    Form4& f_;
};

namespace {

}  // namespace

Form4::Form4(Form3& list)
    : QDialog(&list, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), f_(list) {
    setWindowTitle(QStringLiteral("図形入力"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 224, 192));
    setPalette(pal);

    news_[0] = new QRadioButton(QStringLiteral("X方向"), this);
    news_[1] = new QRadioButton(QStringLiteral("Y方向"), this);
    label5_ = new QLabel(QStringLiteral("1"), this);
    label5_->setAlignment(Qt::AlignCenter);
    hscroll1_ = new QScrollBar(Qt::Horizontal, this);
    hscroll1_->setRange(1, Mituke_Rows);
    combo3_ = new QComboBox(this);
    for (const char* t : Storey_Names) combo3_->addItem(QString::fromUtf8(t));
    t_dw_ = Box(this, "dw"), t_w2_ = Box(this, "W2"), t_h_ = Box(this, "H");
    t_w1_ = Box(this, "W1"), t_dy_ = Box(this, "dy"), t_dx_ = Box(this, "dx");
    combo1_ = new QComboBox(this);
    for (const char* t : Shape_Names) combo1_->addItem(QString::fromUtf8(t));
    // No shape is chosen at first; Set_Value picks one from the row.
    combo1_->setCurrentIndex(-1);
    combo2_ = new QComboBox(this);
    for (const char* t : Base_Names) combo2_->addItem(QString::fromUtf8(t));
    auto* unit = new QLabel(QStringLiteral("入力単位は m"), this);
    unit->setStyleSheet(QStringLiteral("color: blue"));
    auto* command1 = new QPushButton(QStringLiteral("ALLクリア"), this);
    auto* command2 = new QPushButton(QStringLiteral("転    送"), this);
    auto* command3 = new QPushButton(QStringLiteral("キャンセル"), this);
    // Keeps Enter in a box from pressing one of these buttons.
    for (QPushButton* b : {command1, command2, command3}) b->setAutoDefault(false);

    // Every control at its place in twips over the sketch of the shape.
    sketch_ = new Sketch(this);
    // The sketch covers the whole dialog behind the controls, which are placed over it.
    sketch_->setGeometry(0, 0, To_Pixels(3900), To_Pixels(3300));
    sketch_->lower();
    auto place = [](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(To_Pixels(left), To_Pixels(top), To_Pixels(width), To_Pixels(height));
    };
    place(news_[0], 180, 60, 795, 255);
    place(news_[1], 180, 300, 795, 255);
    place(label5_, 70, 600, 315, 195);
    place(hscroll1_, 420, 600, 615, 195);
    auto* storey_label = new QLabel(QStringLiteral("階"), this);
    place(storey_label, 120, 880, 280, 240);
    place(combo3_, 420, 840, 615, 300);
    place(unit, 2640, 180, 1155, 195);
    place(t_dw_, 1370, 60, 700, 270);
    place(t_w2_, 1920, 540, 700, 270);
    place(t_h_, 3060, 1020, 700, 270);
    place(t_w1_, 1920, 1380, 700, 270);
    place(t_dy_, 220, 1380, 700, 270);
    place(t_dx_, 1190, 2160, 700, 270);
    place(combo2_, 2100, 1860, 1335, 300);
    place(combo1_, 120, 2520, 1575, 300);
    place(command1, 1860, 2520, 1455, 270);
    place(command2, 120, 2880, 1575, 270);
    place(command3, 1860, 2880, 1455, 270);
    // The shape and base-level lists show their longest entry whole
    // ("直角三角形(右)", "2FL+1.35m"): wider than laid out where the font needs it.
    for (QComboBox* c : {combo1_, combo2_}) c->resize(std::max(c->width(), c->sizeHint().width()), c->height());
    setFixedSize(To_Pixels(3900), To_Pixels(3300));

    connect(combo1_, &QComboBox::currentIndexChanged, this, [this] { Show_Shape(); });
    connect(combo2_, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    connect(t_dy_, &QLineEdit::textChanged, this, [this] {
        // Typing dy sets the absolute position: abs_dy_ = dy + Base_Height of the chosen level;
        // for example, a base height of 3.0 and a typed 0.5 give 3.5.
        if (!dy_lock_) abs_dy_ = Num(t_dy_) + Base_Height(combo2_->currentIndex(), H1(), H2());
    });
    connect(command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(hscroll1_, &QScrollBar::valueChanged, this, [this](int n) { HScroll1_Change(n); });
    for (int i = 0; i < 2; ++i)
        connect(news_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { News_Click(i); });

    // Index 4 is the starting base level; setting it runs Combo2_Click.
    combo2_->setCurrentIndex(4);
    combo3_->setCurrentIndex(0);
    // setChecked does not emit clicked, so News_Click does not run here.
    news_[f_.Proj().Mituke_Dir == 1 ? 1 : 0]->setChecked(true);
    Settings_Store& s = f_.Settings();
    Move_Twips(*this, Stored_Twips(s, Settings_Title_App, Settings_Title_Section, "Mituke_Zu_Left", 1000),
               Stored_Twips(s, Settings_Title_App, Settings_Title_Section, "Mituke_Zu_Top", 1000), 1000, 1000);
    const int r = f_.Row();
    // stepping_ keeps HScroll1_Change from running for this move made by the code; the label,
    // highlight and load follow directly below.
    stepping_ = true;
    hscroll1_->setValue(r);
    stepping_ = false;
    label5_->setText(QString::number(r));
    f_.Highlight_Row(r);
    Set_Value();
}

// The 1FL and 2FL heights are read from Form3's level boxes on each call.
Single Form4::H1() const { return Num(f_.Text2()); }
Single Form4::H2() const { return Num(f_.Text3()); }

Shape_Input Form4::Input() const {
    Shape_Input in;
    in.W1 = t_w1_->text().toStdString();
    in.H = t_h_->text().toStdString();
    in.W2 = t_w2_->text().toStdString();
    in.dw = t_dw_->text().toStdString();
    in.dx = t_dx_->text().toStdString();
    in.dy = t_dy_->text().toStdString();
    in.shape = combo1_->currentIndex();
    in.base = combo2_->currentIndex();
    in.storey = combo3_->currentIndex();
    return in;
}

// A signature of every input plus abs_dy_; equal signatures mean nothing was changed.
std::string Form4::Get_Sum() const { return Shape_Signature(Input(), abs_dy_); }

void Form4::Set_Value() {
    const Mituke_List& l = f_.List();
    const int r = f_.Row();
    // Cells 2 to 6 fill W1, H, W2, dw and dx; cell 7 is the absolute Y position, kept in abs_dy_
    // rather than in a box.
    Show_Text(t_w1_, Q(l.cell(r, 2)));
    Show_Text(t_h_, Q(l.cell(r, 3)));
    Show_Text(t_w2_, Q(l.cell(r, 4)));
    Show_Text(t_dw_, Q(l.cell(r, 5)));
    Show_Text(t_dx_, Q(l.cell(r, 6)));
    abs_dy_ = To_Single(Val(l.cell(r, 7))).value_or(0.0f);
    bool any = false;
    // The storey choice changes only for a row with any of its first seven cells filled and a
    // storey that Storey_Choice_Of recognises; otherwise the previous choice stays.
    for (int c = 1; c <= 7; ++c) any = any || !l.cell(r, c).empty();
    if (any) {
        const int st = Storey_Choice_Of(l.cell(r, 1));
        if (st >= 0) combo3_->setCurrentIndex(st);
    }
    combo1_->setCurrentIndex(Shape_Of(Num(t_w1_), Num(t_w2_), Num(t_dw_)));
    const int base = Base_Of(abs_dy_, H1(), H2());
    // When the base index is unchanged, setCurrentIndex emits nothing, so Combo2_Click is called
    // directly to show this row's dy.
    if (combo2_->currentIndex() == base) Combo2_Click();
    else combo2_->setCurrentIndex(base);
    // Taken last, after every box is filled, so loading a row never counts as a change.
    saved_sum_ = Get_Sum();
}

void Form4::Combo2_Click() {
    // dy_lock_ keeps the dy text written here from being turned back into abs_dy_ by the
    // textChanged handler; changing the base only changes how dy is shown.
    dy_lock_ = true;
    Show_Text(t_dy_, Q(Shown_Single(Dy_Above(abs_dy_, combo2_->currentIndex(), H1(), H2()))));
    dy_lock_ = false;
}

void Form4::Show_Shape() {
    // The boxes a shape does not read are hidden; they keep their texts.
    const int k = combo1_->currentIndex();
    t_w2_->setVisible(k == Shape_Even_Trapezoid || k == Shape_Uneven_Trapezoid);
    t_dw_->setVisible(k < 0 || k == Shape_Uneven_Trapezoid || k == Shape_Scalene);
    sketch_->update();
}

void Form4::Command1_Click() {
    if (f_.Proj().Dialog->question("入力値をクリアしますか？", Mituke_Title, false, Answer::No) != Answer::Yes) return;
    combo1_->setCurrentIndex(Shape_Rectangle);
    // The base is reset before the boxes are cleared, so the emptied dy makes abs_dy_ equal the
    // base height of index 4 through the dy handler; saved_sum_ is left as it was.
    combo2_->setCurrentIndex(4);
    combo3_->setCurrentIndex(0);
    for (QLineEdit* e : {t_dx_, t_dy_, t_dw_, t_w1_, t_w2_, t_h_}) e->clear();
}

void Form4::Command2_Click() {
    if (f_.Proj().Dialog->question("入力値を面積算定リストに転送しますか？", Mituke_Title, false, Answer::Yes) !=
        Answer::Yes)
        return;
    // Only cells 1 to 7 of Form3's current row are written; Refresh_List then recomputes the list,
    // its grid and its totals.
    const std::array<std::string, 7> cells = Shape_Row_Cells(Input(), H1(), H2());
    Mituke_List& l = f_.List();
    for (int c = 1; c <= 7; ++c) l.cell(f_.Row(), c) = cells[static_cast<std::size_t>(c - 1)];
    f_.Refresh_List();
    // The transferred state becomes the new baseline for Unsaved.
    saved_sum_ = Get_Sum();
}

bool Form4::Unsaved(const char* second_line) {
    // True means stay: there are changes and the answer, No by default, was not Yes.
    if (Get_Sum() == saved_sum_) return false;
    return f_.Proj().Dialog->question(std::string("データが更新されています！\n") + second_line, Mituke_Title, false,
                                      Answer::No) != Answer::Yes;
}

void Form4::Command3_Click() {
    if (Unsaved("図形入力を中止してリスト画面に戻りますか？")) return;
    // Row 0 only clears the row highlight in Form3; its current row stays.
    f_.Highlight_Row(0);
    Settings_Store& s = f_.Settings();
    s.set(Settings_Title_App, Settings_Title_Section, "Mituke_Zu_Left", Plain_Single(static_cast<float>(Left_Twips(*this))));
    s.set(Settings_Title_App, Settings_Title_Section, "Mituke_Zu_Top", Plain_Single(static_cast<float>(Top_Twips(*this))));
    done(0);
}

void Form4::HScroll1_Change(int n) {
    if (stepping_) return;
    if (Unsaved("更新を破棄してリスト番号を移動しますか？")) return;
    // Once confirmed, the row number, the highlight and the boxes follow the scroll bar.
    label5_->setText(QString::number(n));
    f_.Highlight_Row(n);
    Set_Value();
}

void Form4::News_Click(int index) {
    if (Unsaved("更新を破棄して方向を切り替えますか？")) return;
    const int r = f_.Row();
    // Chenge_XY_Click stores the rows of the direction being left and loads the other direction's
    // rows; Highlight_Row then keeps the same row number, and Set_Value loads that row of the new
    // direction.
    f_.Chenge_XY_Click(index);
    f_.Highlight_Row(r);
    Set_Value();
}

}  // namespace tarvelo
