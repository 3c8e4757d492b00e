// SPDX-License-Identifier: MIT
#include "ui/shippedfonts.h"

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

QStringList registerFontFilesIn(const QString& folder) {
    QStringList failed;
    for (const char* name : kFontFiles) {
        const QString file = folder + u'/' + QString::fromUtf8(name);
        if (QFontDatabase::addApplicationFont(file) < 0)
            failed.append(QDir::toNativeSeparators(file));
    }
    return failed;
}

} // namespace zol
