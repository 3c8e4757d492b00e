// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

namespace zol {

// Reads the system's font configuration (fontconfig's XML files and font caches, several
// milliseconds) on a thread of its own, to be joined before the first text is measured. An
// empty thread where the toolkit does without fontconfig.
std::thread readFontConfigurationAside();

} // namespace zol
