// SPDX-License-Identifier: MIT
#include "app/displaycheck.h"
#include "app/shell.h"
#include "resources/pictures.h"
#include "ui/accessibility.h"
#include "ui/fontconfiguration.h"
#include "ui/fonts.h"
#include "ui/sharedpalettes.h"

#include <QApplication>
#include <QTimer>

#include <thread>

int main(int argc, char* argv[]) {
    if (!zol::checkDisplayBeforeStart(argc, argv))
        return 1;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zol"));
    // Docks and Wayland sessions match the windows to the installed menu entry zol.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("zol"));
    zol::installFontSubstitutes();
    zol::accessibility::install();
    zol::installSharedPaletteStyle();

    // The system's font configuration (fontconfig's files, several milliseconds) is read on a
    // helper thread while the About window is built and shown; started before the toolkit, it
    // would slow the toolkit's own start down instead.
    std::jthread fontConfiguration = zol::readFontConfigurationAside();
    // At the first turn of the event loop, ahead of the shell's own start-up steps: the
    // About window's pause pays for the program's icon, drawn in seven sizes.
    QTimer::singleShot(0, [&fontConfiguration] {
        if (fontConfiguration.joinable())
            fontConfiguration.join();
        QApplication::setWindowIcon(zol::pictures::icon(zol::pictures::kProgramIcon));
    });
    zol::Shell shell;
    shell.start();
    return QApplication::exec();
}
