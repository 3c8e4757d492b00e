// SPDX-License-Identifier: MIT
#include "app/shell.h"
#include "app/startupcheck.h"
#include "resources/pictures.h"
#include "ui/accessibility.h"
#include "ui/fontconfiguration.h"
#include "ui/fonts.h"
#include "ui/sharedpalettes.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

int main(int argc, char* argv[]) {
    namespace startup = zol::startup;
    // Where the window system cannot be opened the toolkit would abort with a message about
    // platform plugins, or wait for a silent server for ever; say in one line what is missing
    // and how to run the program anyway.
    // The commands it names look along PATH: worked out only when the program cannot start.
    const auto advice = [&] {
        std::error_code error;
        const std::string folder = std::filesystem::current_path(error).string();
        return startup::Advice{startup::currentTools(),
                               startup::programCommand(argc > 0 ? argv[0] : "", folder)};
    };
    const startup::Plan plan =
        startup::plan(startup::currentEnvironment(argc, argv), startup::currentProbes(), advice);
    if (!plan.start) {
        std::fprintf(stderr, "%s\n", plan.message.c_str());
        return 1;
    }
    if (!plan.platform.empty())
        ::setenv("QT_QPA_PLATFORM", plan.platform.c_str(), 1);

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
