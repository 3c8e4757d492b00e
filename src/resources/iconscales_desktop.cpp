// SPDX-License-Identifier: MIT
#include "resources/iconscales.h"

#include <array>

namespace zol::pictures {

namespace {

// Small window-frame icons up to large ones, each drawn at its own size so that none is a
// blurred copy of another. They end at four times the design size (128 pixels for the program
// icon): every window sends all of them to the window system as it is created, and a 256-pixel
// one alone is twice the rest put together; docks and task switchers that want one that large
// take the installed theme icon.
constexpr std::array kScales{0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0};

} // namespace

std::span<const qreal> iconScales() {
    return kScales;
}

} // namespace zol::pictures
