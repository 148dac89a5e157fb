#pragma once
// Window positions and sizes as the settings store keeps them: twips, 15 to
// the pixel, as number texts under application Kelvintra, section Tarvelo.

#include <QSize>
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
// Stores a number of twips as its text.
void Store_Twips(Settings_Store& s, const std::string& key, int twips);

// The primary screen in twips.
QSize Screen_Twips();

// Position of a top-level window (its frame) in twips.
int Left_Twips(const QWidget& w);
int Top_Twips(const QWidget& w);
// Moves a top-level window's frame to (left, top) twips.
void Move_Twips(QWidget& w, double left, double top);

}  // namespace tarvelo
