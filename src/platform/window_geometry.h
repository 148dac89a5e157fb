#pragma once
// Window positions and sizes as the settings store keeps them: twips, 15 to
// the pixel, as number texts under application Kelvintra, section Tarvelo.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>
#include <string>

#include "ports/settings_store.h"

class QWidget;

namespace tarvelo {

constexpr int Twips_Per_Pixel = 15;

int To_Pixels(double twips);
int To_Twips(int pixels);

// The stored number of a key (the number its text starts with; missing or
// no number gives 0).
double Stored_Value(const Settings_Store& s, const std::string& key);
// The stored size of a key in twips, or 0 (as if nothing were stored) when
// it cannot size a window: not a number of whole pixels from one up to what
// a pixel count holds (1e30, a negative size, a size under one pixel).
double Stored_Size(const Settings_Store& s, const std::string& key);
// Stores a number of twips as its text.
void Store_Twips(Settings_Store& s, const std::string& key, int twips);

// The primary screen in twips.
QSize Screen_Twips();

// What a top-level window reports of itself, in pixels: its client area and
// the frame round it as far as the window system knows it (none before the
// window was first shown).
struct Window_Frame {
    QRect client;
    QMargins frame;
};
Window_Frame Frame_Of(const QWidget& w);

// The frame a window manager puts round a window: the window's own once it
// is known; before that, the frame of another window of the program of the
// same kind (main window, dialog, tool window) that is framed now, else the
// last frame seen, else a caption alone. A frame is known once the window
// system reports a caption above the client area and no side below zero.
QMargins Expected_Frame(const QWidget& w);
// The window's own frame, when known.
bool Frame_Known(const QWidget& w);

// A window's place is kept as the top left of its client area, in twips, and
// given back as the client area's: the window system puts a client area where
// it is asked to, while a frame's place asked for before the window manager
// framed the window can end up as the client area's, and the window would
// move by its caption at every start.
QPoint Place_Twips(const Window_Frame& w);
int Left_Twips(const QWidget& w);
int Top_Twips(const QWidget& w);

// Stored sizes and places are held to the screens the program sees: a size
// to the largest screen, a place to one where the window can be reached.
// The available areas of every screen, in pixels (one default area when
// the platform reports none).
std::vector<QRect> Screen_Areas();
// A size no larger than the largest screen, and at least 1 x 1.
QSize Fit_Size(QSize px, const std::vector<QRect>& screens = Screen_Areas());
// A size no larger than the area, its proportions kept, and at least 1 x 1.
QSize Fit_Within(QSize px, QSize area);
// Whether a window of the given frame can be reached on one of the screens:
// its top edge lies on a screen, with at least part of its title strip.
bool On_A_Screen(const QRect& frame, const std::vector<QRect>& screens = Screen_Areas());
// Where a window goes for a place kept as (left, top) twips: its client area
// to that place or, when the window with its frame (as far as known) would
// lie off every screen there, to the default place. A client area at the top
// of a screen leaves its caption no room: there the frame goes to the place.
// With Fit::Whole a window that would reach past the bottom or the right edge
// of its screen there moves up and left as far as it must, never past the
// top or left edge, so that all of it is seen (the preview, as tall as the
// screen, whose sheet would be cut).
struct Window_Move {
    QPoint at;   // pixels
    bool frame;  // at is the frame's top left, else the client area's
};
enum class Fit { Caption, Whole };
Window_Move Place_For(const Window_Frame& w, double left, double top, double default_left, double default_top,
                      const std::vector<QRect>& screens = Screen_Areas(), Fit fit = Fit::Caption);
// Moves a top-level window as Place_For says, with the frame it expects.
void Move_Twips(QWidget& w, double left, double top, double default_left = 0, double default_top = 0,
                Fit fit = Fit::Caption);

}  // namespace tarvelo
