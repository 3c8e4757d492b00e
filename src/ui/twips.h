// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

namespace zol {

// Window layouts are stored in twips (1/1440 inch): 15 twips are one pixel at 96 dpi; Qt
// scales the pixels for high-resolution screens.
constexpr int kTwipsPerPixel = 15;
// To the nearest pixel, halves upwards.
int twipsToPixels(int twips);
QRect twipsRect(int left, int top, int width, int height);

} // namespace zol
