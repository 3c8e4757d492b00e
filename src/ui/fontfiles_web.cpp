// SPDX-License-Identifier: MIT
#include "ui/fontfiles.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QtGlobal>

namespace zol {

void registerFontFiles() {
    // The Liberation fonts the desktop draws the windows in (the substitutes of MS Sans Serif,
    // Arial, MS Serif and Times New Roman), regular and bold, as resources of the program.
    static constexpr const char* kFontFiles[] = {
        "LiberationSans-Regular.ttf",
        "LiberationSans-Bold.ttf",
        "LiberationSerif-Regular.ttf",
        "LiberationSerif-Bold.ttf",
    };
    for (const char* file : kFontFiles) {
        if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1String(file)) < 0)
            qCritical("zol: the built-in font %s cannot be loaded", file);
    }
    // The toolkit's default family in the browser (message boxes, menus) names a font the
    // program does not carry: its texts are drawn in Liberation Sans instead.
    QFont::insertSubstitution(QStringLiteral("Bitstream Vera Sans"),
                              QStringLiteral("Liberation Sans"));
}

} // namespace zol
