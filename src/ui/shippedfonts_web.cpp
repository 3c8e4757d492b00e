// SPDX-License-Identifier: MIT
// The browser offers the program no fonts of its own: the Liberation fonts are built into it as
// resources (cmake/web.cmake) and registered from there.
#include "ui/shippedfonts.h"

#include <QFont>
#include <QFontDatabase>

namespace zol {

namespace {

// The styles the windows use: regular and bold of the sans and the serif family.
constexpr const char* kFontFiles[] = {
    "LiberationSans-Regular.ttf",
    "LiberationSans-Bold.ttf",
    "LiberationSerif-Regular.ttf",
    "LiberationSerif-Bold.ttf",
};

} // namespace

QStringList registerShippedFonts() {
    QStringList failed;
    for (const char* name : kFontFiles) {
        const QString file = QStringLiteral(":/fonts/") + QString::fromUtf8(name);
        if (QFontDatabase::addApplicationFont(file) < 0)
            failed.append(file);
    }
    // The toolkit's default family in the browser (message boxes, menus) names a font the
    // program does not carry: its texts are drawn in Liberation Sans instead.
    QFont::insertSubstitution(QStringLiteral("Bitstream Vera Sans"),
                              QStringLiteral("Liberation Sans"));
    return failed;
}

} // namespace zol
