// Kept layers on an image: a layer drawn over a clear is kept and put down
// again, just after the next clear, while its content, the scale, the image
// size, the clear's colour and the drawing state stay as they were; any
// change of them draws it again, and so does anything drawn or done to the
// image between the clear and the layer. The pixels, and the drawing state a
// layer leaves, are always those of drawing it straight.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <stdexcept>

#include "platform/painter_surface.h"
#include "support/drawing_states.h"

using namespace tarvelo;

namespace {

// Thin lines solid and dotted, a circle, an arc, a hatched box, an XOR box
// and a text.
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
    s.pen_mode = Pen_Mode::Xor;
    s.fill_box(20, 5, 70, 35, RGB(255, 0, 255));
    s.pen_mode = Pen_Mode::Copy;
    s.fore_color = RGB(0, 0, 0);
    s.current_x = 40, s.current_y = 20;
    s.print("壁量");
}

// One drawing on two images: once keeping layers, once straight.
struct Twin {
    QImage kept_img{120, 80, QImage::Format_RGB32};
    QImage straight_img{120, 80, QImage::Format_RGB32};
    Painter_Surface kept{&kept_img};
    Painter_Surface straight{&straight_img};
    int kept_draws = 0;
    int straight_draws = 0;

    Twin() {
        straight.keep_layers(false);
        // Surfaces in use: something drawn on them already.
        for (Surface* s : Both()) {
            s->set_scale(0, 0, 100, 60);
            s->line(0, 0, 1, 1, RGB(0, 0, 0));
        }
    }
    std::array<Surface*, 2> Both() { return {&kept, &straight}; }
    // Cleared, and the drawing state the layer starts from set again.
    void Clear() {
        for (Surface* s : Both()) {
            s->clear();
            s->draw_style = 0;
            s->fill_color = 0;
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
        EXPECT_EQ(kept.fore_color, straight.fore_color) << what;
        EXPECT_TRUE(static_cast<const Drawing_State&>(kept) == static_cast<const Drawing_State&>(straight)) << what;
        kept.bind(&kept_img);
        straight.bind(&straight_img);
    }
};

}  // namespace

TEST(PainterSurfaceLayers, AKeptLayerIsDrawnOnceAndPutDownAgain) {
    Twin t;
    for (int i = 0; i < 3; ++i) {
        t.Clear();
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
        void (*apply)(Twin&);  // after the clear
    } changes[] = {
        {"the content", true, [](Twin&) {}},
        {"the scale", false, [](Twin& t) { t.kept.set_scale(0, 0, 90, 60), t.straight.set_scale(0, 0, 90, 60); }},
        {"the pen width", false, [](Twin& t) { t.kept.draw_width = t.straight.draw_width = 2; }},
        {"the fore colour", false, [](Twin& t) { t.kept.fore_color = t.straight.fore_color = RGB(1, 1, 1); }},
        {"the current position", false, [](Twin& t) { t.kept.current_x = t.straight.current_x = 3; }},
        {"the colour of the clear", false,
         [](Twin& t) {
             t.kept.back_color = t.straight.back_color = RGB(250, 250, 200);
             t.Clear();
         }},
        {"the image size", false,
         [](Twin& t) {
             t.kept.release();
             t.straight.release();
             t.kept_img = QImage(130, 70, QImage::Format_RGB32);
             t.straight_img = QImage(130, 70, QImage::Format_RGB32);
             t.kept.bind(&t.kept_img);
             t.straight.bind(&t.straight_img);
             t.Clear();
         }},
    };
    Twin t;
    std::uint64_t content = 1;
    float shift = 0;
    auto draw = [&](Surface& s) { Draw_Sample(s, shift); };
    t.Clear();
    t.Layer(content, draw);
    for (const Change& c : changes) {
        const int draws = t.kept_draws;
        if (c.new_content) ++content, shift += 3;
        // Twice: drawn again once, then kept as it now stands.
        for (int i = 0; i < 2; ++i) {
            t.Clear();
            c.apply(t);
            t.Layer(content, draw);
            EXPECT_EQ(t.kept_draws, draws + 1) << c.name;
            t.Expect_Same(c.name);
        }
    }
}

// Whatever field of the drawing state differs after the clear, the layer is
// drawn again once and then kept as it now stands: the state the key is
// taken from is the whole record, a field added to it too.
TEST(PainterSurfaceLayers, AChangeOfAnyFieldOfTheDrawingStateDrawsTheLayerAgain) {
    Twin t;
    auto draw = [](Surface& s) { Draw_Sample(s, 0); };
    t.Clear();
    const Drawing_State start = t.kept;
    t.Layer(1, draw);
    for (std::size_t field = 0; field < test::Drawing_State_Fields; ++field) {
        const Drawing_State changed = test::Changed_Field(start, field);
        const int draws = t.kept_draws;
        for (int i = 0; i < 2; ++i) {
            // Cleared in the state's own colour, then the state set whole.
            for (Surface* s : t.Both()) {
                static_cast<Drawing_State&>(*s) = changed;
                s->clear();
                static_cast<Drawing_State&>(*s) = changed;
            }
            t.Layer(1, draw);
            EXPECT_EQ(t.kept_draws, draws + 1) << "field " << field;
            t.Expect_Same("a field of the drawing state changed");
        }
    }
}

TEST(PainterSurfaceLayers, OnlyWhatLiesOverAClearIsKept) {
    struct Between {
        const char* name;
        void (*apply)(Twin&);  // between the clear and the layer
    } cases[] = {
        {"a line drawn", [](Twin& t) { for (Surface* s : t.Both()) s->line(0, 0, 100, 60, RGB(5, 5, 5)); }},
        {"a text printed", [](Twin& t) { for (Surface* s : t.Both()) s->print("X"); }},
        {"the painter used", [](Twin& t) {
             t.kept.painter().fillRect(0, 0, 5, 5, Qt::red);
             t.straight.painter().fillRect(0, 0, 5, 5, Qt::red);
         }},
        {"the image bound again", [](Twin& t) {
             t.kept.bind(&t.kept_img);
             t.straight.bind(&t.straight_img);
         }},
    };
    for (const Between& c : cases) {
        Twin t;
        t.Clear();
        t.Layer(1, [](Surface& s) { Draw_Sample(s, 0); });
        for (int i = 0; i < 2; ++i) {
            t.Clear();
            c.apply(t);
            t.Layer(1, [](Surface& s) { Draw_Sample(s, 0); });
            t.Expect_Same(c.name);
        }
        EXPECT_EQ(t.kept_draws, 3) << c.name;
        EXPECT_EQ(t.kept.layers_put(), 0) << c.name;
    }
}

TEST(PainterSurfaceLayers, AFailingLayerIsNotKept) {
    Twin t;
    auto failing = [](Surface& s) {
        Draw_Sample(s, 0);
        throw std::runtime_error("index");
    };
    for (int i = 0; i < 2; ++i) {
        t.Clear();
        EXPECT_THROW(t.kept.layer(3, [&] { failing(t.kept); }), std::runtime_error);
        EXPECT_THROW(t.straight.layer(3, [&] { failing(t.straight); }), std::runtime_error);
        t.Expect_Same("a failing layer");
    }
    EXPECT_EQ(t.kept.layers_put(), 0);
}
