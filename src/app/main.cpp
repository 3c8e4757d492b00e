// SPDX-License-Identifier: MIT
#include "app/shell.h"
#include "resources/pictures.h"
#include "startup/displaycheck.h"
#include "ui/accessibility.h"
#include "ui/fontconfiguration.h"
#include "ui/fonts.h"
#include "ui/platform.h"
#include "ui/sharedpalettes.h"
#include "ui/shippedfonts.h"

#include <QApplication>

#include <thread>

int main(int argc, char* argv[]) {
    if (!zol::checkDisplayBeforeStart(argc, argv))
        return 1;

    QApplication app(argc, argv);
    zol::toolkitStarted();
    QApplication::setApplicationName(QStringLiteral("zol"));
    // Docks and Wayland sessions match the windows to the installed menu entry zol.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("zol"));
    // A font file that cannot be registered leaves the system's font of the name in its place:
    // the windows still work, so it is reported and the start goes on.
    for (const QString& file : zol::registerShippedFonts())
        qWarning("zol: the font file %s could not be registered", qUtf8Printable(file));
    zol::installFontSubstitutes();
    zol::accessibility::install();
    zol::platform::install();
    zol::installSharedPaletteStyle();

    // The system's font configuration (fontconfig's files, several milliseconds) is read on a
    // helper thread while the About window is built and shown; started before the toolkit, it
    // would slow the toolkit's own start down instead.
    std::thread fontConfiguration = zol::readFontConfigurationAside();
    zol::Shell shell;
    // Builds and shows the About window and schedules the rest of the start-up: no text is
    // measured before the event loop runs, where the windows are first painted.
    shell.start();
    // So the configuration is complete before the first text is measured: joined here, ahead
    // of the event loop, not by the order of its first events.
    if (fontConfiguration.joinable())
        fontConfiguration.join();
    // The About window's pause pays for the program's icon, drawn in the sizes the platform uses.
    QApplication::setWindowIcon(zol::pictures::icon(zol::pictures::kProgramIcon));
    return QApplication::exec();
}
