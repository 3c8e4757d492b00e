// SPDX-License-Identifier: MIT
#include "core/contrast.h"

#include <algorithm>
#include <cmath>

namespace zol::contrast {

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// One sRGB channel (0..255) as linear light.
double linear(std::uint32_t channel) {
    const double c = static_cast<double>(channel & 0xFFu) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(std::uint32_t rgb) {
    return 0.2126 * linear(rgb >> 16) + 0.7152 * linear(rgb >> 8) + 0.0722 * linear(rgb);
}

double ratio(std::uint32_t first, std::uint32_t second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::uint32_t readableTextOn(std::uint32_t background) {
    return ratio(kBlack, background) >= ratio(kWhite, background) ? kBlack : kWhite;
}

} // namespace zol::contrast
