// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>

namespace zol {

// The one palette object of this content, so that its cache key stays the same. Every
// recreated window gives its controls palettes with new cache keys, even when the colours are
// the ones the window had before; the style names its cached bevels after those keys and keeps
// the names for good, so each opening of a window would leave new cache entries behind.
// Drawn through one object per content, the names repeat and the cache stays as it is.
const QPalette& sharedPalette(const QPalette& palette);

// Installs the application style that draws every control with sharedPalette(): the default
// style, its options' palettes exchanged before it draws.
void installSharedPaletteStyle();

} // namespace zol
