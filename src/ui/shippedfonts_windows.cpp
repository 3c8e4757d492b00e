// SPDX-License-Identifier: MIT
// Windows has fonts of the names the windows use, but not the ones they are drawn in: its
// "MS Sans Serif" is a bitmap font in three sizes without bold. The Liberation fonts come in
// the fonts folder beside zol.exe and are registered for this program alone.
#include "ui/shippedfonts.h"

#include <QCoreApplication>

namespace zol {

QStringList registerShippedFonts() {
    return registerFontFilesIn(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
}

} // namespace zol
