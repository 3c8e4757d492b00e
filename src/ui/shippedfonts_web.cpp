// SPDX-License-Identifier: MIT
// The browser offers the program no fonts of its own: the Liberation fonts are built into it as
// resources (cmake/web.cmake) and registered from there.
#include "ui/shippedfonts.h"

#include <QFont>

namespace zol {

QStringList registerShippedFonts() {
    const QStringList failed = registerFontFilesIn(QStringLiteral(":/fonts"));
    // The toolkit's default family in the browser (message boxes, menus) names a font the
    // program does not carry: its texts are drawn in Liberation Sans instead.
    QFont::insertSubstitution(QStringLiteral("Bitstream Vera Sans"),
                              QStringLiteral("Liberation Sans"));
    return failed;
}

} // namespace zol
