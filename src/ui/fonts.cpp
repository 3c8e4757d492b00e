// SPDX-License-Identifier: MIT
#include "ui/fonts.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QString>

#include <cstring>

namespace zol {

namespace {

// The families the windows name, and the metric-compatible ones they are drawn in on every
// platform: the system's own font of a name may differ (Windows' "MS Sans Serif" is a bitmap
// font in three sizes, without bold), the Liberation fonts do not.
struct ShownFamily {
    const char* named;
    const char* shown;
};
constexpr ShownFamily kShownFamilies[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"MS Serif", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};

} // namespace

QFont makeFont(const FontSpec& font) {
    QFont result(QString::fromUtf8(font.family));
    if (font.family) {
        // The family drawn in first, the named one where it is missing.
        for (const ShownFamily& family : kShownFamilies) {
            if (std::strcmp(family.named, font.family) == 0)
                result.setFamilies({QString::fromUtf8(family.shown), result.family()});
        }
    }
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    return result;
}

void installFontSubstitutes() {
    for (const ShownFamily& family : kShownFamilies) {
        QFont::insertSubstitution(QString::fromUtf8(family.named), QString::fromUtf8(family.shown));
    }
    // Where the Liberation fonts are missing, the fonts they stand in for.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Times New Roman"));
}

void fitOnOneLine(QLabel* label, const FontSpec& designFont) {
    QFont font = makeFont(designFont);
    const qreal room = label->contentsRect().width() - 2 * label->margin() - 2;
    while (QFontMetricsF(font).horizontalAdvance(label->text()) > room && font.pointSizeF() > 8)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

} // namespace zol
