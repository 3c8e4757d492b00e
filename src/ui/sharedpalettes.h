// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>

#include <array>
#include <cstdint>
#include <optional>

namespace zol {

// What a palette draws with: every brush of every colour group as its style and its colour.
// Two palettes with the same key draw alike, whichever objects they are; the current colour
// group is not part of it, since it is a choice of the drawing, not of the colours.
struct PaletteKey {
    static constexpr int kBrushes = int{QPalette::NColorGroups} * int{QPalette::NColorRoles};
    std::array<std::uint64_t, kBrushes> colours{}; // QRgba64 of each brush
    std::uint64_t noBrush = 0;                     // bit i: brush i is Qt::NoBrush
    friend bool operator==(const PaletteKey&, const PaletteKey&) = default;
};
// nullopt when a brush is more than a plain colour (a gradient or a texture).
std::optional<PaletteKey> paletteKey(const QPalette& palette);

// The one palette object of this content, so that its cache key stays the same, with the
// current colour group of the palette given. Every recreated window gives its controls
// palettes with new cache keys, even when the colours are the ones the window had before; the
// style names its cached bevels after those keys and keeps the names for good, so each opening
// of a window would leave new cache entries behind. Drawn through one object per content, the
// names repeat and the cache stays as it is.
QPalette sharedPalette(const QPalette& palette);

// Installs the application style that draws every control with sharedPalette(): the Fusion
// style on every platform, its options' palettes exchanged before it draws.
void installSharedPaletteStyle();

} // namespace zol
