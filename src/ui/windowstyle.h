// SPDX-License-Identifier: MIT
#pragma once

#include "core/colour.h"
#include "ui/fonts.h"

// Fonts and colours that the exercise windows share.
namespace zol::style {

inline constexpr FontSpec kButtonFont{"MS Sans Serif", 9.75};
inline constexpr FontSpec kSetButtonFont{"MS Sans Serif", 13.5};
inline constexpr FontSpec kWindowFont{"MS Sans Serif", 8.25};
inline constexpr FontSpec kArial12{"Arial", 12};
inline constexpr FontSpec kArial135{"Arial", 13.5};
inline constexpr FontSpec kTimes12{"Times New Roman", 12};
inline constexpr FontSpec kStatusFont{"MS Serif", 12};
inline constexpr Rgb kGrey = rgb(192, 192, 192);
inline constexpr Rgb kWhite = rgb(255, 255, 255);
inline constexpr Rgb kBlack = rgb(0, 0, 0);
inline constexpr Rgb kStatusBackground = rgb(64, 64, 64);

} // namespace zol::style
