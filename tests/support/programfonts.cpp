// SPDX-License-Identifier: MIT
// Every window test measures and draws its texts in the fonts the program shows: the font files
// the program ships (on Windows, from the fonts folder beside the test program) are registered
// and its own font substitutions (MS Sans Serif and Arial as Liberation Sans, MS Serif and
// Times New Roman as Liberation Serif) installed as the application object is made, by the
// very functions the program calls when it starts. Without them the offscreen platform takes
// whatever fontconfig offers for those names on Linux (DejaVu Sans, say), and on Windows, where
// it reads the fonts of one folder only (scripts/wine-run names it), no font at all.
#include "ui/fonts.h"
#include "ui/shippedfonts.h"

#include <QGuiApplication>

namespace {

void useTheProgramsFonts() {
    // A test without a display (QTEST_GUILESS_MAIN) draws no text, and has no font database.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QStringList failed = zol::registerShippedFonts();
    if (!failed.isEmpty())
        qFatal("the font files %s could not be registered", qUtf8Printable(failed.join(u", ")));
    zol::installFontSubstitutes();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(useTheProgramsFonts)
