// Kept layers on an image: a layer is drawn once and put down again while its
// content, the scale, the image size and the drawing state stay as they were;
// any change of them draws it again; a layer that cannot be kept is drawn
// every time. The pixels, and the drawing state a layer leaves, are always
// those of drawing it straight, whatever lies below it.
#include <gtest/gtest.h>

#include <QImage>
#include <stdexcept>

#include "platform/painter_surface.h"

using namespace tarvelo;

namespace {

// Thin lines solid and dotted, a circle, an arc and a hatched box.
void Draw_Sample(Surface& s, float shift) {
    s.draw_style = 0;
    s.line(1 + shift, 1, 50, 30, RGB(200, 0, 0));
    s.draw_style = 2;
    s.line(5, 40, 90, 40 + shift, RGB(0, 0, 200));
    s.circle(60, 20, 8, RGB(0, 120, 0));
    s.circle(30, 30, 10, RGB(0, 120, 0), 0.5f, 2.0f);
    s.fill_style = 5;
    s.fill_color = RGB(9, 9, 9);
    s.box(10, 10, 25, 25, RGB(1, 2, 3));
    s.fill_style = 1;
}

// One drawing on two images: once keeping layers, once straight.
struct Twin {
    QImage kept_img{120, 80, QImage::Format_RGB32};
    QImage straight_img{120, 80, QImage::Format_RGB32};
    Painter_Surface kept{&kept_img};
    Painter_Surface straight{&straight_img};
    int kept_draws = 0;
    int straight_draws = 0;
    int under = 0;
    float under_right = 70;  // where the box below ends, and the current position with it

    Twin() {
        straight.keep_layers(false);
        for (Surface* s : {static_cast<Surface*>(&kept), static_cast<Surface*>(&straight)}) s->set_scale(0, 0, 100, 60);
    }
    // What lies below changes every time: a box in another colour. The
    // drawing state the layer starts from stays.
    void Under() {
        ++under;
        for (Surface* s : {static_cast<Surface*>(&kept), static_cast<Surface*>(&straight)}) {
            s->clear();
            s->draw_style = 0;
            s->fill_color = 0;
            s->fill_box(static_cast<float>(under), 5, under_right, 50, RGB(30 * under, 255 - 20 * under, 90));
        }
    }
    template <typename F>
    void Layer(std::uint64_t content, F draw) {
        kept.layer(content, [&] {
            ++kept_draws;
            draw(kept);
        });
        straight.layer(content, [&] {
            ++straight_draws;
            draw(straight);
        });
    }
    void Expect_Same(const char* what) {
        kept.release();
        straight.release();
        EXPECT_TRUE(kept_img == straight_img) << what;
        EXPECT_EQ(kept.current_x, straight.current_x) << what;
        EXPECT_EQ(kept.current_y, straight.current_y) << what;
        EXPECT_EQ(kept.draw_style, straight.draw_style) << what;
        EXPECT_EQ(kept.fill_style, straight.fill_style) << what;
        EXPECT_EQ(kept.fill_color, straight.fill_color) << what;
        kept.bind(&kept_img);
        straight.bind(&straight_img);
    }
};

}  // namespace

TEST(PainterSurfaceLayers, AKeptLayerIsDrawnOnceAndPutDownAgain) {
    Twin t;
    for (int i = 0; i < 3; ++i) {
        t.Under();
        t.Layer(7, [](Surface& s) { Draw_Sample(s, 0); });
        t.Expect_Same("the same layer");
    }
    EXPECT_EQ(t.kept_draws, 1);
    EXPECT_EQ(t.kept.layers_put(), 2);
    EXPECT_EQ(t.straight_draws, 3);
    EXPECT_EQ(t.straight.layers_put(), 0);
    // The layer really lies on the image: its first line starts at (1, 1) px.
    t.kept.release();
    EXPECT_EQ(t.kept_img.pixel(1, 1), qRgb(200, 0, 0));
}

TEST(PainterSurfaceLayers, AnyChangeDrawsTheLayerAgain) {
    struct Change {
        const char* name;
        bool new_content;
        void (*apply)(Twin&);
    } changes[] = {
        {"the content", true, [](Twin&) {}},
        {"the scale", false, [](Twin& t) { t.kept.set_scale(0, 0, 90, 60), t.straight.set_scale(0, 0, 90, 60); }},
        {"the pen width", false, [](Twin& t) { t.kept.draw_width = t.straight.draw_width = 2; }},
        {"the fore colour", false, [](Twin& t) { t.kept.fore_color = t.straight.fore_color = RGB(1, 1, 1); }},
        {"the current position", false, [](Twin& t) { t.under_right = 75; }},
        {"the image size", false,
         [](Twin& t) {
             t.kept.release();
             t.straight.release();
             t.kept_img = QImage(130, 70, QImage::Format_RGB32);
             t.straight_img = QImage(130, 70, QImage::Format_RGB32);
             t.kept.bind(&t.kept_img);
             t.straight.bind(&t.straight_img);
         }},
    };
    Twin t;
    std::uint64_t content = 1;
    float shift = 0;
    auto draw = [&](Surface& s) { Draw_Sample(s, shift); };
    t.Under();
    t.Layer(content, draw);
    for (const Change& c : changes) {
        const int draws = t.kept_draws;
        if (c.new_content) ++content, shift += 3;
        // Twice: drawn again once, then kept as it now stands.
        for (int i = 0; i < 2; ++i) {
            c.apply(t);
            t.Under();
            t.Layer(content, draw);
            EXPECT_EQ(t.kept_draws, draws + 1) << c.name;
            t.Expect_Same(c.name);
        }
    }
}

TEST(PainterSurfaceLayers, TextXorAndFailuresAreDrawnStraightEveryTime) {
    Twin t;
    for (int i = 0; i < 2; ++i) {
        t.Under();
        t.Layer(1, [](Surface& s) {
            Draw_Sample(s, 0);
            s.current_x = 20, s.current_y = 20;
            s.print("壁");
        });
        t.Expect_Same("text");
        t.Under();
        t.Layer(2, [](Surface& s) {
            s.pen_mode = Pen_Mode::Xor;
            Draw_Sample(s, 0);
            s.pen_mode = Pen_Mode::Copy;
        });
        t.Expect_Same("XOR");
        t.Under();
        auto failing = [](Surface& s) {
            Draw_Sample(s, 0);
            throw std::runtime_error("index");
        };
        EXPECT_THROW(t.kept.layer(3, [&] { failing(t.kept); }), std::runtime_error);
        EXPECT_THROW(t.straight.layer(3, [&] { failing(t.straight); }), std::runtime_error);
        t.Expect_Same("a failing layer");
    }
    EXPECT_EQ(t.kept.layers_put(), 0);
}
