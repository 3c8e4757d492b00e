// SPDX-License-Identifier: MIT
// The least a Qt Widgets program does to put a window on the screen: the yardstick for the
// program's start-up in zol_startup.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("zol_bare"));
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}
