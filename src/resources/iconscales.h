// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <span>

namespace zol::pictures {

// The sizes an icon is drawn in, as multiples of its picture's design size, smallest first:
// those the platform's window frames, task bars and docks ask for.
std::span<const qreal> iconScales();

} // namespace zol::pictures
