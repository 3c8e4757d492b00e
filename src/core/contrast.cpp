// SPDX-License-Identifier: MIT
#include "core/contrast.h"

#include <algorithm>
#include <cmath>

namespace zol::contrast {

namespace {

// Turns sRGB colours into relative luminance and compares two of them as a contrast ratio, on
// which the choice between black and white text rests.
constexpr Rgb kBlack = rgb(0, 0, 0);
constexpr Rgb kWhite = rgb(255, 255, 255);

// One sRGB channel (0..255) as linear light.
double linear(int channel) {
    const double c = static_cast<double>(channel) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(Rgb colour) {
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

double ratio(Rgb first, Rgb second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The lighter colour goes on top, so the argument order does not matter: black and white give
    // 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb readableTextOn(Rgb background) {
    return ratio(kBlack, background) >= ratio(kWhite, background) ? kBlack : kWhite;
}

} // namespace zol::contrast
