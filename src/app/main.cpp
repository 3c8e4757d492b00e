// SPDX-License-Identifier: MIT
#include "app/shell.h"
#include "ui/forms.h"
#include "ui/sharedpalettes.h"
#include "resources/pictures.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display the toolkit would abort with a message about platform plugins; say in
// one line what is missing and how to run the program anyway.
bool displayAvailable() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[]) {
    if (!displayAvailable()) {
        std::fputs("zol: no display found (DISPLAY is not set); start it on a desktop, or "
                   "headless with: xvfb-run -a ./scripts/run\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zol"));
    zol::installFontSubstitutes();
    zol::installSharedPaletteStyle();

    zol::Shell shell;
    shell.start();
    // The program's icon, drawn in eight sizes, is set while the About window waits out its
    // pause rather than before the About window can appear.
    QTimer::singleShot(0, [] {
        QApplication::setWindowIcon(zol::pictures::icon(zol::pictures::kProgramIcon));
    });
    return QApplication::exec();
}
