// SPDX-License-Identifier: MIT
#include "engine/forms.h"
#include "fillin/unit5window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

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

    // Until the selection window exists the program opens the Unit 5 window for "5/3".
    auto* window = new zol::Unit5Window;
    window->open();
    window->findChild<QPushButton*>(QStringLiteral("Command5"))->setEnabled(false);
    window->findChild<QPushButton*>(QStringLiteral("Command1"))->setEnabled(true);
    window->findChild<QLabel*>(QStringLiteral("Label1"))->setText(QStringLiteral("5/3:"));
    window->findChild<QLabel*>(QStringLiteral("Label2"))
        ->setText(QStringLiteral("Termine la oraci\u00F3n seg\u00FAn el modelo:"));
    QObject::connect(window, &zol::ItemSetWindow::leaveRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    return QApplication::exec();
}
