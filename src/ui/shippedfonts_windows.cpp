// SPDX-License-Identifier: MIT
// Windows has fonts of the names the windows use, but not the ones they are drawn in: its
// "MS Sans Serif" is a bitmap font in three sizes without bold. The Liberation fonts come in
// the fonts folder beside zol.exe and are registered for this program alone.
#include "ui/shippedfonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace zol {

namespace {

// The styles the windows use: regular and bold of the sans and the serif family.
constexpr const char* kFontFiles[] = {
    "LiberationSans-Regular.ttf",
    "LiberationSans-Bold.ttf",
    "LiberationSerif-Regular.ttf",
    "LiberationSerif-Bold.ttf",
};

} // namespace

QStringList registerShippedFonts() {
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    QStringList failed;
    for (const char* name : kFontFiles) {
        const QString file = folder.filePath(QString::fromUtf8(name));
        if (QFontDatabase::addApplicationFont(file) < 0)
            failed.append(QDir::toNativeSeparators(file));
    }
    return failed;
}

} // namespace zol
