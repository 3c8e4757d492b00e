// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// How well text stands out from its background, by relative luminance: 1 (none) to 21 (black
// on white). Colours are 0xRRGGBB in sRGB.
namespace zol::contrast {

// Text that a learner with weak sight can still read keeps at least this ratio.
inline constexpr double kReadable = 4.5;

double relativeLuminance(std::uint32_t rgb);
double ratio(std::uint32_t first, std::uint32_t second);
// Black or white, whichever stands out more from the background.
std::uint32_t readableTextOn(std::uint32_t background);

} // namespace zol::contrast
