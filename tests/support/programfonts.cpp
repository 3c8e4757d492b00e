// SPDX-License-Identifier: MIT
// Every window test measures and draws its texts in the fonts the program shows: the program's
// own font substitutions (MS Sans Serif and Arial as Liberation Sans, MS Serif and Times New
// Roman as Liberation Serif) are installed as the application object is made, by the very
// function the program calls when it starts. Without them the offscreen platform takes
// whatever fontconfig offers for those names on Linux (DejaVu Sans, say), and on Windows, where
// it reads the fonts of one folder only (scripts/wine-run names it), no font at all.
#include "ui/fonts.h"

#include <QCoreApplication>

namespace {

void useTheProgramsFontSubstitutes() {
    zol::installFontSubstitutes();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(useTheProgramsFontSubstitutes)
