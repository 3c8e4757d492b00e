// SPDX-License-Identifier: MIT
// The desktop: the window system does all of it, so the program only asks the toolkit.
#include "ui/platform.h"

#include <QApplication>

namespace zol::platform {

void install() {}

void beep() {
    QApplication::beep();
}

void quit(int exitCode) {
    QCoreApplication::exit(exitCode);
}

} // namespace zol::platform
