// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace zol {

// Makes the font files that come with the program known to the toolkit, so that the families
// fonts.cpp maps the windows' fonts onto are there wherever it runs. Where the system provides
// them itself (the Debian package depends on them), there is nothing to do. Returns what could
// not be registered, to be reported; empty when all is well.
QStringList registerShippedFonts();

} // namespace zol
