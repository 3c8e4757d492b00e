// SPDX-License-Identifier: MIT
// Writes the program icon as <folder>/<n>x<n>/apps/zol.png for every size given, drawn by
// the picture code itself so that the installed icons and the window icon are one picture.
#include "resources/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[]) {
    // The toolkit's remarks about the headless session it runs in are noise in a build log;
    // this tool reports its own failures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "zol_makeicons: %s\n", qPrintable(text));
    });
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        std::fputs("usage: zol_makeicons <folder> <size>...\n", stderr);
        return 2;
    }
    const QDir root(args.at(1));
    for (qsizetype i = 2; i < args.size(); ++i) {
        bool ok = false;
        const int size = args.at(i).toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "zol_makeicons: not a size: %s\n", qPrintable(args.at(i)));
            return 2;
        }
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = root.filePath(folder + QStringLiteral("/zol.png"));
        const QPixmap icon = zol::pictures::pixmap(zol::pictures::kProgramIcon, QSize(size, size));
        if (!root.mkpath(folder) || icon.isNull() || !icon.save(file, "PNG")) {
            std::fprintf(stderr, "zol_makeicons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
