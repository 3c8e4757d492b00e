// SPDX-License-Identifier: MIT
// Every window state a learner meets, as PNG files, and the states in which two such sets of
// files differ. scripts/screens runs it for the current tree and for another commit.
//   zol_screens render DIR      one PNG per state into DIR, and DIR/states.txt
//   zol_screens compare OLD NEW the states whose pictures differ, with the pixels that do
#include "support/screenstates.h"
#include "ui/sharedpalettes.h"
// The font substitutes have moved between headers; an earlier commit's tree has them in the
// form helpers.
#if __has_include("ui/fonts.h")
#include "ui/fonts.h"
#else
#include "ui/forms.h"
#endif

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

// "zol_prn1 5/3 run, after a wrong answer" -> "zol_prn1_5-3_run_after_a_wrong_answer"
QString fileNameOf(const QString& state) {
    QString name;
    for (const QChar c : state) {
        if (c.isLetterOrNumber() || c == u'_')
            name += c;
        else if (c == u'/')
            name += u'-';
        else if (c == u'+')
            name += u'p';
        else if (c == u' ' && !name.endsWith(u'_'))
            name += u'_';
    }
    return name + u".png";
}

int render(const QString& directory) {
    QDir().mkpath(directory);
    QFile list(directory + u"/states.txt");
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream out(&list);
    int states = 0;
    zol::testing::walkScreenStates([&](const QString& state, QWidget* window) {
        const QString file = fileNameOf(state);
        window->grab().save(directory + u'/' + file);
        out << file << u'\t' << state << u'\n';
        ++states;
    });
    std::printf("%d states drawn into %s\n", states, qPrintable(directory));
    return states > 0 ? 0 : 1;
}

// Pixels that differ; -1 when the sizes do, or a picture is missing.
qint64 differingPixels(const QString& first, const QString& second) {
    const QImage a = QImage(first).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(second).convertToFormat(QImage::Format_RGB32);
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return -1;
    qint64 count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            count += lineA[x] != lineB[x];
    }
    return count;
}

int compare(const QString& before, const QString& after) {
    QFile list(after + u"/states.txt");
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return 1;
    int differ = 0;
    int states = 0;
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QStringList row = in.readLine().split(u'\t');
        if (row.size() != 2)
            continue;
        ++states;
        const qint64 pixels = differingPixels(before + u'/' + row[0], after + u'/' + row[0]);
        if (pixels == 0)
            continue;
        ++differ;
        if (pixels < 0)
            std::printf("%-70s new, or of another size\n", qPrintable(row[1]));
        else
            std::printf("%-70s %lld pixels\n", qPrintable(row[1]), pixels);
    }
    std::printf("%d of %d states differ\n", differ, states);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "render") == 0) {
        // Drawn as the program draws.
        zol::installFontSubstitutes();
        zol::installSharedPaletteStyle();
        return render(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 4 && std::strcmp(argv[1], "compare") == 0)
        return compare(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    std::fputs("usage: zol_screens render DIR | compare OLD NEW\n", stderr);
    return 2;
}
