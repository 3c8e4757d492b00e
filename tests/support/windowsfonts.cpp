// SPDX-License-Identifier: MIT
// Windows test runs are offscreen: that platform reads the fonts of one folder and, unlike
// fontconfig on Linux, knows no other names for them. The tests therefore use the program's
// own font substitutions (Arial as Liberation Sans and so on), as the program installs them
// when it starts, so that the texts are measured in the fonts the program shows.
#include "ui/fonts.h"

#include <QCoreApplication>

namespace {

void useTheProgramsFontSubstitutes() {
    zol::installFontSubstitutes();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(useTheProgramsFontSubstitutes)
