// SPDX-License-Identifier: MIT
#pragma once

#include "core/colour.h"

// How well text stands out from its background, by relative luminance: 1 (none) to 21 (black
// on white). Colours are sRGB.
namespace zol::contrast {

// Text that a learner with weak sight can still read keeps at least this ratio.
inline constexpr double kReadable = 4.5;

double relativeLuminance(Rgb colour);
double ratio(Rgb first, Rgb second);
// Black or white, whichever stands out more from the background.
Rgb readableTextOn(Rgb background);

} // namespace zol::contrast
