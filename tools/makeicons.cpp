// SPDX-License-Identifier: MIT
// Writes the program icon, drawn by the picture code itself so that the installed icons and
// the window icon are one picture:
//   zol_makeicons <folder> <size>...       <folder>/<n>x<n>/apps/zol.png for every size
//   zol_makeicons --ico <file> <size>...   one Windows icon file holding every size
//   zol_makeicons --bmp <file> <w> <h>     the picture on a white w x h panel, as a 24-bit BMP
//                                          (the Windows installer's welcome and finish pages)
#include "resources/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

QPixmap drawIcon(int size) {
    return zol::pictures::pixmap(zol::pictures::kProgramIcon, QSize(size, size));
}

void appendLittleEndian(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xffu));
}

// A Windows icon file whose images are PNG data, as Windows reads them since Vista: the
// header, one 16-byte directory entry per image (a width or height of 256 is written as 0),
// then the images.
bool writeIco(const QString& file, const QList<int>& sizes) {
    QList<QByteArray> images;
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        const QPixmap icon = drawIcon(size);
        if (icon.isNull() || !buffer.open(QIODevice::WriteOnly) || !icon.save(&buffer, "PNG"))
            return false;
        images.append(png);
    }
    const auto count = static_cast<std::uint32_t>(images.size());
    QByteArray out;
    appendLittleEndian(out, 0, 2); // reserved
    appendLittleEndian(out, 1, 2); // an icon, not a cursor
    appendLittleEndian(out, count, 2);
    auto offset = static_cast<std::uint32_t>(6 + 16 * count);
    for (qsizetype i = 0; i < images.size(); ++i) {
        const auto side = static_cast<std::uint32_t>(sizes.at(i) >= 256 ? 0 : sizes.at(i));
        const auto length = static_cast<std::uint32_t>(images.at(i).size());
        appendLittleEndian(out, side, 1);
        appendLittleEndian(out, side, 1);
        appendLittleEndian(out, 0, 1);  // no palette
        appendLittleEndian(out, 0, 1);  // reserved
        appendLittleEndian(out, 1, 2);  // colour planes
        appendLittleEndian(out, 32, 2); // bits per pixel
        appendLittleEndian(out, length, 4);
        appendLittleEndian(out, offset, 4);
        offset += length;
    }
    for (const QByteArray& image : images)
        out.append(image);
    QFile target(file);
    return target.open(QIODevice::WriteOnly) && target.write(out) == out.size() && target.flush();
}

// The program's picture on a white panel of the given size: as wide as the panel less a margin,
// a third of the way down, where the installer's text beside it begins.
bool writePanel(const QString& file, int width, int height) {
    QImage panel(width, height, QImage::Format_RGB888);
    panel.fill(Qt::white);
    const int margin = width / 8;
    const int side = std::min(width - 2 * margin, height - 2 * margin);
    const QPixmap icon = drawIcon(side);
    if (icon.isNull())
        return false;
    QPainter painter(&panel);
    painter.drawPixmap((width - side) / 2, (height - side) / 3, icon);
    painter.end();
    return panel.save(file, "BMP");
}

} // namespace

int main(int argc, char* argv[]) {
    // The toolkit's remarks about the headless session it runs in are noise in a build log;
    // this tool reports its own failures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "zol_makeicons: %s\n", qPrintable(text));
    });
    QGuiApplication app(argc, argv);
    QStringList args = QGuiApplication::arguments();
    if (args.size() == 5 && args.at(1) == QStringLiteral("--bmp")) {
        const int width = args.at(3).toInt();
        const int height = args.at(4).toInt();
        if (width <= 0 || height <= 0 || width > 4096 || height > 4096) {
            std::fputs("zol_makeicons: --bmp needs a width and a height in pixels\n", stderr);
            return 2;
        }
        if (!writePanel(args.at(2), width, height)) {
            std::fprintf(stderr, "zol_makeicons: cannot write %s\n", qPrintable(args.at(2)));
            return 1;
        }
        return 0;
    }
    const bool ico = args.size() > 1 && args.at(1) == QStringLiteral("--ico");
    if (ico)
        args.removeAt(1);
    if (args.size() < 3) {
        std::fputs("usage: zol_makeicons <folder> <size>...\n"
                   "       zol_makeicons --ico <file> <size>...\n"
                   "       zol_makeicons --bmp <file> <width> <height>\n",
                   stderr);
        return 2;
    }
    QList<int> sizes;
    for (qsizetype i = 2; i < args.size(); ++i) {
        bool ok = false;
        const int size = args.at(i).toInt(&ok);
        if (!ok || size <= 0 || (ico && size > 256)) {
            std::fprintf(stderr, "zol_makeicons: not a size: %s\n", qPrintable(args.at(i)));
            return 2;
        }
        sizes.append(size);
    }
    if (ico) {
        if (!writeIco(args.at(1), sizes)) {
            std::fprintf(stderr, "zol_makeicons: cannot write %s\n", qPrintable(args.at(1)));
            return 1;
        }
        return 0;
    }
    const QDir root(args.at(1));
    for (int size : sizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = root.filePath(folder + QStringLiteral("/zol.png"));
        const QPixmap icon = drawIcon(size);
        if (!root.mkpath(folder) || icon.isNull() || !icon.save(file, "PNG")) {
            std::fprintf(stderr, "zol_makeicons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
