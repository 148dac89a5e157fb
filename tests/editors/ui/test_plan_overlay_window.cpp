#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>

#include "editors/plan_fixture.h"
#include "editors/ui/copy_data.h"
#include "editors/ui/edit_screen.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// Records the region of every repaint of a widget.
class Paint_Log : public QObject {
public:
    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(e)->region());
        return QObject::eventFilter(o, e);
    }
};

struct Overlay_Fixture {
    Plan_Fixture fx;
    Project& p = fx.p;
    Memory_Settings settings;
    std::unique_ptr<Edit_Screen> es;
    Paint_Log paints;

    Overlay_Fixture() {
        settings.set(Settings_App, Settings_Section, "Screen_Width", "13500");
        settings.set(Settings_App, Settings_Section, "Screen_Height", "9000");
        es = std::make_unique<Edit_Screen>(p, settings);
        es->show();
        es->Form_Resize();
        QApplication::processEvents();
        es->Bord().installEventFilter(&paints);
    }
    Plan_Canvas& Bord() { return es->Bord(); }
    // Where the model point (x, y) in mm lies on the plan widget.
    QPointF Device(float x, float model_y) {
        const Surface& s = std::as_const(Bord()).mapping();
        return {s.to_device_x(x), s.to_device_y(Flip_Y(p, model_y))};
    }
    void Send(QEvent::Type type, float x, float model_y, Qt::MouseButton b, Qt::MouseButtons held) {
        const QPointF at = Device(x, model_y);
        QMouseEvent e(type, at, Bord().mapToGlobal(at), b, held, Qt::NoModifier);
        QApplication::sendEvent(&Bord(), &e);
        QApplication::processEvents();
    }
    void Move(float x, float model_y, Qt::MouseButtons held = Qt::NoButton) {
        Send(QEvent::MouseMove, x, model_y, Qt::NoButton, held);
    }
    void Leave() {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(&Bord(), &e);
        QApplication::processEvents();
    }
    // What the plan shows, overlay included.
    QImage Shown() { return Bord().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void Save(const QImage& img, const char* name) {
        const QString dir = qEnvironmentVariable("TARVELO_SCREENSHOT_DIR", QCoreApplication::applicationDirPath());
        EXPECT_TRUE(img.save(QDir(dir).filePath(QString::fromUtf8(name))));
    }
};

// The pixels that differ between two pictures, each differing as `x` XORs it.
int Xor_Difference(const QImage& before, const QImage& after, Rgb_Color x, QRect* bounds = nullptr) {
    const QRgb mask = qRgb(Rgb_R(x), Rgb_G(x), Rgb_B(x)) & 0xFFFFFF;
    int n = 0;
    QRect r;
    for (int y = 0; y < before.height(); ++y)
        for (int i = 0; i < before.width(); ++i) {
            const QRgb a = before.pixel(i, y) & 0xFFFFFF, b = after.pixel(i, y) & 0xFFFFFF;
            if (a == b) continue;
            if ((a ^ mask) != b) return -1;
            ++n;
            r |= QRect(i, y, 1, 1);
        }
    if (bounds) *bounds = r;
    return n;
}

}  // namespace

TEST(PlanOverlayWindow, AHoverCircleAppearsOverAColumnAndGoesWhenThePointerLeavesOrThePlanRedraws) {
    Overlay_Fixture w;
    Project& p = w.p;
    p.Edit.Edit_Mode = 0;
    const QImage plain = w.Shown();
    const float cx = p.Grid_X(2), cy = p.Grid_Y(0);

    w.paints.regions.clear();
    w.Move(cx + 120, cy + 90);
    const std::vector<QRegion> repainted = w.paints.regions;
    const QImage marked = w.Shown();
    QRect ring;
    const int changed = Xor_Difference(plain, marked, RGB(200, 10, 100), &ring);
    EXPECT_GT(changed, 20);
    // A ring of radius 260 mm round the column.
    const QPointF c = w.Device(cx, cy);
    const double r = std::as_const(w.Bord()).mapping().units_to_px_x(260);
    EXPECT_NEAR(ring.center().x(), c.x(), 2);
    EXPECT_NEAR(ring.center().y(), c.y(), 2);
    EXPECT_NEAR(ring.width(), 2 * r, 3);
    // Only the mark's place was painted again, not the plan.
    ASSERT_EQ(repainted.size(), 1u);
    EXPECT_TRUE(QRegion(ring).subtracted(repainted[0]).isEmpty());
    EXPECT_LT(repainted[0].boundingRect().width(), w.Bord().width() / 4);
    w.Save(marked, "plan_hover_mark.png");

    // Within the same grid point nothing is painted.
    w.paints.regions.clear();
    w.Move(cx - 150, cy - 100);
    EXPECT_TRUE(w.paints.regions.empty());

    w.Leave();
    EXPECT_EQ(w.Shown(), plain);

    w.Move(cx, cy);
    EXPECT_NE(w.Shown(), plain);
    w.es->Disp();
    QApplication::processEvents();
    EXPECT_EQ(w.Shown(), plain);
    EXPECT_EQ(p.Edit.Hover_Hashira, -1);

    // The band of an automatic wall run, and the strip of a module operation.
    p.Edit.Edit_Mode = 1;
    w.Move(p.Grid_X(3) + 300, p.Grid_Y(0) + 50);
    EXPECT_GT(Xor_Difference(plain, w.Shown(), RGB(68, 238, 68)), 100);
    w.Save(w.Shown(), "plan_wall_band.png");
    w.Leave();
    p.Edit.Edit_Mode = 3;
    w.Move(p.Grid_X(3) + 300, p.Grid_Y(0) + 50);
    EXPECT_GT(Xor_Difference(plain, w.Shown(), RGB(68, 0, 68)), 1000);
    w.Save(w.Shown(), "plan_module_strip.png");
}

TEST(PlanOverlayWindow, TheRangeBoxFollowsTheDragAndTheReleaseTransfers) {
    Overlay_Fixture w;
    Project& p = w.p;
    p.Edit.Edit_Mode = 6;
    p.Win.Copy_Ctl.Option1 = 2;
    p.Win.Copy_Ctl.Check1(0) = 1;
    p.Win.Copy_Ctl.Check1(1) = 1;
    X_Walls(p, 0, 3, 3, 4, 2);
    p.Hashira(0, 4, 1) = 1;
    const float x0 = p.Grid_X(2) + 300, y0 = p.Grid_Y(3) + 200;
    w.Send(QEvent::MouseButtonPress, x0, y0, Qt::LeftButton, Qt::LeftButton);
    const QImage plain = w.Shown();
    w.Move(p.Grid_X(3), p.Grid_Y(2), Qt::LeftButton);
    w.Move(p.Grid_X(4) + 300, p.Grid_Y(1) - 300, Qt::LeftButton);
    const QImage dragging = w.Shown();
    QRect box;
    const int changed = Xor_Difference(plain, dragging, RGB(0, 128, 128), &box);
    EXPECT_GT(changed, 100);
    const QPointF a = w.Device(x0, y0), b = w.Device(p.Grid_X(4) + 300, p.Grid_Y(1) - 300);
    EXPECT_NEAR(box.left(), a.x(), 3);
    EXPECT_NEAR(box.right(), b.x(), 3);
    EXPECT_NEAR(box.top(), a.y(), 3);
    EXPECT_NEAR(box.bottom(), b.y(), 3);
    w.Save(dragging, "plan_range_box.png");

    w.Send(QEvent::MouseButtonRelease, p.Grid_X(4) + 300, p.Grid_Y(1) - 300, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(p.Hashira(1, 4, 1), 1);
    EXPECT_EQ(p.Hashira(1, 3, 3), 0);  // left of the box: 2F keeps its own
    EXPECT_EQ(p.Kabe(1, 0, 4, 3), 2);   // X span 4 on Y line 3 lies inside
    EXPECT_EQ(p.Kabe(1, 0, 3, 3), 0);   // span 3 crosses the box's left edge
    EXPECT_TRUE(w.es->Editor().Overlay.shown().empty());
}

namespace {

struct Copy_Fixture {
    Plan_Fixture fx;
    Project& p = fx.p;
    Memory_Settings settings;
    Copy_Data w{p, settings};

    Copy_Fixture() {
        w.show();
        QApplication::processEvents();
    }
    // Press and release of a button over the middle of a control (or the
    // release beside it), then the queued handlers.
    void Click(QWidget& c, Qt::MouseButton b, bool release_outside = false) {
        // On the indicator: a stretched box takes clicks only on its indicator and text.
        const QPointF in(8, c.height() / 2.0);
        const QPointF out(c.width() + 20, c.height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, in, c.mapToGlobal(in), b, b, Qt::NoModifier);
        QApplication::sendEvent(&c, &press);
        const QPointF at = release_outside ? out : in;
        QMouseEvent release(QEvent::MouseButtonRelease, at, c.mapToGlobal(at), b, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&c, &release);
        QApplication::processEvents();
    }
};

}  // namespace

TEST(CopyDataWindow, AReleaseOverAnOptionRunsItsMethodEvenWhenAlreadyChosen) {
    Copy_Fixture f;
    Project& p = f.p;
    auto& hooks = f.fx.hooks;
    EXPECT_EQ(f.w.windowTitle(), QStringLiteral("転送設定"));
    EXPECT_EQ(p.Win.Copy_Ctl.Option1, -1);
    EXPECT_EQ(f.w.Option1(2).text(), QStringLiteral("範 囲 指 定"));
    EXPECT_EQ(f.w.Check1(3).text(), QStringLiteral("部屋"));

    // Nothing ticked yet.
    f.Click(f.w.Option1(0), Qt::LeftButton);
    EXPECT_EQ(p.Win.Copy_Ctl.Option1, 0);
    EXPECT_EQ(hooks.messages, std::vector<std::string>{"木構造計算システムTarvelo|転送項目が設定されていません!"});

    f.Click(f.w.Check1(0), Qt::LeftButton);
    EXPECT_EQ(p.Win.Copy_Ctl.Check1(0), 1);
    p.Hashira(1, 4, 3) = 0;
    hooks.answers = {Answer::Yes, Answer::Yes, Answer::No};
    f.Click(f.w.Option1(0), Qt::LeftButton);  // the option already chosen
    EXPECT_EQ(hooks.questions.size(), 1u);
    EXPECT_EQ(p.Hashira(1, 4, 3), 1);
    p.Hashira(1, 4, 3) = 0;
    f.Click(f.w.Option1(0), Qt::LeftButton);  // and once more
    EXPECT_EQ(hooks.questions.size(), 2u);
    EXPECT_EQ(p.Hashira(1, 4, 3), 1);
    // The right button over the other option asks too, without choosing it.
    f.Click(f.w.Option1(1), Qt::RightButton);
    ASSERT_EQ(hooks.questions.size(), 3u);
    EXPECT_EQ(hooks.questions[2], "木構造計算システムTarvelo|２階データを１階に一括転送しますか？");
    EXPECT_TRUE(f.w.Option1(0).isChecked());
    // A release away from the option does nothing.
    f.Click(f.w.Option1(0), Qt::LeftButton, true);
    EXPECT_EQ(hooks.questions.size(), 3u);

    // The range method unticks the outer zone, and refuses it afterwards.
    f.Click(f.w.Check1(2), Qt::LeftButton);
    EXPECT_EQ(p.Win.Copy_Ctl.Check1(2), 1);
    f.Click(f.w.Option1(2), Qt::LeftButton);
    EXPECT_EQ(p.Win.Copy_Ctl.Option1, 2);
    EXPECT_FALSE(f.w.Check1(2).isChecked());
    f.Click(f.w.Check1(2), Qt::LeftButton);
    EXPECT_FALSE(f.w.Check1(2).isChecked());
    EXPECT_EQ(p.Win.Copy_Ctl.Check1(2), 0);
    EXPECT_EQ(hooks.messages.back(), "木構造計算システムTarvelo|範囲指定モードでは外区は転送できません！");
    const QString dir = qEnvironmentVariable("TARVELO_SCREENSHOT_DIR", QCoreApplication::applicationDirPath());
    EXPECT_TRUE(f.w.grab().save(QDir(dir).filePath(QStringLiteral("copy_data.png"))));

    // Closing it returns the plan editor to column input.
    p.Edit.Edit_Mode = 6;
    EXPECT_TRUE(f.w.close());
    EXPECT_EQ(p.Edit.Edit_Mode, 0);
    EXPECT_EQ(p.Edit.Cur_Hashira_Type, 1);
    EXPECT_EQ(p.Status.Screen(2), "柱入力(管 柱)");
}
