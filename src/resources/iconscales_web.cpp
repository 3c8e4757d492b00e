// SPDX-License-Identifier: MIT
#include "resources/iconscales.h"

#include <array>

namespace zol::pictures {

namespace {

// In the browser an icon is only ever seen in a window's title bar, drawn half the design size
// (16 pixels for the program icon), twice that on a screen of double density. The page's own
// icons are files drawn at build time. Every other size would be drawn at start for nothing.
constexpr std::array kScales{0.5, 1.0};

} // namespace

std::span<const qreal> iconScales() {
    return kScales;
}

} // namespace zol::pictures
