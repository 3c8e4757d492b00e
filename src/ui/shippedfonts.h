// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace zol {

// Makes the font files that come with the program known to the toolkit, so that the families
// fonts.cpp maps the windows' fonts onto are there wherever it runs. Where the system provides
// them itself (the Debian package depends on them), there is nothing to do. Returns what could
// not be registered, to be reported; empty when all is well.
QStringList registerShippedFonts();

// The shared step of the platforms that bring the files: registers each of the program's font
// files (regular and bold of Liberation Sans and Serif) from a folder or a resource prefix
// such as ":/fonts", and returns those that could not be registered.
QStringList registerFontFilesIn(const QString& folder);

} // namespace zol
