#pragma once
// Window positions and sizes as the settings store keeps them: twips, 15 to
// the pixel, as number texts under application Kelvintra, section Tarvelo.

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

// Position of a top-level window (its frame) in twips.
int Left_Twips(const QWidget& w);
int Top_Twips(const QWidget& w);

// Stored sizes and places are held to the screens the program sees: a size
// to the largest screen, a place to one where the window can be reached.
// The available areas of every screen, in pixels (one default area when
// the platform reports none).
std::vector<QRect> Screen_Areas();
// A size no larger than the largest screen, and at least 1 x 1.
QSize Fit_Size(QSize px, const std::vector<QRect>& screens = Screen_Areas());
// Whether a window of the given frame can be reached on one of the screens:
// its top edge lies on a screen, with at least part of its title strip.
bool On_A_Screen(const QRect& frame, const std::vector<QRect>& screens = Screen_Areas());
// Moves a top-level window's frame to (left, top) twips; when the window
// would lie off every screen there, to its default place.
void Move_Twips(QWidget& w, double left, double top, double default_left = 0, double default_top = 0);

}  // namespace tarvelo
