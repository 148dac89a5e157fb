#pragma once
// The colour type of the document, the surfaces and the dialogs.

#include <cstdint>

namespace tarvelo {

// Colours are RGB triples packed as R + 256 G + 65536 B.
using Rgb_Color = std::int32_t;
constexpr Rgb_Color RGB(int r, int g, int b) { return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16); }
constexpr int Rgb_R(Rgb_Color c) { return c & 255; }
constexpr int Rgb_G(Rgb_Color c) { return (c >> 8) & 255; }
constexpr int Rgb_B(Rgb_Color c) { return (c >> 16) & 255; }

}  // namespace tarvelo
